#pragma once

// The per-user settings store of the program, under the application name "Koraline". Every
// part of the program that keeps a setting opens the store here: the port beside its original
// section "Default", the window's own keys in the section "Programmatore59347".

#include <QSettings>

namespace impostazioni {

// The store in the process's default settings format: the platform's own (the registry on
// Windows) unless the process chose another, as the tests do to keep theirs in a temporary INI
// file, or the folder in the environment variable PROGRAMMATORE_IMPOSTAZIONI named.
QSettings archivioUtente();

} // namespace impostazioni
