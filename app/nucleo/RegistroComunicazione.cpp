/*
 * Keeps the on/off setting of the communication log and works out the path of a new log file.
 * nuovoRegistro makes the folder and asks for a free name in it; it opens no file itself.
 */
#include "RegistroComunicazione.h"

#include "ArchivioImpostazioni.h"
#include "CopieSicurezza.h"

#include <QDir>

namespace app {

namespace {
const QString kChiave = QStringLiteral("Programmatore59347/RegistraComunicazione");
} // namespace

bool registraComunicazione() {
    // Off until it is switched on.
    return impostazioni::archivioUtente().value(kChiave, false).toBool();
}

void setRegistraComunicazione(bool registra) {
    impostazioni::archivioUtente().setValue(kChiave, registra);
}

QString cartellaRegistri() {
    return QDir(cartellaDati()).filePath(QStringLiteral("registri"));
}

QString nuovoRegistro(const QString& operazione, const QDateTime& quando, QString* errore) {
    const QString cartella = cartellaRegistri();
    // mkpath() makes missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(cartella)) {
        // The caller may pass a null errore and go by the empty path alone.
        if (errore)
            *errore = QStringLiteral("impossibile creare la cartella %1")
                          .arg(QDir::toNativeSeparators(cartella));
        return {};
    }
    // The time first, so that the folder lists the runs in their order.
    QString percorso = percorsoLibero(cartella, QString(), quando,
                                      QLatin1Char('_') + operazione + QStringLiteral(".txt"));
    return percorso;
}

} // namespace app
