#pragma once

// Sorting the serial port's failures into what the installer is told.

#include "Domande.h"
#include "Porta.h"

#include <QSerialPort>

#include <optional>

namespace comunicazione {

// The kind of a failed open of a device the system describes as `info`.
EsitoApertura esitoApertura(QSerialPort::SerialPortError errore, const InfoDispositivo& info);

// True for the errors of an open port that mean it no longer works; the port also reports
// harmless ones (modem lines a pseudo-terminal lacks, time-outs).
bool guastoDurante(QSerialPort::SerialPortError errore);

// True for a group whose members have the administrator's power: joining it is no advice to
// give for a serial port.
bool gruppoAmministrativo(const QString& gruppo);

// The message of the port dialog's trial (and of the command line) for a failed open; nothing
// for a successful one.
std::optional<editor::Messaggio> messaggioApertura(const DiagnosiApertura& diagnosi);

} // namespace comunicazione
