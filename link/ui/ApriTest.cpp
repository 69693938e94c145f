#include "ApriTest.h"

#include "Collegamento.h"
#include "Configurazione.h"
#include "frmTest.h"

namespace comunicazione {

frmTest* apriTest(Collegamento& collegamento, editor::Domande& domande,
                  QWidget* finestraPrincipale) {
    Linea& linea = collegamento.linea();
    if (!linea.libera() || collegamento.configurazione())
        return nullptr;
    linea.setDispositivo(collegamento.dispositivo());
    auto* finestra = new frmTest(linea, domande, finestraPrincipale);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    collegamento.disabilitaFinoA(finestra); // the main window disabled until it closes
    finestra->show();
    return finestra;
}

} // namespace comunicazione
