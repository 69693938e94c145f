#pragma once

// Parameter sets and the images they must give, written by hand from the unit's memory map.

#include "DatiProgrammazione.h"
#include "TabellaBlocchi.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace fixture {

// Bytes by value, and n fill bytes.
QByteArray byte(std::initializer_list<int> valori);
QByteArray ff(int n);
// A block of `lunghezza` fill bytes with `b` at `offset`.
QByteArray inBlocco(int lunghezza, int offset, const QByteArray& b);

// Every block at its full length and every byte 255.
image::ImmagineMemoria tuttoRiempimento();

// The image of a new programming ("Nuovo").
image::ImmagineMemoria immagineNuovo();

// Every field at its limit: full-length numbers, codes and texts, every count at its maximum,
// every association box ticked, credit check 2, Contact ID, the sequence voice, SMS, data, and
// of each other choice the option that is not the initial one. The user data are filled too.
void preparaLimiti(editor::DatiProgrammazione& dati);
image::ImmagineMemoria immagineLimiti();

// The first control whose value differs, or an empty text when the two sets are equal.
QString primaDifferenza(const editor::Valori& a, const editor::Valori& b);

} // namespace fixture
