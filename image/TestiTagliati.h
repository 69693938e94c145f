#pragma once

// Texts the unit would cut: a text the unit holds ends at its first fill byte, so a character
// whose byte in the code page is the fill byte ("ÿ") ends it early, and the unit gives back
// only what comes before it. The fields refuse that character, but a file may hold one.

#include "Valori.h"

#include <QList>
#include <QString>

namespace image {

struct TestoTagliato {
    editor::Controllo parametro;
    QString nome;       // the human name
    QString conservato; // what the unit keeps of it
};

// Every text of the set that the unit would cut, in the memory map's order.
QList<TestoTagliato> testiTagliati(const editor::Valori& v);

// The installer's warning for them, one line per text; empty when there are none.
QString avvisoTestiTagliati(const QList<TestoTagliato>& tagliati);

} // namespace image
