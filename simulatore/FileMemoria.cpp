#include "FileMemoria.h"

#include "Periferica.h"

#include <QFile>
#include <QSaveFile>

namespace simulatore {

bool caricaMemoria(const QString& percorso, QByteArray& memoria, QString& errore) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        errore =
            QStringLiteral("Impossibile aprire il file %1: %2").arg(percorso, file.errorString());
        return false;
    }
    // One byte more than a memory is enough to tell a wrong file, whatever its size.
    const QByteArray letti = file.read(Periferica::kDimensioneMemoria + 1);
    if (letti.size() != Periferica::kDimensioneMemoria) {
        errore = QStringLiteral("Il file %1 non contiene una memoria di %2 byte.")
                     .arg(percorso)
                     .arg(Periferica::kDimensioneMemoria);
        return false;
    }
    memoria = letti;
    return true;
}

bool salvaMemoria(const QString& percorso, const QByteArray& memoria, QString& errore) {
    // Written aside and renamed, so that a simulator stopped mid-write leaves the old file.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(memoria) != memoria.size() ||
        !file.commit()) {
        errore =
            QStringLiteral("Impossibile salvare il file %1: %2").arg(percorso, file.errorString());
        return false;
    }
    return true;
}

} // namespace simulatore
