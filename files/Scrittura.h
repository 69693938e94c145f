#pragma once

// The record of a parameter set, as "Salva" writes it to disk.

#include "Valori.h"

#include <QByteArray>

namespace files {

// The whole record in the current layout, always kLunghezzaRecord bytes.
QByteArray recordDa(const editor::Valori& valori);

} // namespace files
