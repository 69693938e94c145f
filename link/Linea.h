#pragma once

// The serial line to the unit and who has it. The line owns the port and its trace: a transfer
// run or the live test takes the line, every read of the port goes to it until it lets go, and
// whatever it writes goes through the line, so that the trace sees every byte. Nobody else
// reaches the port.

#include "Porta.h"
#include "TracciaLinea.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace comunicazione {

// Who holds the line (tipoOperazione); the numbers are the ones traces show.
enum class Operazione : int { Nessuna = 0, Programmazione = 1, Lettura = 2, Test = 3 };

// A run or the live test, as the line hands it the reads while it holds the line.
class DetentoreLinea {
public:
    virtual ~DetentoreLinea() = default;
    // All bytes one read of the port returned, less the echo of what was just sent.
    virtual void ricevi(const QByteArray& dati) = 0;
    // The port stopped working and has been closed.
    virtual void portaGuasta(Guasto tipo) = 0;
};

class Linea : public QObject {
    Q_OBJECT
public:
    explicit Linea(Porta& porta, QObject* parent = nullptr);

    // `detentore` takes the line for `operazione` and the trace starts a section named
    // `nome`. False, and nothing changes, while someone else holds it.
    bool prendi(DetentoreLinea& detentore, Operazione operazione, const QString& nome);
    // Harmless when `detentore` does not hold the line.
    void lascia(const DetentoreLinea& detentore);
    Operazione operazione() const { return operazione_; }
    bool libera() const { return detentore_ == nullptr; }

    void setDispositivo(const QString& dispositivo);
    QString dispositivo() const;
    EsitoApertura apri();
    // What is known about the last failed open.
    DiagnosiApertura diagnosi() const;
    // The device and why the last open failed, told once: empty when it went well or has been
    // told already.
    QString motivoMancataApertura();
    void chiudi();
    bool isOpen() const;
    // Writes `dati` to the port for the holder, for the trace as well.
    void scrivi(const QByteArray& dati);

    TracciaLinea& traccia() { return traccia_; }

private:
    void suDati();
    void suGuasto(Guasto tipo);
    // Some cables (two wires, some RS-485 links and adapters) give back every byte sent: on such
    // a cable the next bytes after a write, as many as it had, are its echo and no answer of
    // the unit, even when one of them arrives damaged (then all of them are line noise). Only
    // the unit's ready characters sent before it heard the frame may come ahead of the echo.
    QByteArray senzaEco(const QByteArray& dati);
    void fineEco();

    Porta& porta_;
    TracciaLinea traccia_;
    DetentoreLinea* detentore_ = nullptr;
    Operazione operazione_ = Operazione::Nessuna;
    QString motivo_;
    QByteArray inviato_;       // the last write, as an echoing cable would give it back
    qsizetype ecoVisto_ = 0;   // how much of it has come back so far
    bool attesaEco_ = false;   // the bytes after the last write may still be its echo
    bool ecoAlterata_ = false; // a byte of the echo so far differs from what was sent
    bool cavoConEco_ = false;  // an exact echo has come back during this holding
};

} // namespace comunicazione
