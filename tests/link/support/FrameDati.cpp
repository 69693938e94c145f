/*
 * Builds a data frame in sending order, the check byte last, computed from the bytes before it.
 */
#include "FrameDati.h"

#include "Pacchetti.h"

QByteArray frameDati(int indirizzo, const QByteArray& contenuto) {
    QByteArray f;
    f.append('S');
    // Two address bytes and the check byte count too: 80 becomes 83.
    f.append(static_cast<char>(contenuto.size() + 3));
    f.append(static_cast<char>(indirizzo / 256));
    f.append(static_cast<char>(indirizzo % 256));
    f.append(contenuto);
    f.append(static_cast<char>(link::CalcolaCK(f)));
    return f;
}
