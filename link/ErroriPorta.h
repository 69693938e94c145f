#pragma once

// Sorting the serial port's failures into what the installer is told.

#include "Domande.h"
#include "Porta.h"

#include <QSerialPort>

#include <optional>

namespace link {

// The kind of a failed open of `dispositivo`.
EsitoApertura esitoApertura(QSerialPort::SerialPortError errore, const QString& dispositivo);

// True for the errors of an open port that mean it no longer works; the port also reports
// harmless ones (modem lines a pseudo-terminal lacks, time-outs).
bool guastoDurante(QSerialPort::SerialPortError errore);

// The message of the port dialog's trial for a failed open; nothing for a successful one.
// `dettaglio` is the system's description of the failure.
std::optional<editor::Messaggio> messaggioApertura(EsitoApertura esito, const QString& dispositivo,
                                                   const QString& dettaglio);

} // namespace link
