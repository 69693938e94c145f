// "Apri la cartella delle copie": the folder of the copies kept by "Programma con verifica...",
// in the desktop's file manager; made first when no copy has been kept yet.

#include "Contesto.h"
#include "CopieSicurezza.h"
#include "Domande.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace app::comandi {

void apriCartellaCopie(Contesto& c) {
    c.superficie.inizioComando();
    const QString cartella = cartellaCopie();
    if (QDir().mkpath(cartella) && QDesktopServices::openUrl(QUrl::fromLocalFile(cartella)))
        return;
    c.domande.chiedi({QStringLiteral("Impossibile aprire la cartella delle copie di sicurezza %1.")
                          .arg(QDir::toNativeSeparators(cartella)),
                      QStringLiteral("Attenzione!"), editor::Icona::Esclamazione,
                      editor::Pulsanti::Ok});
}

} // namespace app::comandi
