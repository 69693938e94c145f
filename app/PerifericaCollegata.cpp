/*
 * Connects the main window's commands to the serial link. The constructor gives the link two
 * callbacks, one that builds an image from the window's parameters and one that writes a read
 * image back, and the command methods then simply forward to it.
 */
#include "PerifericaCollegata.h"

#include "AggiornaCampi.h"
#include "ApriTest.h"
#include "Collegamento.h"
#include "CostruisciImmagine.h"
#include "Form1.h"

namespace app {

PerifericaCollegata::PerifericaCollegata(Form1& finestra, editor::Domande& domande,
                                         int divisoreTempi)
    : finestra_(finestra), domande_(domande) {
    editor::DatiProgrammazione& dati = finestra.dati();
    // The callbacks hold a reference to the window's data, not a copy, so an image reflects the
    // values at the moment of the call. The window must outlive the link.
    collegamento_ = std::make_unique<link::Collegamento>(
        &finestra, domande, [&dati] { return image::costruisciImmagine(dati); },
        [&dati](const image::ImmagineMemoria& immagine) { image::AggiornaCampi(immagine, dati); },
        divisoreTempi);
    connect(collegamento_.get(), &link::Collegamento::testoStatoCambiato, &finestra,
            &Form1::mostraTestoPorta);
    // Loading comes after the connection, so a status text emitted while loading already reaches
    // the window.
    collegamento_->caricaPortaCom();
}

// Defined here, where Collegamento is a complete type, because the unique_ptr has to delete it.
PerifericaCollegata::~PerifericaCollegata() = default;

void PerifericaCollegata::programma() {
    collegamento_->programma();
}

void PerifericaCollegata::carica() {
    collegamento_->carica();
}

void PerifericaCollegata::configura() {
    collegamento_->configura();
}

void PerifericaCollegata::testIngressiUscite() {
    link::apriTest(*collegamento_, domande_, &finestra_);
}

} // namespace app
