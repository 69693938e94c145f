#pragma once

// The other programs that hold a device open: a program reading the unit's port takes the
// bytes meant for this one, and the installer needs its name to close it.

#include "Porta.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace comunicazione {

struct Detentori {
    QList<ProcessoDetentore> processi; // other processes that have the device open
    // The programs running now whose open files this user may not look at (another user's,
    // unless this one is the administrator): any of them might hold the device.
    QStringList nonEsaminati;
};

// The processes other than this one that hold `dispositivo` open, whichever name they opened it
// by (Linux: through /proc/*/fd, as fuser does). Nothing where the system tells nothing.
Detentori detentoriDi(const QString& dispositivo);

// The services known to take serial ports for themselves (ModemManager, brltty) that hold the
// device or may hold it unseen, for the advice on how to keep each off the port.
QStringList serviziSospetti(const Detentori& detentori);

// "La porta D è aperta anche da: minicom (processo 812), cat (processo 900)."; empty for none.
QString testoDetentori(const QString& dispositivo, const QList<ProcessoDetentore>& processi);
// The same for a holder that cannot be seen: a program of another user.
QString testoAltroUtente(const QString& dispositivo);

} // namespace comunicazione
