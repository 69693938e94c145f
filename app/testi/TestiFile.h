#pragma once

// What the user reads when a programming file could not be read or written.

#include "Esito.h"

#include <QString>

namespace app {

// The reason in a few Italian words ("disco pieno", "permesso negato", ...), or the empty text
// where the system named none.
QString causaErroreFile(files::Esito esito);

// The report of a failure on the file the user knows as `nome`: the first line says what
// failed, the second, where there is one, why (for a file refused for a character of a text
// field, `campo`: that field, as the window names it, and the file).
QString testoErroreFile(files::Esito esito, const QString& nome,
                        const files::CampoRifiutato& campo = std::nullopt);

} // namespace app
