#pragma once

// Frames as they cross the line, built here on their own so that a fault in the program's or
// the simulator's framing cannot hide behind the same fault in the tests.

#include "TabellaBlocchi.h"

#include <QByteArray>

namespace prova {

inline QByteArray conCheck(QByteArray b) {
    unsigned char x = 0;
    for (qsizetype i = 1; i < b.size(); ++i)
        x ^= static_cast<unsigned char>(b.at(i));
    return b.append(char(x));
}

inline QByteArray frame(char lettera, int indirizzo, const QByteArray& dati) {
    QByteArray b;
    b.append(lettera).append(char(dati.size() + 3));
    b.append(char(indirizzo / 256)).append(char(indirizzo % 256)).append(dati);
    return conCheck(b);
}

// A data frame as the unit sends it: "S", length byte, address, content, check byte.
inline QByteArray dati(int indirizzo, const QByteArray& contenuto) {
    return frame('S', indirizzo, contenuto);
}

inline QByteArray scrittura(int blocco, char riempimento) {
    const image::Blocco& b = image::blocco(blocco);
    return frame('S', b.indirizzo, QByteArray(b.lunghezza, riempimento));
}

inline QByteArray lettura(int blocco) {
    const image::Blocco& b = image::blocco(blocco);
    return frame('L', b.indirizzo, QByteArray(b.lunghezza, 0));
}

} // namespace prova
