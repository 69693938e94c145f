#include "Pacchetti.h"

namespace comunicazione {

namespace {

constexpr int kIntestazione = 4; // letter, length byte and the two address bytes

// Appends the check byte over what has been assembled so far.
QByteArray conCK(QByteArray pacchetto) {
    pacchetto.append(static_cast<char>(CalcolaCK(pacchetto)));
    return pacchetto;
}

QByteArray intestazione(char lettera, const image::Blocco& b) {
    QByteArray p;
    p.reserve(kIntestazione + b.lunghezza + 1);
    p.append(lettera);
    p.append(static_cast<char>(b.lunghezza + 3));
    p.append(static_cast<char>(b.indirizzo / 256));
    p.append(static_cast<char>(b.indirizzo % 256));
    return p;
}

QByteArray pacchettoBlocco(char lettera, int numero, const image::ImmagineMemoria& immagine) {
    const image::Blocco& b = image::blocco(numero);
    // A content is never longer than its block when it comes from the image build; one read
    // from a unit may be, and sending it whole would make the length byte lie.
    const QByteArray contenuto = immagine[numero].left(b.lunghezza);
    QByteArray p = intestazione(lettera, b);
    p.append(contenuto);
    p.append(b.lunghezza - contenuto.size(), static_cast<char>(image::kRiempimento));
    return conCK(p);
}

QByteArray comandoUscita(int Index, bool attiva) {
    QByteArray p;
    p.append(kLetteraUscita);
    p.append('\x04');
    p.append('U');
    p.append(static_cast<char>(Index + 1));
    p.append(attiva ? '\x01' : '\x00');
    return conCK(p);
}

} // namespace

int CalcolaCK(const QByteArray& pacchetto) {
    unsigned char ck = 0;
    for (qsizetype i = 1; i < pacchetto.size(); ++i)
        ck ^= static_cast<unsigned char>(pacchetto[i]);
    return ck;
}

bool VerificaCK(const QByteArray& pacchetto) {
    return CalcolaCK(pacchetto) == 0;
}

std::optional<QByteArray> estraiPacchetto(QByteArray& flusso) {
    if (flusso.size() < 2)
        return std::nullopt;
    const qsizetype lunghezza = static_cast<unsigned char>(flusso[1]) + 2;
    if (flusso.size() < lunghezza)
        return std::nullopt;
    QByteArray pacchetto = flusso.left(lunghezza);
    flusso.remove(0, lunghezza);
    return pacchetto;
}

QByteArray pacchettoScrittura(int numero, const image::ImmagineMemoria& immagine) {
    return pacchettoBlocco(kLetteraScrittura, numero, immagine);
}

QByteArray pacchettoLettura(int numero, const image::ImmagineMemoria& immagine) {
    return pacchettoBlocco(kLetteraLettura, numero, immagine);
}

QByteArray intestazioneDati(int numero) {
    return intestazione(kLetteraScrittura, image::blocco(numero));
}

std::optional<QByteArray> contenutoDati(const QByteArray& pacchetto) {
    if (pacchetto.size() < kIntestazione + 1 || static_cast<unsigned char>(pacchetto[1]) < 3)
        return std::nullopt;
    return pacchetto.mid(kIntestazione, pacchetto.size() - kIntestazione - 1);
}

QByteArray AttivaUscita(int Index) {
    return comandoUscita(Index, true);
}
QByteArray DisattivaUscita(int Index) {
    return comandoUscita(Index, false);
}

} // namespace comunicazione
