/*
 * Puts two framed groups side by side, each a column of captioned rows followed by a three-number
 * frame. The left one also has an option group between the two.
 */
#include "PaginaSopravvivenza.h"

#include "CampoTesto.h"
#include "Controlli.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace editor;

namespace app {

namespace {

QGroupBox* perDati() {
    QGroupBox* c = cornice(partiNome(Testo::txtTestPeriodico), 0);
    auto* v = new QVBoxLayout(c);
    v->addLayout(righe({riga(Testo::txtTestPeriodico)}));
    v->addWidget(corniceScelta(Opzione::optTestSuCellulareSi));
    v->addWidget(corniceTreNumeri(Testo::txtInterrogazioneRemota));
    // Spare height goes below the fields, so both groups start their contents at the top whichever
    // is taller.
    v->addStretch();
    return c;
}

QGroupBox* perSquillo() {
    QGroupBox* c = cornice(partiNome(Testo::txtTestGsm), 0);
    auto* v = new QVBoxLayout(c);
    v->addLayout(righe({riga(Testo::txtTestGsm), riga(Testo::txtNumeroChiamateTest)}));
    v->addWidget(corniceTreNumeri(Testo::txtNumeroSopravvivenza));
    v->addStretch();
    return c;
}

} // namespace

PaginaSopravvivenza::PaginaSopravvivenza(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("Picture4"));
    auto* h = new QHBoxLayout(this);
    h->addWidget(perDati());
    h->addWidget(perSquillo());
}

} // namespace app
