#pragma once

// What the picker does with a chosen row, without the dialog: which field it fills, which code
// it takes from the row, and how the reporting format shapes the text that goes into the field.

#include "DatiProgrammazione.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace editor {

// Entries of cmbFormatoDati the picker treats apart; 2 to 5 are the one-character formats.
inline constexpr int kFormatoNessuno = 0;
inline constexpr int kFormatoContactID = 1;

// destinazioneCodice is i for txtAllarme(i) and kBaseRipristino + i for txtRipristino(i).
inline constexpr int kBaseRipristino = 100;

struct CampoCodice {
    Testo testo; // txtAllarme or txtRipristino
    int indice;  // the event: 0 to 7 the inputs, then battery, line, cellular, periodic test
};

// The field a destinazioneCodice names, or nothing when no such field exists.
std::optional<CampoCodice> campoCodice(int destinazioneCodice);

// The code of a list row: its text up to the first hyphen, without the blanks around it.
QString RecuperaCodice(const QString& riga);

// The second character of a one-character format for the event at position intZona (the
// event's index + 1, 1 to 12): the inputs and the battery their own digit, then "1", "2",
// "0". Empty for a position no event has.
QString RecuperaZona(int intZona);

// The text a code field receives for `codice` picked for event `indiceEvento`: Contact ID takes
// the three digits as they are, the other formats append the event's character.
QString codiceComposto(int formato, const QString& codice, int indiceEvento);

// Writes the code of the chosen row into the field of destinazioneCodice, as typing would
// (the record's change tracking runs). False, and nothing written, for the format "Nessuno",
// a destination without a field or a row without a code.
bool scriviCodiceScelto(DatiProgrammazione& dati, int destinazioneCodice, const QString& riga);

// The rows the picker opens with for a format; empty for "Nessuno".
QStringList codiciIniziali(int formato);

} // namespace editor
