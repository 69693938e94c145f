/*
 * Builds the remote access page as a two by two grid of captioned frames. The constructor calls
 * one builder function per cell; each builder takes its controls from the factories in Controlli.h
 * and returns a frame with its layout already set. No parent is passed along the way: adding a
 * frame to a layout installed on a widget makes that widget its parent, and so its owner.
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
    QGroupBox* c = cornice(QStringLiteral("Funzione risposta al primo squillo"));
    auto* g = new QGridLayout(c);
    // The option buttons span columns 0 to 2, so their width is shared by the caption, field and
    // unit columns of the row below instead of stretching the caption column alone.
    g->addWidget(opzione(Opzione::optRispostaAbilitata, QStringLiteral("Abilitata")), 0, 0, 1, 3);
    g->addWidget(opzione(Opzione::optRispostaDisabilitata, QStringLiteral("Disabilitata")), 1, 0, 1,
                 3);
    CampoTesto* attesa = campo(Testo::txtAttesaChiamata);
    QLabel* l =
        etichetta(QStringLiteral("Attesa max. seconda chiamata"), QStringLiteral("Label3(32)"));
    l->setBuddy(attesa);
    g->addWidget(l, 2, 0);
    g->addWidget(attesa, 2, 1);
    g->addWidget(etichetta(QStringLiteral("sec"), QStringLiteral("Label3(33)")), 2, 2);
    // Column 3 holds nothing and takes the spare width, which keeps the field and its unit close
    // to the caption.
    g->setColumnStretch(3, 1);
    return c;
}

QGroupBox* lineaUrbana() {
    QGroupBox* c = cornice(QStringLiteral("Risposta a chiamata su linea urbana"));
    auto* v = new QVBoxLayout(c);
    v->addLayout(
        righe({{QStringLiteral("Numero massimo di squilli"), campo(Testo::txtNumeroSquilli)}}));
    v->addWidget(primoSquillo());
    v->addStretch();
    return c;
}

QGroupBox* lineaCellulare() {
    QGroupBox* c = cornice(QStringLiteral("Risposta a chiamata su linea cellulare"));
    auto* v = new QVBoxLayout(c);
    v->addWidget(corniceTreNumeri(QStringLiteral("Numeri abilitati alla chiamata remota"),
                                  Testo::txtNumeroRemoto));
    return c;
}

QGroupBox* codicePC() {
    QGroupBox* c = cornice(QStringLiteral("Codice identificativo PC"));
    auto* v = new QVBoxLayout(c);
    v->addWidget(campo(Testo::txtCodicePC));
    return c;
}

QGroupBox* interrogazione() {
    QGroupBox* c = cornice(QStringLiteral("Interrogazione remota"));
    c->setLayout(righe({{QStringLiteral("Numero di telefono centrale Arcovanti"),
                         campo(Testo::txtNumeroInterrogazione)}}));
    return c;
}

} // namespace

PaginaAccessoRemoto::PaginaAccessoRemoto(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("Picture10"));
    auto* g = new QGridLayout(this);
    g->addWidget(lineaUrbana(), 0, 0);
    g->addWidget(lineaCellulare(), 0, 1);
    g->addWidget(codicePC(), 1, 0);
    g->addWidget(interrogazione(), 1, 1);
    // Row 2 is empty and takes the spare height, so the two rows of frames stay at the top of a
    // taller page.
    g->setRowStretch(2, 1);
}

} // namespace app
