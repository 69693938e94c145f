#pragma once

// What the user reads when a programming file could not be read or written.

#include "Esito.h"

#include <QString>

namespace app {

// The reason in a few Italian words ("disco pieno", "permesso negato", ...), or the empty text
// where the system named none.
QString causaErroreFile(files::Esito esito);

// The report of a failure on the file the user knows as `nome`: the first line says what
// failed, the second, where there is one, why.
QString testoErroreFile(files::Esito esito, const QString& nome);

} // namespace app
