#pragma once

#include "Tipi.h"

#include <QString>

namespace archivio {

// A text as the search compares it: accents taken off, ligatures split and case folded fully,
// so "Località" and "localita" meet, and so do "Straße" and "STRASSE".
QString perRicerca(const QString& testo);

// What a search looks in: name, company, address, locality, phone and fax numbers, e-mail,
// the unit's code and the label, one normalised text.
QString testoRicercabile(const Impianto& impianto);

} // namespace archivio
