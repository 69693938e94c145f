#pragma once

#include <QString>

namespace app {

// The main window's title before the first "Nuovo".
QString titoloIniziale();
// After "Nuovo": two blanks stand between the dash and the bracket.
QString titoloNuovoFile();
// After "Apri..." or "Salva come...": the file's name without its folder; ends with a blank.
QString titoloFile(const QString& nomeFile);

} // namespace app
