/*
 * Builds and edits parameter sets for tests by passing them through a temporary DatiProgrammazione
 * record, and prepares and compares raw file bytes. The record is needed because one write can
 * change other values.
 */
#include "Generatore.h"

#include "DatiProgrammazione.h"
#include "GeneratoreParametri.h"

#include <algorithm>

using namespace editor;

namespace {

// The values after one write through the record, with the reactions it runs.
template <typename Scrittura> void attraversoIlRecord(Valori& v, Scrittura scrittura) {
    // The whole result is copied back, not just the value written, so side effects of the write
    // survive in v.
    DatiProgrammazione dati;
    dati.assegna(v);
    scrittura(dati);
    v = dati.valori();
}

} // namespace

void seleziona(Valori& v, Opzione o) {
    attraversoIlRecord(v, [&](DatiProgrammazione& d) { d.seleziona(o); });
}

void setTesto(Valori& v, Testo t, int indice, const QString& testo) {
    attraversoIlRecord(v, [&](DatiProgrammazione& d) { d.setTesto(t, indice, testo); });
}

void setSpunta(Valori& v, Spunta s, int indice, StatoSpunta stato) {
    attraversoIlRecord(v, [&](DatiProgrammazione& d) { d.setSpunta(s, indice, stato); });
}

Valori valoriCasuali(QRandomGenerator& caso) {
    DatiProgrammazione dati;
    prova::riempiACaso(dati, caso, prova::Testi::Qualsiasi);
    return dati.valori();
}

QByteArray riempito(int lunghezza) {
    return QByteArray(lunghezza, '\x80');
}

void metti(QByteArray& file, int posizione, QByteArrayView byte) {
    // Replaces as many bytes as it inserts, so the size stays the same while they fit; past the
    // end the array grows.
    file.replace(posizione, byte.size(), byte.toByteArray());
}

qsizetype primaDifferenza(const QByteArray& a, const QByteArray& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    // If one is the start of the other, the shorter length is the answer: 3 and 5 bytes give 3.
    return a.size() == b.size() ? -1 : n;
}
