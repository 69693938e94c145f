#pragma once

namespace files {

enum class Esito {
    Ok,
    ImpossibileAprire, // the file cannot be opened, read or written
    FormatoNonValido,  // not a programming file, or a value that fits no control
};

} // namespace files
