/*
 * Builds a dialog that shows a list of parameter differences as a two-level tree, groups above and
 * rows below, under a sentence giving their number. Both constructors store the differences and
 * then call costruisci(), which makes the widgets and sizes them to the screen. Whether dati_ is
 * null decides if the button that takes the other side's values exists. When it is pressed,
 * prendi() copies the values into the caller's set, which must therefore outlive the window, and
 * closes with accept().
 */
#include "FinestraConfronto.h"

#include "Caratteri.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace editor;

namespace app {

namespace {

constexpr int kLarghezza = 900;
constexpr int kAltezza = 480;

QString intestazione(int numero, const LatoConfronto& lato) {
    if (numero == 0)
        return QStringLiteral("Nessuna differenza tra %1 e %2.")
            .arg(lato.descrizioneA, lato.descrizione);
    if (numero == 1)
        return QStringLiteral("Un parametro differisce tra %1 e %2.")
            .arg(lato.descrizioneA, lato.descrizione);
    // The number fills %1 first; the two descriptions then go in together, so a percent sign
    // inside one of them is not taken for a marker.
    return QStringLiteral("%1 parametri differiscono tra %2 e %3.")
        .arg(numero)
        .arg(lato.descrizioneA, lato.descrizione);
}

// "Page › Frame › ..." and the distinguishing end of a parameter's human name.
std::pair<QString, QString> gruppoEFine(const QString& nome) {
    const QString separatore = QStringLiteral(" \u203a ");
    // Splits at the last separator: "A › B › C" gives "A › B" as group and "C" as row. A name
    // without a separator gives an empty group and stays whole.
    const qsizetype ultimo = nome.lastIndexOf(separatore);
    if (ultimo < 0)
        return {QString(), nome};
    return {nome.left(ultimo), nome.mid(ultimo + separatore.size())};
}

// The differences grouped under their page and frames, the distinguishing end of each name as
// its row, so that no name is cut where rows differ. A value too long for its column is elided
// and shows whole under the pointer.
QTreeWidget* elenco(const QList<Differenza>& differenze, const LatoConfronto& lato) {
    auto* t = new QTreeWidget;
    t->setObjectName(QStringLiteral("lstDifferenze"));
    t->setAccessibleName(QStringLiteral("Parametri diversi"));
    t->setRootIsDecorated(false);
    t->setAlternatingRowColors(true);
    t->setTextElideMode(Qt::ElideRight);
    t->setHeaderLabels({QStringLiteral("Parametro"), lato.colonnaA, lato.colonna});
    QTreeWidgetItem* gruppo = nullptr;
    for (const Differenza& d : differenze) {
        const auto [nomeGruppo, fine] = gruppoEFine(d.nome);
        // Compares with the latest group only, so rows share a heading when their differences
        // follow one another in the list; a group that comes back later gets a second heading.
        if (gruppo == nullptr || gruppo->text(0) != nomeGruppo) {
            gruppo = new QTreeWidgetItem(t, {nomeGruppo});
            // Enabled but not selectable: a heading is no row to choose.
            gruppo->setFlags(Qt::ItemIsEnabled);
            QFont grassetto = gruppo->font(0);
            grassetto.setBold(true);
            gruppo->setFont(0, grassetto);
            gruppo->setFirstColumnSpanned(true);
            gruppo->setExpanded(true);
        }
        auto* riga =
            new QTreeWidgetItem(gruppo, {fine, valoreInRiga(d.valoreA), valoreInRiga(d.valoreB)});
        riga->setToolTip(0, d.nome);
        riga->setToolTip(1, valoreInRiga(d.valoreA));
        riga->setToolTip(2, valoreInRiga(d.valoreB));
        // The row shows just the end of the name, so a screen reader is given the full one.
        riga->setData(0, Qt::AccessibleTextRole, d.nome);
    }
    t->setIndentation(12);
    t->expandAll();
    t->header()->setStretchLastSection(false);
    t->header()->setSectionResizeMode(QHeaderView::Interactive);
    return t;
}

// The name column as wide as its longest row's end, up to half the list; the values share the
// rest, each at least a third of what is left.
void adattaColonne(QTreeWidget* t, int larghezza) {
    t->resizeColumnToContents(0);
    // Child rows alone are measured: a heading spans the columns, and its length must not widen
    // the first one.
    int nome = 0;
    for (int g = 0; g < t->topLevelItemCount(); ++g)
        for (int r = 0; r < t->topLevelItem(g)->childCount(); ++r)
            nome = std::max(
                nome, t->fontMetrics().horizontalAdvance(t->topLevelItem(g)->child(r)->text(0)));
    // With a list 860 wide and a longest name of 200, the name column gets 200 + 12 + 24 = 236 and
    // the values 310 each. A name of 500 would need 536, is held to 430, and leaves 213 for each
    // value.
    nome = std::min(nome + t->indentation() + 24, larghezza / 2);
    const int resto = std::max(0, larghezza - nome - 4);
    t->setColumnWidth(0, nome);
    t->setColumnWidth(1, resto / 2);
    // The remainder, not a second half, so that an odd width loses no pixel.
    t->setColumnWidth(2, resto - resto / 2);
}

} // namespace

FinestraConfronto::FinestraConfronto(DatiProgrammazione& dati, const Valori& altro,
                                     QList<Differenza> differenze, const LatoConfronto& lato,
                                     Ambito ambito, QWidget* genitore)
    : DialogoModale(genitore), dati_(&dati), altro_(altro), ambito_(ambito),
      differenze_(std::move(differenze)) {
    costruisci(lato);
}

// With dati_ null no take button is made, so prendi(), which dereferences it, is never connected.
FinestraConfronto::FinestraConfronto(QList<Differenza> differenze, const LatoConfronto& lato,
                                     QWidget* genitore)
    : DialogoModale(genitore), dati_(nullptr), altro_(), ambito_(Ambito::Tutto),
      differenze_(std::move(differenze)) {
    costruisci(lato);
}

void FinestraConfronto::costruisci(const LatoConfronto& lato) {
    setObjectName(QStringLiteral("frmConfronto"));
    setWindowTitle(QStringLiteral("Confronto"));
    setFont(fontNormale());

    auto* v = new QVBoxLayout(this);
    auto* testo = new QLabel(intestazione(int(differenze_.size()), lato));
    testo->setObjectName(QStringLiteral("lblEsito"));
    testo->setWordWrap(true);
    v->addWidget(testo);
    QTreeWidget* lista = elenco(differenze_, lato);
    // Hidden rather than left out when there are no differences, the sentence above saying it all.
    lista->setVisible(!differenze_.isEmpty());
    v->addWidget(lista, 1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    if (dati_ != nullptr) {
        auto* prendi = new QPushButton(lato.pulsante);
        prendi->setObjectName(QStringLiteral("cmdPrendi"));
        prendi->setEnabled(!differenze_.isEmpty());
        // In a dialog a push button is auto-default, so Enter would press it when it has the
        // focus. Turned off, Enter goes to "Chiudi" and does not overwrite values by accident.
        prendi->setAutoDefault(false);
        connect(prendi, &QPushButton::clicked, this, &FinestraConfronto::prendi);
        pulsanti->addWidget(prendi);
    }
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    chiudi->setDefault(true);
    pulsanti->addWidget(chiudi);
    v->addLayout(pulsanti);

    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    // Within the screen, 1024 by 768 included.
    const QRect schermo = screen() != nullptr ? screen()->availableGeometry() : QRect();
    // With 1024 by 768 available this stays 900 by 480; with 800 by 600 the width drops to 800 -
    // 40 = 760 and the height stays 480. An empty rectangle means no screen is known, and the
    // preferred size is used as it is.
    const int larghezza =
        schermo.isEmpty() ? kLarghezza : std::min(kLarghezza, schermo.width() - 40);
    const int altezza = schermo.isEmpty() ? kAltezza : std::min(kAltezza, schermo.height() - 80);
    if (differenze_.isEmpty()) {
        resize(larghezza / 2, sizeHint().height());
    } else {
        resize(larghezza, altezza);
        // The 40 pixels leave room for the layout's margins and a scroll bar.
        adattaColonne(lista, larghezza - 40);
    }
}

void FinestraConfronto::prendi() {
    // altro_ is the window's own copy, so the values written are those shown even if the caller's
    // source has changed since.
    prendiValori(*dati_, altro_, ambito_);
    accept();
}

} // namespace app
