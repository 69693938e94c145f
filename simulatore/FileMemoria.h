#pragma once

// The simulated unit's memory as a file of its Periferica::kDimensioneMemoria bytes, so that a
// run can be checked after it, or a unit started with a programming already in it.

#include <QByteArray>
#include <QString>

namespace simulatore {

// On failure the memory is left as it was and `errore` says why, in the user's words.
bool caricaMemoria(const QString& percorso, QByteArray& memoria, QString& errore);
bool salvaMemoria(const QString& percorso, const QByteArray& memoria, QString& errore);

} // namespace simulatore
