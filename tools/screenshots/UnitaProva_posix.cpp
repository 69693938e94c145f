/*
 * Runs the simulated unit on a pseudo-terminal and opens the live test through the program's own
 * link. avvia binds the terminal's device path to port 1, so it must succeed before apriTest is
 * called.
 */
#include "UnitaProva.h"

#include "ApriTest.h"
#include "Collegamento.h"
#include "Fotografo.h"
#include "ImpostazioniPorta.h"
#include "PerifericaCollegata.h"
#include "SimulatorePty.h"
#include "frmTest.h"

namespace strumenti {

struct UnitaProva::Stato {
    simulatore::SimulatorePty unita;
};

UnitaProva::UnitaProva() : s_(std::make_unique<Stato>()) {}

UnitaProva::~UnitaProva() = default;

bool UnitaProva::avvia(QString& errore) {
    if (!s_->unita.avvia()) {
        errore = s_->unita.errore();
        return false;
    }
    comunicazione::legaDispositivo(1, s_->unita.percorsoDispositivo());
    return true;
}

QWidget* UnitaProva::apriTest(app::PerifericaCollegata& periferica, QWidget& form1) {
    comunicazione::frmTest* test = comunicazione::apriTest(periferica.collegamento(), &form1);
    // Time for the window to come up before the input is reported.
    lasciaDisegnare(300);
    s_->unita.inviaIngresso(3, 1);
    lasciaDisegnare(300);
    return test;
}

} // namespace strumenti
