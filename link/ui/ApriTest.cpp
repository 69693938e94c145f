#include "ApriTest.h"

#include "Collegamento.h"
#include "Configurazione.h"
#include "Porta.h"
#include "frmTest.h"

namespace comunicazione {

frmTest* apriTest(Collegamento& collegamento, editor::Domande& domande,
                  QWidget* finestraPrincipale) {
    MotoreTrasferimento& motore = collegamento.motore();
    if (motore.tipoOperazione() != Operazione::Nessuna || collegamento.configurazione())
        return nullptr;
    collegamento.porta().setDispositivo(collegamento.dispositivo());
    auto* finestra = new frmTest(motore, domande, finestraPrincipale);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    collegamento.disabilitaFinoA(finestra); // the main window disabled until it closes
    finestra->show();
    return finestra;
}

} // namespace comunicazione
