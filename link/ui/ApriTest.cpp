#include "ApriTest.h"

#include "Collegamento.h"
#include "Configurazione.h"
#include "frmTest.h"

#include <QPointer>

namespace comunicazione {

frmTest* apriTest(Collegamento& collegamento, QWidget* finestraPrincipale) {
    Linea& linea = collegamento.linea();
    if (!linea.libera() || collegamento.configurazione())
        return nullptr;
    auto* finestra = new frmTest(linea, collegamento.domande(), finestraPrincipale);
    // A link followed at the window's opening may lead elsewhere by a retry.
    finestra->test().setDispositivo(
        [c = QPointer<Collegamento>(&collegamento)] { return c ? c->dispositivo() : QString(); });
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    collegamento.disabilitaFinoA(finestra); // the main window disabled until it closes
    finestra->show();
    return finestra;
}

} // namespace comunicazione
