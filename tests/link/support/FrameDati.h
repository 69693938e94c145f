#pragma once

#include <QByteArray>

// A data frame as the unit sends it: "S", length byte, address, content, check byte.
QByteArray frameDati(int indirizzo, const QByteArray& contenuto);
