/*
 * Builds the page of telephone numbers: one outer frame with a block per number, each block
 * pairing the number field with a grid of flags that associate voice and SMS messages with it. The
 * index n of the block is also the index of its field and of its flags, which is what ties them
 * together.
 */
#include "PaginaNumeri.h"

#include "CampoTesto.h"
#include "Controlli.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace editor;

namespace app {

namespace {

constexpr int kColonneAssociazioni = 7;

// The captions of the fourteen association flags, in the order of Spunta.
const char* const kAssociazioni[kAssociazioniPerNumero] = {
    "Fonia 1", "Fonia 2", "Fonia 3", "Fonia 4", "SMS 1", "SMS 2",  "SMS 3",
    "SMS 4",   "SMS 5",   "SMS 6",   "SMS 7",   "SMS 8", "SMS BS", "SMS AL"};

QGroupBox* numero(int n) {
    QGroupBox* c = cornice(QStringLiteral("Numero %1").arg(n + 1));
    auto* h = new QHBoxLayout(c);
    auto* sinistra = new QVBoxLayout;
    CampoTesto* f = campo(Testo::txtNumero, n);
    QLabel* l = etichetta(QStringLiteral("Numero telefonico"));
    l->setBuddy(f);
    sinistra->addWidget(l);
    sinistra->addWidget(f);
    sinistra->addStretch();
    h->addLayout(sinistra);

    QGroupBox* associazioni = cornice(QStringLiteral("Associazione messaggi fonia e SMS"));
    auto* g = new QGridLayout(associazioni);
    g->setVerticalSpacing(2);
    // The position s serves both as the Spunta value and as the index of the caption, so the two
    // orders must agree. With seven columns, flag 6 ends row 0, flag 7 ("SMS 4") starts row 1 and
    // flag 13 ("SMS AL") ends it.
    for (int s = 0; s < kAssociazioniPerNumero; ++s)
        g->addWidget(spunta(Spunta(s), n, QString::fromLatin1(kAssociazioni[s])),
                     s / kColonneAssociazioni, s % kColonneAssociazioni);
    h->addWidget(associazioni, 1);
    return c;
}

} // namespace

PaginaNumeri::PaginaNumeri(QWidget* genitore) : QWidget(genitore) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    QGroupBox* tutti = cornice(QStringLiteral("Numeri telefonici fonia e SMS"));
    auto* dentro = new QVBoxLayout(tutti);
    for (int n = 0; n < kNumeriTelefono; ++n)
        dentro->addWidget(numero(n));
    v->addWidget(tutti);
}

} // namespace app
