#pragma once

// What the port numbers 1 to 6 mean on this system, and what it can say about a device the
// user may not open. One implementation per platform, chosen by the build.

#include <QString>

class QSerialPortInfo;

namespace link {

// The device that port number `numero` stands for when the user has bound no other.
QString dispositivoPredefinito(int numero);

// How the device of a listed port is written into the settings and handed to the port.
QString nomeDispositivo(const QSerialPortInfo& info);

// True when the device exists but this user lacks the rights to read and write it.
bool accessoNegato(const QString& dispositivo);

// What the user can do about a device they may not open; empty when nothing is known.
QString consiglioAccesso(const QString& dispositivo);

} // namespace link
