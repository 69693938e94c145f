#pragma once

// The real serial port, with the line settings the unit uses: 9600 bit/s, 8 data bits, no
// parity, 1 stop bit, no flow control, every byte passed unchanged.

#include "Porta.h"

#include <QSerialPort>

namespace comunicazione {

class PortaSeriale : public Porta {
    Q_OBJECT
public:
    explicit PortaSeriale(QObject* parent = nullptr);

    // Where other programs' lock files are looked for before each open (the system's lock
    // folders unless set).
    void setCartelleBlocchi(const QStringList& cartelle) { cartelleBlocchi_ = cartelle; }

    void setDispositivo(const QString& dispositivo) override;
    QString dispositivo() const override;
    EsitoApertura apri() override;
    QString descrizioneErrore() const override;
    DiagnosiApertura diagnosi() const override { return diagnosi_; }
    void chiudi() override;
    bool isOpen() const override;
    void scrivi(const QByteArray& dati) override;
    QByteArray leggiTutto() override;

private:
    void suErrore(QSerialPort::SerialPortError errore);
    // False, with the diagnosis, while another program's lock keeps the device; a lock left by
    // a process that has ended is taken away first.
    bool liberoDaBlocchi();

    QSerialPort porta_;
    QString dispositivo_; // as the user wrote it: the port itself keeps only the name
    QString reale_;       // the device it stands for at the last open, links resolved
    DiagnosiApertura diagnosi_;
    QStringList cartelleBlocchi_;
    bool guastoSegnalato_ = false;
};

} // namespace comunicazione
