/*
 * Opens a file by its path, either directly or from the recent files, where an entry whose file is
 * gone is removed and reported instead.
 */
#include "ApriFile.h"

#include "ComandiFile.h"
#include "Contesto.h"
#include "Domande.h"

#include <QDir>
#include <QFileInfo>

namespace app::comandi {

bool apriFile(Contesto& c, const QString& percorso) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    return c.file.apriFile(percorso);
}

bool apriRecente(Contesto& c, const QString& percorso) {
    if (QFileInfo::exists(percorso))
        return apriFile(c, percorso);
    // apriFile() makes its own inizioComando() call, so it is made here only when the file is
    // missing.
    c.superficie.inizioComando();
    c.superficie.togliRecente(percorso);
    c.domande.chiedi({QStringLiteral("Il file %1 non esiste più: è stato tolto dall'elenco dei "
                                     "file recenti.")
                          .arg(QDir::toNativeSeparators(percorso)),
                      {},
                      editor::Icona::Esclamazione,
                      editor::Pulsanti::Ok});
    return false;
}

} // namespace app::comandi
