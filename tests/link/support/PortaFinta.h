#pragma once

#include "Porta.h"

#include <QList>

// A port in memory: the test says what the unit sends and reads what the PC wrote.
class PortaFinta : public comunicazione::Porta {
    Q_OBJECT
public:
    void setDispositivo(const QString& d) override { dispositivo_ = d; }
    QString dispositivo() const override { return dispositivo_; }
    comunicazione::EsitoApertura apri() override;
    QString descrizioneErrore() const override { return QStringLiteral("errore di prova"); }
    void chiudi() override { aperta_ = false; }
    bool isOpen() const override { return aperta_; }
    void scrivi(const QByteArray& dati) override { scritti.append(dati); }
    QByteArray leggiTutto() override;

    // The unit sends `dati` as one chunk.
    void ricevi(const QByteArray& dati);
    void guasta(comunicazione::Guasto tipo = comunicazione::Guasto::Scollegata) {
        emit guasto(tipo);
    }

    comunicazione::EsitoApertura esitoProssimaApertura = comunicazione::EsitoApertura::Aperta;
    QList<QByteArray> scritti;
    int aperture = 0;

private:
    QString dispositivo_;
    QByteArray inArrivo_;
    bool aperta_ = false;
};
