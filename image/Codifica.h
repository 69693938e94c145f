#pragma once

// One hexadecimal digit of an event code to its value and back, as the unit stores codes.

#include <QString>

namespace image {

// 0 to 9 give their digit, 10 to 15 give "A" to "F"; any other value gives an empty text.
QString ConvertiStr(int car);

// A text starting with a decimal digit gives the value of its leading digits; exactly one of
// the capitals "A" to "F" gives 10 to 15; anything else, lower-case letters included, gives 0.
int Valore(const QString& car);

} // namespace image
