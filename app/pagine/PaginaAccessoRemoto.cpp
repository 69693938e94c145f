/*
 * Lays out a page as a two-by-two grid of framed groups. Each local function builds one frame with
 * its fields and returns it without a parent; the layout it is added to gives it one. Frame
 * captions come from the name of a field inside, with 0 passed to cornice for an outer frame and 1
 * for the one nested in it.
 */
#include "PaginaAccessoRemoto.h"

#include "CampoTesto.h"
#include "Controlli.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace editor;

namespace app {

namespace {

QGroupBox* primoSquillo() {
    const NomeUmano nome = partiNome(Testo::txtAttesaChiamata);
    QGroupBox* c = cornice(nome, 1);
    auto* g = new QGridLayout(c);
    // Each option spans the three columns of the row below, so a long caption does not push the
    // field away from its label.
    g->addWidget(opzione(Opzione::optRispostaAbilitata), 0, 0, 1, 3);
    g->addWidget(opzione(Opzione::optRispostaDisabilitata), 1, 0, 1, 3);
    CampoTesto* attesa = campo(Testo::txtAttesaChiamata);
    QLabel* l = etichetta(nome.etichetta, QStringLiteral("Label3(32)"));
    l->setBuddy(attesa);
    g->addWidget(dipendeDa(l, Dipendenza::Attesa), 2, 0);
    g->addWidget(dipendeDa(attesa, Dipendenza::Attesa), 2, 1);
    g->addWidget(dipendeDa(etichetta(nome.unita, QStringLiteral("Label3(33)")), Dipendenza::Attesa),
                 2, 2);
    // The empty fourth column takes the spare width and keeps label, field and unit together.
    g->setColumnStretch(3, 1);
    return c;
}

QGroupBox* lineaUrbana() {
    QGroupBox* c = cornice(partiNome(Testo::txtNumeroSquilli), 0);
    auto* v = new QVBoxLayout(c);
    v->addLayout(righe({riga(Testo::txtNumeroSquilli)}));
    v->addWidget(primoSquillo());
    v->addStretch();
    return c;
}

QGroupBox* lineaCellulare() {
    QGroupBox* c = cornice(partiNome(Testo::txtNumeroRemoto), 0);
    auto* v = new QVBoxLayout(c);
    v->addWidget(corniceTreNumeri(Testo::txtNumeroRemoto));
    return c;
}

QGroupBox* codicePC() {
    QGroupBox* c = cornice(partiNome(Testo::txtCodicePC), 0);
    auto* v = new QVBoxLayout(c);
    v->addWidget(campo(Testo::txtCodicePC));
    return c;
}

QGroupBox* interrogazione() {
    QGroupBox* c = cornice(partiNome(Testo::txtNumeroInterrogazione), 0);
    c->setLayout(righe({riga(Testo::txtNumeroInterrogazione)}));
    return c;
}

} // namespace

PaginaAccessoRemoto::PaginaAccessoRemoto(QWidget* genitore) : QWidget(genitore) {
    // scorreSeServe builds the scroll area's name from this one, so it must be set here, before
    // the page is wrapped.
    setObjectName(QStringLiteral("Picture10"));
    auto* g = new QGridLayout(this);
    g->addWidget(lineaUrbana(), 0, 0);
    g->addWidget(lineaCellulare(), 0, 1);
    g->addWidget(codicePC(), 1, 0);
    g->addWidget(interrogazione(), 1, 1);
    g->setRowStretch(2, 1);
}

} // namespace app
