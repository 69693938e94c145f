#pragma once

// Putting a parameter set back from the bytes of a programming file, in the current layout or
// in the older one.

#include "DatiProgrammazione.h"
#include "Esito.h"

#include <QByteArrayView>

namespace files {

enum class Formato { Attuale, Vecchio, Sconosciuto };

// The layout that the header names: the current header exactly, or any header text holding
// the older one's words (case matters in both).
Formato formatoDi(QByteArrayView StringaTotale);

// Restores every field of the layout in file order through the record's setters, so that each
// value runs the editor's reactions. Stops at the first field that fits no control and gives
// false; the fields before it then hold the file's values, and `rifiutato` names the field when
// it is a text the record refused. The older layout also sets what it lacks.
bool ripristinaSulPosto(editor::DatiProgrammazione& dati, QByteArrayView StringaTotale,
                        Formato formato, CampoRifiutato* rifiutato = nullptr);

// Reads any byte string as a programming file into `dati`: everything or nothing. A rejected
// header or a restore that stops leaves the parameter set as it was; `rifiutato`, when given,
// then names the text field that stopped it, if one did.
Esito leggiRecord(editor::DatiProgrammazione& dati, QByteArrayView StringaTotale,
                  CampoRifiutato* rifiutato = nullptr);

} // namespace files
