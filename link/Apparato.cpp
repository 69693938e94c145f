#include "Apparato.h"

#include "Detentori.h"
#include "PortaSeriale.h"
#include "TemporizzatoreQt.h"

namespace comunicazione {

namespace {

std::unique_ptr<Temporizzatore> oppureQt(std::unique_ptr<Temporizzatore> timer, int divisore) {
    return timer ? std::move(timer) : std::make_unique<TemporizzatoreQt>(divisore);
}

} // namespace

Apparato::Apparato(IndicatoreAvanzamento& statoFrm, editor::Domande& domande,
                   MotoreTrasferimento::CostruisciImmagine costruisciImmagine,
                   MotoreTrasferimento::RipristinaImmagine aggiornaCampi, Parti parti)
    : porta_(parti.porta ? std::move(parti.porta) : std::make_unique<PortaSeriale>()),
      timer1_(oppureQt(std::move(parti.timer1), parti.divisoreTempi)),
      timer2_(oppureQt(std::move(parti.timer2), parti.divisoreTempi)),
      linea_(std::make_unique<Linea>(*porta_)),
      motore_(std::make_unique<MotoreTrasferimento>(*linea_, *timer1_, *timer2_, statoFrm, domande,
                                                    std::move(costruisciImmagine),
                                                    std::move(aggiornaCampi))) {
    motore_->setCercaDetentori(detentoriDi);
}

Apparato::~Apparato() {
    // The engine refers to the line and the timers, the line to the port: they go in that
    // order, and the port is closed last.
    motore_.reset();
    linea_.reset();
    porta_->chiudi();
}

} // namespace comunicazione
