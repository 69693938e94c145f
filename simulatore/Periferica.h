#pragma once

// The unit's side of the serial protocol, without any I/O: what it answers to which bytes, its
// memory, its outputs and inputs, and the faults it is told to make. A driver (SimulatorePty)
// feeds it the bytes from the line and the ticks of its waiting interval, and carries out the
// reactions it returns.

#include "Opzioni.h"
#include "Reazione.h"
#include "TabellaBlocchi.h"
#include "Trasmissione.h"

#include <QByteArray>
#include <QList>

#include <array>

namespace simulatore {

// The unit's memory reaches up to the end of the block that lies highest.
constexpr int fineUltimoBlocco() {
    int fine = 0;
    for (const image::Blocco& b : image::kTabellaBlocchi)
        fine = b.indirizzo + b.lunghezza > fine ? b.indirizzo + b.lunghezza : fine;
    return fine;
}

class Periferica {
public:
    static constexpr int kDimensioneMemoria = fineUltimoBlocco();
    static constexpr int kUscite = 8;
    static constexpr int kIngressi = 8;

    explicit Periferica(const Opzioni& opzioni = {});

    const Opzioni& opzioni() const { return opzioni_; }

    // Bytes that arrived from the PC, in whatever pieces.
    Reazione ricevi(const QByteArray& bytes);

    // The waiting interval has passed with nothing else going on: the unit says "A" again,
    // unless a frame is still arriving.
    Reazione attesa();

    // An input report: input number and state byte as sent, so that a test can also send
    // numbers the PC must reject. Nothing for values outside 0..255.
    Reazione ingresso(int ingresso, int stato);

    const QByteArray& memoria() const { return memoria_; }
    // False, and no change, for a memory of another size.
    bool setMemoria(const QByteArray& memoria);

    const QList<ComandoUscita>& comandiUscita() const { return comandi_; }
    const std::array<int, kUscite>& statoUscite() const { return uscite_; }
    // The last state reported for each input (index 0 is input 1).
    const std::array<int, kIngressi>& statoIngressi() const { return ingressi_; }

    // The cable has been pulled: from now on the unit hears and says nothing.
    bool scollegata() const { return scollegata_; }
    void scollega() { scollegata_ = true; }

private:
    struct Colpi {
        int rispostaMancante = 0;
        int checkErrato = 0;
        int byteInPiu = 0;
    };

    void elabora(const QByteArray& frame, Reazione& r);
    void scrittura(const QByteArray& frame, int indirizzo, int blocco, Reazione& r);
    void lettura(const QByteArray& frame, int indirizzo, int blocco, Reazione& r);
    void uscita(const QByteArray& frame, Reazione& r);
    void rispondi(QByteArray risposta, int blocco, bool aPezzi, Reazione& r, qsizetype ricevuti);
    Ritmo ritmo(bool aPezzi) const;
    QList<Invio> pronto(int ritardoMs) const;
    QByteArray caratteriPronto() const;

    Opzioni opzioni_;
    Colpi colpi_;
    QByteArray memoria_;
    QByteArray raccolta_;           // a frame still arriving
    bool arrivatiDaAttesa_ = false; // bytes have arrived since the last waiting tick
    QList<ComandoUscita> comandi_;
    std::array<int, kUscite> uscite_{};
    std::array<int, kIngressi> ingressi_{};
    bool scollegata_ = false;
};

} // namespace simulatore
