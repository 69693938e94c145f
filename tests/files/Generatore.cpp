#include "Generatore.h"

#include <QString>

#include <algorithm>

using namespace editor;

namespace {

const QString kCaratteri = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789 .,;:-_/()'!?@#*+àèéìòùÀÈÉçÇ°£§«»¿ß");

QString testoCasuale(QRandomGenerator& caso, int massimo, bool aCapo) {
    const int lunghezza = caso.bounded(massimo + 1);
    QString s;
    while (s.size() < lunghezza) {
        if (aCapo && lunghezza - s.size() >= 2 && caso.bounded(10) == 0)
            s += QStringLiteral("\r\n");
        else
            s += kCaratteri[caso.bounded(int(kCaratteri.size()))];
    }
    return s;
}

} // namespace

void seleziona(Valori& v, Opzione o) {
    v.primaOpzione[scelta(o)] = static_cast<int>(o) % 2 == 0;
    v.creditoAbilitato = v.selezionata(Opzione::optScOn);
    v.attesaAbilitata = v.selezionata(Opzione::optRispostaAbilitata);
    if (!v.creditoAbilitato)
        v.spunte[posizioneSpunta(Spunta::chkScarsoCredito)] = NonSpuntato;
}

void setTesto(Valori& v, Testo t, int indice, const QString& testo) {
    v.testi[posizioneTesto(t, indice)] = testo;
}

void setSpunta(Valori& v, Spunta s, int indice, StatoSpunta stato) {
    v.spunte[posizioneSpunta(s, indice)] = stato;
}

Valori valoriCasuali(QRandomGenerator& caso) {
    Valori v = valoriIniziali();
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i)
            setTesto(v, Testo(g), i,
                     testoCasuale(caso, kTesti[g].lunghezza, Testo(g) == Testo::txtNote));
    for (int c = 0; c < kNumeroScelte; ++c)
        seleziona(v, Opzione(2 * c + caso.bounded(2)));
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            setSpunta(v, Spunta(s), n, StatoSpunta(caso.bounded(3)));
    if (v.creditoAbilitato)
        setSpunta(v, Spunta::chkScarsoCredito, 0, StatoSpunta(caso.bounded(2)));
    v.liste[int(Lista::cmbFormatoDati)] = caso.bounded(numeroVoci(Lista::cmbFormatoDati));
    std::array<int, 3> sequenza{0, 1, 2};
    std::shuffle(sequenza.begin(), sequenza.end(), caso);
    std::copy(sequenza.begin(), sequenza.end(), v.liste.begin() + 1);
    return v;
}

QByteArray riempito(int lunghezza) {
    return QByteArray(lunghezza, '\x80');
}

void metti(QByteArray& file, int posizione, QByteArrayView byte) {
    file.replace(posizione, byte.size(), byte.toByteArray());
}

qsizetype primaDifferenza(const QByteArray& a, const QByteArray& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? -1 : n;
}
