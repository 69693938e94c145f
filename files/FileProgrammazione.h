#pragma once

// Programming files (.krl): the writer and the reader of the fixed-layout record.

#include "DatiProgrammazione.h"
#include "Esito.h"

#include <QString>

namespace files {

// Writes the parameter set to the file at `percorso`. An existing file is replaced only once
// the whole record has been written; on failure it stays as it was.
Esito Salva_Dati(const editor::DatiProgrammazione& dati, const QString& percorso);

// Whether a save to `percorso` can go ahead, told before the record exists: for a run that
// reads a unit first and must not read it for nothing.
Esito verificaSalvataggio(const QString& percorso);

// Reads the file at `percorso` into the parameter set. On failure the parameter set is left as
// it was, and `rifiutato`, when given, names the text field that made it fail, if one did. The
// bytes behind the record are never looked at, so only the record's length is read.
Esito Carica_Dati(editor::DatiProgrammazione& dati, const QString& percorso,
                  CampoRifiutato* rifiutato = nullptr);

// False for a name that the system would take for another one: one holding the mark of bytes
// that were no text when the name was read (U+FFFD), a NUL, or characters the system's
// encoding of file names cannot hold. Such a name is never opened or created.
bool nomeRappresentabile(const QString& percorso);

} // namespace files
