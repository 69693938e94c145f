#pragma once

// The entry rules that do not need the record: keystroke filters and corrections on leaving.

#include "Parametri.h"

#include <QChar>
#include <QString>

#include <optional>

namespace editor {

// The character a field of class c inserts for a typed character ch, or nothing when the
// field refuses it. Backspace passes in every class.
std::optional<QChar> filtraCarattere(Classe c, QChar ch);

// The text that applies the filter to every character of t (for pasted or dropped text).
QString filtraTesto(Classe c, const QString& t);

// The text a field holds after its correction on leaving, given the text it holds.
QString testoCorretto(Correzione c, const QString& testo);

// The numeric value of the leading decimal digits of a text (0 when there are none).
int valoreNumerico(const QString& testo);

} // namespace editor
