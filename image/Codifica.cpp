/*
 * Converts between an event code's character and its value, answering empty text or 0 to what does
 * not fit.
 */
#include "Codifica.h"

#include "Regole.h"

namespace image {

QString ConvertiStr(int car) {
    if (car < 0 || car > 15)
        return QString();
    return QString(QChar(car < 10 ? u'0' + car : u'A' + (car - 10)));
}

int Valore(const QString& car) {
    if (car.isEmpty())
        return 0;
    const char16_t primo = car.front().unicode();
    if (primo >= u'0' && primo <= u'9')
        return editor::valoreNumerico(car);
    // "A1" gives 0 here, whereas "1A" has already returned above.
    if (car.size() == 1 && primo >= u'A' && primo <= u'F')
        return 10 + (primo - u'A');
    return 0;
}

} // namespace image
