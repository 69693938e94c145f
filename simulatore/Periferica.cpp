#include "Periferica.h"

#include <algorithm>

namespace simulatore {

namespace {

constexpr char kPronto = 'A';
constexpr char kConferma = char(228);
constexpr char kScrittura = 'S'; // write frame, and the unit's data frame
constexpr char kLettura = 'L';
constexpr char kUscita = 'T';
constexpr char kIngresso = 'I';
constexpr char kByteInPiu = 0;
constexpr int kIntestazione = 4; // letter, length, address high, address low

int byteA(const QByteArray& b, qsizetype i) {
    return static_cast<unsigned char>(b.at(i));
}

// XOR from position 2 to the end: 0 for an intact frame with its check byte.
char xorDa2(const QByteArray& b) {
    unsigned char x = 0;
    for (qsizetype i = 1; i < b.size(); ++i)
        x ^= static_cast<unsigned char>(b.at(i));
    return char(x);
}

QByteArray conCheck(QByteArray b) {
    b.append(xorDa2(b));
    return b;
}

bool iniziaFrame(char c) {
    return c == kScrittura || c == kLettura || c == kUscita;
}

// The block whose start address this is, 0 when none starts there.
int bloccoA(int indirizzo) {
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        if (image::blocco(n).indirizzo == indirizzo)
            return n;
    return 0;
}

bool colpisce(const Guasto& g, int& colpi, int blocco) {
    if (g.blocco == 0 || g.blocco != blocco || colpi >= g.volte)
        return false;
    ++colpi;
    return true;
}

Evento scartato() {
    return {Evento::Tipo::Scartato, 0, {}};
}

} // namespace

Periferica::Periferica(const Opzioni& opzioni)
    : opzioni_(opzioni), memoria_(kDimensioneMemoria, char(image::kRiempimento)) {}

bool Periferica::setMemoria(const QByteArray& memoria) {
    if (memoria.size() != kDimensioneMemoria)
        return false;
    memoria_ = memoria;
    return true;
}

Reazione Periferica::ricevi(const QByteArray& bytes) {
    Reazione r;
    if (opzioni_.muta || scollegata_)
        return r;
    raccolta_.append(bytes);
    arrivatiDaAttesa_ = true;
    // Frames are gathered by their length byte; whatever cannot start a frame is line noise.
    while (!raccolta_.isEmpty() && !scollegata_) {
        if (!iniziaFrame(raccolta_.at(0))) {
            raccolta_.remove(0, 1);
            continue;
        }
        if (raccolta_.size() < 2 || raccolta_.size() < byteA(raccolta_, 1) + 2)
            break;
        const qsizetype lunghezza = byteA(raccolta_, 1) + 2;
        const QByteArray frame = raccolta_.left(lunghezza);
        raccolta_.remove(0, lunghezza);
        elabora(frame, r);
    }
    return r;
}

Reazione Periferica::attesa() {
    Reazione r;
    if (opzioni_.muta || scollegata_)
        return r;
    // A frame still arriving holds the "A" back; one that stopped arriving a whole interval
    // ago will never be complete, and the unit starts over.
    if (!raccolta_.isEmpty() && arrivatiDaAttesa_) {
        arrivatiDaAttesa_ = false;
        return r;
    }
    raccolta_.clear();
    arrivatiDaAttesa_ = false;
    r.invii.append(trasmetti(caratteriPronto(), 0, ritmo(false)));
    return r;
}

Reazione Periferica::ingresso(int ingresso, int stato) {
    Reazione r;
    if (opzioni_.muta || scollegata_ || ingresso < 0 || ingresso > 255 || stato < 0 || stato > 255)
        return r;
    if (ingresso >= 1 && ingresso <= kIngressi)
        ingressi_[ingresso - 1] = stato == 1 ? 1 : 0;
    // The PC reads the input number and the state only; the unit closes the report with a
    // spare byte and a check byte over what precedes it.
    QByteArray report;
    report.append(kIngresso).append(char(ingresso)).append(char(stato)).append(char(0));
    report = conCheck(report);
    if (opzioni_.rispostaConPronto) {
        r.invii.append(trasmetti(report + caratteriPronto(), 0, ritmo(true)));
        return r;
    }
    r.invii.append(trasmetti(report, 0, ritmo(true)));
    r.invii.append(pronto(opzioni_.pausaMs));
    return r;
}

void Periferica::elabora(const QByteArray& frame, Reazione& r) {
    if (xorDa2(frame) != 0) {
        r.eventi.append(scartato());
        return;
    }
    if (frame.at(0) == kUscita) {
        uscita(frame, r);
        return;
    }
    // A write or read frame needs its address and must lie inside the memory.
    const qsizetype dati = frame.size() - kIntestazione - 1;
    if (dati < 0) {
        r.eventi.append(scartato());
        return;
    }
    const int indirizzo = byteA(frame, 2) * 256 + byteA(frame, 3);
    if (indirizzo + dati > kDimensioneMemoria) {
        r.eventi.append(scartato());
        return;
    }
    const int blocco = bloccoA(indirizzo);
    if (frame.at(0) == kScrittura)
        scrittura(frame, indirizzo, blocco, r);
    else
        lettura(frame, indirizzo, blocco, r);
}

void Periferica::scrittura(const QByteArray& frame, int indirizzo, int blocco, Reazione& r) {
    QByteArray dati = frame.mid(kIntestazione, frame.size() - kIntestazione - 1);
    const ByteErrato& cella = opzioni_.memorizzaErrato;
    if (cella.blocco != 0 && cella.blocco == blocco && cella.posizione < dati.size())
        dati[cella.posizione] = char(~dati.at(cella.posizione));
    memoria_.replace(indirizzo, dati.size(), dati);
    r.eventi.append({Evento::Tipo::Memorizzato, blocco, {}});
    // A lost acknowledgement: the data is stored, the PC just never hears of it.
    if (colpisce(opzioni_.rispostaMancante, colpi_.rispostaMancante, blocco))
        return;
    rispondi(QByteArray(1, kConferma), blocco, false, r, frame.size());
}

void Periferica::lettura(const QByteArray& frame, int indirizzo, int blocco, Reazione& r) {
    if (colpisce(opzioni_.rispostaMancante, colpi_.rispostaMancante, blocco))
        return;
    // The answer carries as many bytes as the request's data field: the PC sends the block's
    // full length there.
    const qsizetype n = frame.size() - kIntestazione - 1;
    QByteArray risposta;
    risposta.append(kScrittura).append(char(n + 3)).append(frame.mid(2, 2));
    risposta.append(memoria_.mid(indirizzo, n));
    risposta = conCheck(risposta);
    if (colpisce(opzioni_.checkErrato, colpi_.checkErrato, blocco))
        risposta.back() = char(~risposta.back());
    rispondi(risposta, blocco, true, r, frame.size());
}

void Periferica::uscita(const QByteArray& frame, Reazione& r) {
    // "T", 4, "U", output, state, check byte: anything else is no output command.
    const bool valido = frame.size() == 6 && frame.at(2) == 'U' && byteA(frame, 3) >= 1 &&
                        byteA(frame, 3) <= kUscite && byteA(frame, 4) <= 1;
    if (!valido) {
        r.eventi.append(scartato());
        return;
    }
    const ComandoUscita c{byteA(frame, 3), byteA(frame, 4)};
    uscite_[c.uscita - 1] = c.stato;
    comandi_.append(c);
    r.eventi.append({Evento::Tipo::Uscita, 0, c});
}

void Periferica::rispondi(QByteArray risposta, int blocco, bool aPezzi, Reazione& r,
                          qsizetype ricevuti) {
    if (colpisce(opzioni_.byteInPiu, colpi_.byteInPiu, blocco))
        risposta.append(kByteInPiu);
    // At line pace the answer can only start once the whole frame has come in.
    const int ricezioneMs = opzioni_.velocitaLinea ? int(tempoLineaUs(ricevuti) / 1000) : 0;
    const bool scollega = opzioni_.scollegaDopoBlocco != 0 && opzioni_.scollegaDopoBlocco == blocco;
    if (opzioni_.rispostaConPronto && !scollega) {
        r.invii.append(trasmetti(risposta + caratteriPronto(), ricezioneMs, ritmo(aPezzi), blocco));
        return;
    }
    r.invii.append(trasmetti(risposta, ricezioneMs, ritmo(aPezzi), blocco));
    if (scollega) {
        // The answer gets through before the cable goes, so the PC has block k complete.
        Invio via;
        via.ritardoMs = opzioni_.pausaMs;
        via.azione = Invio::Azione::Scollega;
        r.invii.append(via);
        scollegata_ = true;
        return;
    }
    r.invii.append(pronto(opzioni_.pausaMs));
}

Ritmo Periferica::ritmo(bool aPezzi) const {
    return {aPezzi ? opzioni_.pezzi : 1, opzioni_.intervalloPezziMs, opzioni_.velocitaLinea};
}

QList<Invio> Periferica::pronto(int ritardoMs) const {
    return trasmetti(caratteriPronto(), ritardoMs, ritmo(false));
}

QByteArray Periferica::caratteriPronto() const {
    return QByteArray(std::max(1, opzioni_.raffica), kPronto);
}

} // namespace simulatore
