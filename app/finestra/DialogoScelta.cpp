/*
 * Puts a list of rows before the user and reports which one was taken. The constructor builds the
 * list and both buttons from the given choice; the accepting button follows the current row and is
 * disabled while there is none. voceScelta() reads the row from the list itself, so it must be
 * called while the dialog object still exists.
 */
#include "DialogoScelta.h"

#include "Caratteri.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace app {

DialogoScelta::DialogoScelta(const editor::Scelta& scelta, QWidget* genitore)
    : DialogoModale(genitore), elenco_(new QTreeWidget) {
    setObjectName(QStringLiteral("frmScelta"));
    setWindowTitle(scelta.titolo);
    setFont(fontNormale());

    auto* testo = new QLabel(scelta.testo);
    testo->setObjectName(QStringLiteral("lblScelta"));
    testo->setWordWrap(true);

    elenco_->setObjectName(QStringLiteral("lstScelta"));
    elenco_->setRootIsDecorated(false);
    elenco_->setHeaderLabels(scelta.colonne);
    elenco_->setHeaderHidden(scelta.colonne.isEmpty());
    // The tree owns each item and appends it; with sorting left off, row n is voci[n], which lets
    // voceScelta() return a plain index.
    for (const QStringList& voce : scelta.voci)
        new QTreeWidgetItem(elenco_, voce);
    elenco_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    elenco_->header()->setStretchLastSection(true);
    // topLevelItem() gives null outside the list, so a default of -1 selects nothing here.
    if (QTreeWidgetItem* prima = elenco_->topLevelItem(scelta.predefinita))
        elenco_->setCurrentItem(prima);

    auto* pulsanti = new QDialogButtonBox;
    QPushButton* accetta = pulsanti->addButton(scelta.accetta, QDialogButtonBox::AcceptRole);
    accetta->setObjectName(QStringLiteral("cmdAccetta"));
    accetta->setDefault(true);
    QPushButton* rifiuta = pulsanti->addButton(scelta.rifiuta, QDialogButtonBox::RejectRole);
    rifiuta->setObjectName(QStringLiteral("cmdRifiuta"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(elenco_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    connect(elenco_, &QTreeWidget::currentItemChanged, accetta,
            [this, accetta] { accetta->setEnabled(elenco_->currentItem() != nullptr); });
    // The initial row was set before the connection above existed, so the button's first state has
    // to be set by hand.
    accetta->setEnabled(elenco_->currentItem() != nullptr);

    auto* v = new QVBoxLayout(this);
    v->addWidget(testo);
    v->addWidget(elenco_, 1);
    v->addWidget(pulsanti);
    resize(600, 320);
    elenco_->setFocus();
}

std::optional<int> DialogoScelta::voceScelta() const {
    // Without a current row the index is -1, which gives no result even after accepting.
    const int riga = elenco_->indexOfTopLevelItem(elenco_->currentItem());
    if (result() != QDialog::Accepted || riga < 0)
        return std::nullopt;
    return riga;
}

} // namespace app
