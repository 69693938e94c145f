#include "Trasmissione.h"

#include <algorithm>

namespace simulatore {

namespace {

constexpr long long kBitPerByte = 10; // start bit, 8 data bits, stop bit
constexpr long long kBitAlSecondo = 9600;
// At line pace bytes leave in small groups: a write per byte would need a timer per
// millisecond, and a real UART's reader sees groups of this size anyway.
constexpr qsizetype kByteAlColpo = 8;

QList<QByteArray> taglia(const QByteArray& dati, qsizetype dimensione) {
    QList<QByteArray> parti;
    for (qsizetype i = 0; i < dati.size(); i += dimensione)
        parti.append(dati.mid(i, dimensione));
    return parti;
}

int msDaUs(long long us) {
    return int((us + 500) / 1000);
}

} // namespace

long long tempoLineaUs(qsizetype n) {
    return n * kBitPerByte * 1'000'000 / kBitAlSecondo;
}

QList<Invio> trasmetti(const QByteArray& dati, int ritardoMs, const Ritmo& ritmo,
                       int bloccoRisposto) {
    QList<Invio> invii;
    const int pezzi = std::max(1, ritmo.pezzi);
    const qsizetype dimensione = std::max<qsizetype>(1, (dati.size() + pezzi - 1) / pezzi);
    int attesa = ritardoMs;
    for (const QByteArray& pezzo : taglia(dati, dimensione)) {
        if (!ritmo.velocitaLinea) {
            invii.append({attesa, pezzo});
        } else {
            // Each group is written once its last byte would have arrived; the rounding error
            // is carried on so that a long frame keeps the line's exact pace.
            long long inizioUs = 0;
            for (const QByteArray& gruppo : taglia(pezzo, kByteAlColpo)) {
                const long long fineUs = inizioUs + tempoLineaUs(gruppo.size());
                invii.append({attesa + msDaUs(fineUs) - msDaUs(inizioUs), gruppo});
                inizioUs = fineUs;
                attesa = 0;
            }
        }
        attesa = ritmo.intervalloPezziMs;
    }
    if (!invii.isEmpty())
        invii.last().bloccoRisposto = bloccoRisposto;
    return invii;
}

} // namespace simulatore
