/*
 * Builds the main window's titles, all three from the same base string, so a change to that text
 * reaches each of them.
 */
#include "TitoloFinestra.h"

namespace app {

QString titoloIniziale() {
    return QStringLiteral("Programmazione periferiche 59347");
}

QString titoloNuovoFile() {
    return titoloIniziale() + QStringLiteral(" - ") + QStringLiteral(" [ Nuovo file ]");
}

QString titoloFile(const QString& nomeFile) {
    return titoloIniziale() + QStringLiteral(" - ") + QStringLiteral(" [ ") + nomeFile +
           QStringLiteral(" ] ");
}

} // namespace app
