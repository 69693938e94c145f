/*
 * Shows the event codes of the record's format in a modal list and writes the one taken into the
 * record. The constructor builds and lays out the widgets before it fills the list, and only
 * Contact ID enables the button that swaps its two lists. OK, a double click and Enter in the list
 * all end in cmdOk_Click, which hands the text of the selected row to scriviCodiceScelto and
 * closes the dialog with the outcome. No index into the code tables is kept: the row's text alone
 * carries the code.
 */
#include "CodiciEvento.h"

#include "FontCodici.h"
#include "ListeCodici.h"
#include "SceltaCodice.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace editor {

namespace {

// Both captions also serve as state: cmdAltriCodici_Click compares the button's text with this one
// to learn which list is showing.
const QString kAltriCodici = QStringLiteral("Altri codici");
const QString kCodiciPrincipali = QStringLiteral("Codici principali");

// Rows visible without scrolling: the longest short list (the one-character formats) fits.
constexpr int kRigheVisibili = int(kCodiciAltriFormati.size());

QPushButton* pulsante(const QString& nome, const QString& testo, QWidget* genitore) {
    auto* p = new QPushButton(testo, genitore);
    p->setObjectName(nome);
    return p;
}

// Wide enough for the longest row of any list, so the dialog keeps one size for all formats.
QSize misuraLista(const QListWidget& lista) {
    // Measures with the list's present font, so creaControlli sets the font before it calls this.
    const QFontMetrics metrica(lista.font());
    int larghezza = 0;
    for (const QStringList& righe :
         {CaricaCodiciContactID(), CaricaCodiciPrincipaliContactID(), CaricaCodiciEvento()})
        for (const QString& riga : righe)
            larghezza = std::max(larghezza, metrica.horizontalAdvance(riga));
    const int cornice = 2 * lista.frameWidth();
    const int barra = lista.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &lista);
    const int margine = metrica.averageCharWidth();
    // The margin counts on both sides in the width but once in the height: 16 rows of 15 pixels
    // with cornice 2 and margine 7 give 240 + 2 + 7 = 249.
    return {larghezza + barra + cornice + 2 * margine,
            kRigheVisibili * metrica.lineSpacing() + cornice + margine};
}

} // namespace

// The record is held by reference and written when the dialog closes with a code, so it must
// outlive the dialog.
CodiciEvento::CodiciEvento(DatiProgrammazione& dati, int destinazioneCodice, QWidget* parent)
    : DialogoModale(parent), dati_(dati), destinazioneCodice_(destinazioneCodice) {
    setObjectName(QStringLiteral("CodiciEvento"));
    setWindowTitle(QStringLiteral("Codici evento"));
    creaControlli();
    disponiControlli();

    const int formato = dati_.indice(Lista::cmbFormatoDati);
    cmdAltriCodici_->setEnabled(formato == kFormatoContactID);
    riempi(codiciIniziali(formato));
}

void CodiciEvento::creaControlli() {
    lstCodici_ = new QListWidget(this);
    lstCodici_->setObjectName(QStringLiteral("lstCodici"));
    lstCodici_->setAccessibleName(QStringLiteral("Codici evento"));
    lstCodici_->setFont(fontCodici());
    lstCodici_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCodici_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstCodici_->setFixedSize(misuraLista(*lstCodici_));
    lstCodici_->installEventFilter(this);
    connect(lstCodici_, &QListWidget::itemDoubleClicked, this, &CodiciEvento::cmdOk_Click);

    cmdAltriCodici_ = pulsante(QStringLiteral("cmdAltriCodici"), kAltriCodici, this);
    cmdOk_ = pulsante(QStringLiteral("cmdOk"), QStringLiteral("OK"), this);
    cmdAnnulla_ = pulsante(QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla"), this);
    // The caption changes while the dialog is open; the button is sized for both.
    const QFontMetrics metrica(cmdAltriCodici_->font());
    // What the button needs around its text. With a size hint of 90 and a caption of 60 it is 30,
    // so a longer caption of 85 makes the button 115 wide.
    const int scarto =
        cmdAltriCodici_->sizeHint().width() - metrica.horizontalAdvance(kAltriCodici);
    cmdAltriCodici_->setFixedWidth(scarto + std::max(metrica.horizontalAdvance(kAltriCodici),
                                                     metrica.horizontalAdvance(kCodiciPrincipali)));
    connect(cmdAltriCodici_, &QPushButton::clicked, this, &CodiciEvento::cmdAltriCodici_Click);
    connect(cmdOk_, &QPushButton::clicked, this, &CodiciEvento::cmdOk_Click);
    // QDialog::reject ends in done(), so the pointer handling of DialogoModale runs for Annulla
    // too, and the record is left alone.
    connect(cmdAnnulla_, &QPushButton::clicked, this, &CodiciEvento::reject);
}

void CodiciEvento::disponiControlli() {
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdAltriCodici_);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOk_);
    pulsanti->addWidget(cmdAnnulla_);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(lstCodici_);
    colonna->addLayout(pulsanti);
    colonna->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(lstCodici_, cmdAltriCodici_);
    setTabOrder(cmdAltriCodici_, cmdOk_);
    setTabOrder(cmdOk_, cmdAnnulla_);
}

void CodiciEvento::riempi(const QStringList& righe) {
    lstCodici_->clear();
    lstCodici_->addItems(righe);
    // No current row either: the first arrow key then selects the first row, as the installer
    // expects, instead of skipping it.
    lstCodici_->setCurrentIndex(QModelIndex());
    lstCodici_->clearSelection();
}

bool CodiciEvento::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == lstCodici_ && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        // Enter would otherwise go on to the dialog, which presses its default button, and none is
        // set here to be OK.
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            cmdOk_Click();
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void CodiciEvento::cmdAltriCodici_Click() {
    // The caption names the list a press will bring, so "Altri codici" means the short list is
    // showing now.
    const bool principali = cmdAltriCodici_->text() == kAltriCodici;
    cmdAltriCodici_->setText(principali ? kCodiciPrincipali : kAltriCodici);
    riempi(principali ? CaricaCodiciContactID() : CaricaCodiciPrincipaliContactID());
    cmdOk_->setFocus();
}

void CodiciEvento::cmdOk_Click() {
    // With no row selected the && stops before first(), which needs a non-empty list; the dialog
    // then closes as Rejected.
    const QList<QListWidgetItem*> scelte = lstCodici_->selectedItems();
    const bool scritto =
        !scelte.isEmpty() && scriviCodiceScelto(dati_, destinazioneCodice_, scelte.first()->text());
    done(scritto ? Accepted : Rejected);
}

} // namespace editor
