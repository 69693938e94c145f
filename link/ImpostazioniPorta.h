#pragma once

// The serial port in the per-user settings store: the number 1 to 6 under "Koraline",
// "Default", "COM port", and beside it the device the user has bound to a number.

#include <QString>

namespace comunicazione {

inline constexpr int kPrimaPorta = 1;
inline constexpr int kUltimaPorta = 6;

// The stored port number; 1 when the setting is absent, empty or not a number 1 to 6.
int caricaPortaCom();
void salvaPortaCom(int numero);

// The device that port number `numero` stands for: the user's binding or the system's own.
QString dispositivoPorta(int numero);
// The device a name given for one run stands for: "COMn" (any case) means what port n means
// in the window, anything else is a device already.
QString dispositivoDaNome(const QString& nome);
// Binds `numero` to `dispositivo`; the system's own device (or an empty text) removes the
// binding, so that the number follows the system again.
void legaDispositivo(int numero, const QString& dispositivo);

// The main window's status-bar text for port `numero`.
QString testoStatoPorta(int numero);

} // namespace comunicazione
