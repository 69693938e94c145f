#pragma once

// The serial line to the unit as the transfer engine and the live test see it: one device,
// opened and closed as a whole, raw bytes in both directions.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace link {

// How an open ended. The numbered kinds are the ones the installer's documentation names.
enum class EsitoApertura {
    Aperta = 0,
    NonPresente = 8002, // the device does not exist on this system
    GiaAperta = 8005,   // this program holds it already
    InUso = 8012,       // another application holds it
    AccessoNegato = -1, // the user may not use the device (Linux: not in its group)
    Altro = -2,         // any other failure of the system
};

class Porta : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The system device (COM3, /dev/ttyUSB0) the next open uses.
    virtual void setDispositivo(const QString& dispositivo) = 0;
    virtual QString dispositivo() const = 0;

    virtual EsitoApertura apri() = 0;
    // The system's own description of the last failure, for messages.
    virtual QString descrizioneErrore() const = 0;
    // Harmless when the port is closed.
    virtual void chiudi() = 0;
    virtual bool isOpen() const = 0;

    virtual void scrivi(const QByteArray& dati) = 0;
    // Every byte waiting; empty when none is.
    virtual QByteArray leggiTutto() = 0;

signals:
    // Bytes are waiting. Delivered from the event loop, never from inside a write or a read.
    void datiArrivati();
    // The open port has stopped working (cable or adapter pulled). Once per open.
    void guasto();
};

} // namespace link
