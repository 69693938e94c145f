#pragma once

// The characters a text kept as text may hold. The customer's data, the unit's code and the
// installation's label become text columns of the installations archive, here and on the team's
// server, where a text travels as UTF-8: a NUL ends a text there, and half of a UTF-16 pair has
// no UTF-8 form. A text holding either is refused where it enters the program (a programming
// file, the window's fields, an import, the installation's card) with its field named, so that
// it can never stop a sync later.

#include "Parametri.h"

#include <QString>
#include <QStringView>

namespace editor {

// False for a text holding a NUL or half of a UTF-16 pair.
bool testoAmmesso(QStringView testo);

// Whether the parameter's text is kept as text beyond the programming: page 0's customer data
// and the unit's code. The unit's own texts (the SMS messages) travel only inside the
// programming's bytes, and a unit may hold a byte 0 in them, which its files keep as it came.
bool soloTestoAmmesso(Testo t);

// Why a text is refused, its field named as the installer knows it: "il campo "Dati utente ›
// Cognome e Nome" contiene un carattere che un testo non può tenere (NUL o un carattere non
// valido)".
QString motivoTestoNonAmmesso(const QString& campo);

// The start of `testo` at most `lunghezza` UTF-16 units long that does not end inside a
// character: a pair cut in half would leave a text no field takes.
QString inizioIntero(const QString& testo, qsizetype lunghezza);

} // namespace editor
