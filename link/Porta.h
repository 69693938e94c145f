#pragma once

// The serial line to the unit as the transfer engine and the live test see it: one device,
// opened and closed as a whole, raw bytes in both directions.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace comunicazione {

// How an open ended. The numbered kinds are the ones the installer's documentation names.
enum class EsitoApertura {
    Aperta = 0,
    NonPresente = 8002, // the device does not exist on this system
    GiaAperta = 8005,   // this program holds it already
    InUso = 8012,       // another application holds it
    AccessoNegato = -1, // the user may not use the device (Linux: not in its group)
    Altro = -2,         // any other failure of the system
};

// The USB adapter a device belongs to, as the system's rules can pick it out.
struct AdattatoreUsb {
    quint16 fabbricante = 0; // vendor identifier
    quint16 prodotto = 0;
    QString numeroDiSerie; // empty when the adapter has none
};

// What the system says about a device, for telling the user why it did not open.
struct InfoDispositivo {
    bool esiste = false;
    bool accessibile = false;      // this user may read and write it
    QString gruppo;                // the group that owns it; empty when unknown
    bool gruppoAutorizzato = true; // members of that group may read and write it
    QString nomeKernel;            // the kernel's name for it, links resolved (ttyUSB0)
    std::optional<AdattatoreUsb> usb;
    // The system's list of groups has the user in that group, though this session may have
    // begun before he joined it and lack the group's rights until the next login.
    bool utenteNelGruppo = false;
    bool gruppoNellaSessione = false;
};

// The lock file through which another program holds a port.
struct BloccoPorta {
    QString file;
    qint64 pid = 0;      // 0 when the file does not say
    QString programma;   // the running process's name, or the one the file gives
    bool attivo = false; // the process that made it still runs, or it cannot be told
};

// Another process that has a device open.
struct ProcessoDetentore {
    qint64 pid = 0;
    QString programma; // its name as the system gives it; empty when unknown
};

// Why an open failed, as far as the system tells.
struct DiagnosiApertura {
    EsitoApertura esito = EsitoApertura::Aperta;
    QString dispositivo; // the device's full path, by the name the user knows it by
    QString dettaglio;   // the system's own description
    InfoDispositivo info;
    std::optional<BloccoPorta> blocco;
    QList<ProcessoDetentore> detentori; // the other processes that have it open
    bool altriUtenti = false; // programs of other users run, whose open files cannot be seen
};

// How an open port stopped working.
enum class Guasto {
    Scollegata,   // the device has gone (cable or adapter pulled)
    AltroLettore, // bytes arrive, but another program reading the device takes them first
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
    // What is known about the last failed open.
    virtual DiagnosiApertura diagnosi() const {
        return {{}, dispositivo(), descrizioneErrore(), {}, {}, {}, false};
    }
    // Harmless when the port is closed.
    virtual void chiudi() = 0;
    virtual bool isOpen() const = 0;

    virtual void scrivi(const QByteArray& dati) = 0;
    // Every byte waiting; empty when none is.
    virtual QByteArray leggiTutto() = 0;

signals:
    // Bytes are waiting. Delivered from the event loop, never from inside a write or a read.
    void datiArrivati();
    // The open port has stopped working. Once per open.
    void guasto(comunicazione::Guasto tipo);
};

} // namespace comunicazione
