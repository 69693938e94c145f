/*
 * Builds the survival page from two frames side by side: periodic reports sent as data on the
 * left, and periodic reports made by ringing on the right. Each has its own test interval and its
 * own three telephone numbers.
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

// The interval here is txtTestPeriodico, a different parameter from the txtTestGsm of the other
// frame although both rows carry the same caption.
QGroupBox* perDati() {
    QGroupBox* c = cornice(QStringLiteral("Segnalazione dati di sopravvivenza"));
    auto* v = new QVBoxLayout(c);
    v->addLayout(righe({{QStringLiteral("Intervallo test periodico"),
                         campo(Testo::txtTestPeriodico), QStringLiteral("ore")}}));
    v->addWidget(corniceScelta(QStringLiteral("Trasmissione sempre via cellulare"),
                               Opzione::optTestSuCellulareSi, QStringLiteral("Abilitata"),
                               QStringLiteral("Disabilitata")));
    v->addWidget(corniceTreNumeri(QStringLiteral("Numeri abilitati all'interrogazione remota"),
                                  Testo::txtInterrogazioneRemota));
    // The two frames get the same height from the row they share; the stretch leaves the extra
    // space at the bottom instead of spreading it between the controls.
    v->addStretch();
    return c;
}

QGroupBox* perSquillo() {
    QGroupBox* c = cornice(QStringLiteral("Segnalazione di sopravvivenza tramite squillo"));
    auto* v = new QVBoxLayout(c);
    v->addLayout(
        righe({{QStringLiteral("Intervallo test periodico"), campo(Testo::txtTestGsm),
                QStringLiteral("ore")},
               {QStringLiteral("Numero di chiamate"), campo(Testo::txtNumeroChiamateTest)}}));
    // corniceTreNumeri() receives the text array as a whole and fills the three rows from it, so
    // no index is passed.
    v->addWidget(
        corniceTreNumeri(QStringLiteral("Numeri chiamati"), Testo::txtNumeroSopravvivenza));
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
