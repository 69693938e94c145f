#include "PortaFinta.h"

link::EsitoApertura PortaFinta::apri() {
    ++aperture;
    aperta_ = esitoProssimaApertura == link::EsitoApertura::Aperta;
    return esitoProssimaApertura;
}

QByteArray PortaFinta::leggiTutto() {
    QByteArray d;
    d.swap(inArrivo_);
    return d;
}

void PortaFinta::ricevi(const QByteArray& dati) {
    inArrivo_.append(dati);
    emit datiArrivati();
}
