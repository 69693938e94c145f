// "Archivio condiviso..." and "Sincronizza": the team's server and the sync with it.

#include "Contesto.h"
#include "Domande.h"
#include "SincronizzaArchivio.h"

namespace app::comandi {

void archivioCondiviso(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.mostraArchivioCondiviso();
}

void sincronizza(Contesto& c) {
    c.superficie.inizioComando();
    const QString esito = sincronizzaArchivio([&c] { return c.superficie.chiediPassword(); });
    c.superficie.mostraStatoArchivio(statoArchivioCondiviso());
    c.domande.chiedi({esito, QStringLiteral("Archivio condiviso"), editor::Icona::Informazione,
                      editor::Pulsanti::Ok});
}

} // namespace app::comandi
