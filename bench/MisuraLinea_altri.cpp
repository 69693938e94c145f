/*
 * Stands in for the measures that need a pseudo-terminal: each function only adds rows marked as
 * not met, so the table shows "NO" beside them and Tabella::stampa() returns false.
 */
#include "MisuraLinea.h"
#include "MisuraSequenza.h"

namespace bench {

// Without pseudo-terminals there is no line to measure on.
void misuraLinea(Tabella& tabella, bool) {
    for (const char* misura : {"line: reaction to \"A\"", "runs at 9600 bit/s"})
        tabella.aggiungi({QLatin1String(misura), QStringLiteral("not measured here"),
                          QStringLiteral("a figure"), false});
}

void misuraSequenza(Tabella& tabella, bool) {
    tabella.aggiungi({QStringLiteral("run: window's verified programming"),
                      QStringLiteral("not measured here"), QStringLiteral("a figure"), false});
}

} // namespace bench
