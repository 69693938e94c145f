#pragma once

// The window's sync of the laptop's archive with the team's server, with the password kept in
// memory only, for the program's run.

#include <QString>

#include <functional>

namespace app {

// Syncs with the server of the stored settings. `chiediPassword` is asked when the server wants
// a password libpq did not find; an empty answer gives up. Gives the words for the user.
QString sincronizzaArchivio(const std::function<QString()>& chiediPassword);

// The shared archive's state for the status bar; empty when no server is set.
QString statoArchivioCondiviso();

} // namespace app
