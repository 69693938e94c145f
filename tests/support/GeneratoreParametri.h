#pragma once

// Parameter sets for the tests and the instruments. Every value goes in through the record's
// setters, choices first, so each set obeys the record's own rules (the dependent controls,
// the three reporting lists) and no caller writes them again on raw values.

#include "DatiProgrammazione.h"

#include <QRandomGenerator>

namespace prova {

// Every field full, for the largest file and image the program makes and the page with the
// most to draw: every text at its maximum length (digits where the field takes digits only),
// the choice other than the initial one in every pair, every association ticked, the credit
// check grayed, Contact ID, and the reporting lists starting from the voice.
void riempiTutto(editor::DatiProgrammazione& dati);

// What the texts of a varied set may hold.
enum class Testi {
    // What an installer can leave in a field: random keys through the field's filter, then
    // its correction on leaving; the user data stay empty and a field that its option
    // disables is not typed into. Free texts take any Windows-1252 character but the one of
    // byte 255, which the unit reads as the end of a text. Check boxes ticked or not.
    Digitabili,
    // What a file may hold: any text up to its maximum length, of characters Windows-1252
    // holds apart from the file's fill byte, line breaks as CR LF in txtNote; check boxes
    // also grayed.
    Qualsiasi,
};

// A varied set drawn from `caso`: any choice in every pair, any entry of the data format,
// the reporting lists in any order, the credit check when its option allows it.
void riempiACaso(editor::DatiProgrammazione& dati, QRandomGenerator& caso, Testi testi);

} // namespace prova
