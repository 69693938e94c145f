#pragma once

// The serial ports the system has now, named as a user recognises them, and the trial of the
// port the user picks in the port dialog.

#include "Domande.h"

#include <QList>
#include <QString>

#include <optional>

namespace comunicazione {

class Linea;

struct PortaDiSistema {
    QString dispositivo; // the stable name where there is one, as it is stored and opened
    QString descrizione; // maker, description and serial number, to tell adapters apart
};

// Every serial port of the system, in the system's order.
QList<PortaDiSistema> porteDiSistema();

// "Maker, description, n/s NUMBER (ttyUSB0)", leaving out what the system does not know.
QString descrizionePorta(const QString& fabbricante, const QString& descrizione,
                         const QString& numeroDiSerie, const QString& nome);

// Tries `dispositivo` for port number `numero` by opening and closing it. When it opens, the
// number is stored and bound to the device's stable name, and nothing comes back; otherwise
// the message why, with the port's previous device given back and nothing stored.
std::optional<editor::Messaggio> provaPorta(Linea& porta, int numero, const QString& dispositivo);

} // namespace comunicazione
