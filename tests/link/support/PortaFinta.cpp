/*
 * Holds incoming bytes until leggiTutto takes them all.
 */
#include "PortaFinta.h"

comunicazione::EsitoApertura PortaFinta::apri() {
    ++aperture;
    // A failed opening leaves the port closed.
    aperta_ = esitoProssimaApertura == comunicazione::EsitoApertura::Aperta;
    return esitoProssimaApertura;
}

QByteArray PortaFinta::leggiTutto() {
    QByteArray d;
    d.swap(inArrivo_);
    return d;
}

void PortaFinta::ricevi(const QByteArray& dati) {
    // Stored before the signal, so a slot can read them at once.
    inArrivo_.append(dati);
    emit datiArrivati();
}
