#pragma once

// The floor of a whole run: a bare QSerialPort client that sends the same 27 frames as the
// engine, each on the unit's "A", straight from its readyRead, and waits for each answer by
// its length. Against the simulator it takes the line time, the simulator's pauses and the
// simulator's own timer lateness, and nothing of the engine.

#include "CorsaMisurata.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace bench {

// The frames the engine sends in that operation for the full parameter set, and the length of
// the unit's answer to each.
struct Copione {
    QList<QByteArray> frame;
    QList<qsizetype> risposta;
};
Copione copioneDi(Operazione operazione);

// One run of the copione against the unit on `dispositivo`: from the first "A" to the "A"
// after the last answer.
EsitoCorsa corsaNuda(const QString& dispositivo, const Copione& copione, int massimoMs = 30000);

} // namespace bench
