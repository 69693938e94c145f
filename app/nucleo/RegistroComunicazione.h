#pragma once

// "Registra la comunicazione": while it is ticked (a stored setting), every run and every live
// test writes the line's trace into a file of its own in the folder "registri" under the
// program's data folder.

#include <QDateTime>
#include <QString>

namespace app {

bool registraComunicazione();
void setRegistraComunicazione(bool registra);

QString cartellaRegistri();

// The file of a run of `operazione` ("programmazione", "lettura", "test") begun at `quando`:
// AAAA-MM-GG_hh-mm-ss_programmazione.txt, never one that is there already. Empty, with
// `errore`, when the folder cannot be made.
QString nuovoRegistro(const QString& operazione, const QDateTime& quando, QString* errore);

} // namespace app
