/*
 * Formats a block's address, padded to four characters, and its length as decimal text.
 */
#include "TabellaBlocchi.h"

namespace image {

QString testoIndirizzo(const Blocco& b) {
    return QString::number(b.indirizzo).leftJustified(4, QLatin1Char(' '));
}

QString testoLunghezza(const Blocco& b) {
    return QString::number(b.lunghezza);
}

} // namespace image
