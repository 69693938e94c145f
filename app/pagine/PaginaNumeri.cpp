/*
 * Stacks one framed block for each phone number inside a common outer frame. A block puts the
 * number field on the left and its grid of association check boxes on the right, and the index n
 * ties both to the same number.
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

QGroupBox* numero(int n) {
    const NomeUmano nome = partiNome(Testo::txtNumero, n);
    QGroupBox* c = cornice(nome, 1);
    auto* h = new QHBoxLayout(c);
    auto* sinistra = new QVBoxLayout;
    CampoTesto* f = campo(Testo::txtNumero, n);
    QLabel* l = etichetta(nome.etichetta);
    l->setBuddy(f);
    sinistra->addWidget(l);
    sinistra->addWidget(f);
    sinistra->addStretch();
    h->addLayout(sinistra);

    QGroupBox* associazioni = cornice(partiNome(Spunta::chkF1, n), 2);
    auto* g = new QGridLayout(associazioni);
    g->setVerticalSpacing(2);
    // s is cast straight to Spunta, so the association boxes must be the enumerators with values
    // from 0 up, in display order; an s of 9 gives row 1, column 2.
    for (int s = 0; s < kAssociazioniPerNumero; ++s)
        g->addWidget(spunta(Spunta(s), n), s / kColonneAssociazioni, s % kColonneAssociazioni);
    h->addWidget(associazioni, 1);
    return c;
}

} // namespace

PaginaNumeri::PaginaNumeri(QWidget* genitore) : QWidget(genitore) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    QGroupBox* tutti = cornice(partiNome(Testo::txtNumero), 0);
    auto* dentro = new QVBoxLayout(tutti);
    for (int n = 0; n < kNumeriTelefono; ++n)
        dentro->addWidget(numero(n));
    v->addWidget(tutti);
}

} // namespace app
