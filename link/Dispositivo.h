#pragma once

// What the port numbers 1 to 6 mean on this system, and what it can say about a device the
// user may not open or another program holds. One implementation per platform, chosen by the
// build.

#include "Porta.h"

#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QSerialPortInfo;

namespace comunicazione {

// The device that port number `numero` stands for when the user has bound no other.
QString dispositivoPredefinito(int numero);

// How the device of a listed port is written into the settings and handed to the port.
QString nomeDispositivo(const QSerialPortInfo& info);

// The device's full path ("ttyUSB0" stands for "/dev/ttyUSB0").
QString percorsoCompleto(const QString& dispositivo);

// Whether the device exists, whether this user may use it, and its group.
InfoDispositivo infoDispositivo(const QString& percorso);

// The lock file that holds the port `dispositivo`, looked for in `cartelle` (the system's lock
// folders when empty) under every name programs give the device's lock: after the name as
// given and the device it leads to (each as the serial module writes it, and its last part as
// UUCP programs do), the stable names that lead to the same device, and its major and minor
// numbers (LCK.188.000). A lock of a running process comes first; nothing when there is none.
std::optional<BloccoPorta> bloccoPorta(const QString& dispositivo,
                                       const QStringList& cartelle = {});

// What the lock file `file` says: a process number in ASCII (UUCP, lockdev), in the old binary
// form, or the serial module's lines (number, program, host). A file that cannot be read or
// names no number counts as held: a lock nobody can judge is never taken away.
BloccoPorta leggiBlocco(const QString& file);

// The device itself that `percorso` names, links resolved (/dev/serial/by-id/... gives
// /dev/ttyUSB0): opened by that name, the port shares its lock with every program that uses
// the kernel's name. `percorso` itself when it cannot be resolved.
QString dispositivoReale(const QString& percorso);

// True when an open port's error means that another program reading the same device took the
// bytes the port was told of: the read found nothing, yet the line on `handle` still works.
// Whatever error text the system left behind does not matter.
bool letturaSottratta(QSerialPort::SerialPortError errore, qintptr handle);

// The name of `dispositivo` that survives replugging the adapter into another socket (Linux:
// its link in `cartellaStabile`, /dev/serial/by-id when empty); `dispositivo` itself when it
// has none.
QString nomeStabile(const QString& dispositivo, const QString& cartellaStabile = {});

// What QSerialPort::handle() gives: a descriptor on POSIX, a HANDLE on Windows (the class keeps
// its own name for it private).
using ManigliaPorta = decltype(std::declval<const QSerialPort&>().handle());

// Lets a pseudo-terminal open on `handle` (the simulated unit's) be opened again should this
// program end without closing it. The serial module opens every port in exclusive mode and
// leaves it on close; a program that is killed never does, and a pseudo-terminal keeps the mode
// while its other end lives, so no user could open it again. The port's lock file still keeps
// a second program away meanwhile. Real ports are left as they are.
void senzaEsclusivaSePseudoTerminale(ManigliaPorta handle);

} // namespace comunicazione
