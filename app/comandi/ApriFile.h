#pragma once

#include <QString>

namespace app {
struct Contesto;
}

namespace app::comandi {

// Opens the file as "Apri..." does once its dialog has chosen it, after the save question: a
// file named on the command line, dropped on the window or chosen among the copies.
bool apriFile(Contesto& c, const QString& percorso);
// An item of the recent files: as apriFile, unless the file is gone, which is then taken off the
// list with a message.
bool apriRecente(Contesto& c, const QString& percorso);

} // namespace app::comandi
