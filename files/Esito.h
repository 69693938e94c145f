#pragma once

#include "Parametri.h"

#include <optional>

namespace files {

// How reading or writing a programming file went. Every kind but Ok and FormatoNonValido means
// that the file could not be opened, read or written, and names the reason where the system
// gives one; the callers choose the words, titles and icons.
enum class Esito {
    Ok,
    FormatoNonValido,    // not a programming file, or a value that fits no control
    ImpossibileAprire,   // for a reason the system does not name
    DiscoPieno,          // no room left on the disk, or the user's quota is used up
    PermessoNegato,      // the user may not read, write or create it
    CartellaInesistente, // the folder of the name is not there
    FileInesistente,     // the folder is there, the file is not
    NonUnFile,           // a folder, a device, a pipe or a socket, directly or through links
    NomeNonValido,       // the name cannot be handed to the system exactly as it is written
    ProtettoDaScrittura, // its permissions let nobody write it
    LimiteDimensione,    // the process may not make files that large
    InUso,               // another program holds it (an antivirus, a sync client) for now
};

// The text field that made the reader refuse a file (FormatoNonValido), when a character in it
// was the cause; nothing for any other cause.
using CampoRifiutato = std::optional<editor::Controllo>;

} // namespace files
