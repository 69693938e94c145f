#pragma once

// The messages a transfer run ends with when it fails.

#include "Detentori.h"
#include "Domande.h"

#include <QStringList>

namespace comunicazione {

editor::Messaggio messaggioPortaInaccessibile();
// With one more line for each service named in `servizi` (see serviziSospetti) that says how to
// keep it off the port.
editor::Messaggio messaggioNessunaPeriferica(const QStringList& servizi = {});
// Another program reading `dispositivo` takes its bytes: a line names the processes of
// `detentori` that hold it, and the services among them get their advice too.
editor::Messaggio messaggioAltroLettore(const QString& dispositivo,
                                        const Detentori& detentori = {});
editor::Messaggio messaggioErrorePeriferica();
// The line added to the message of a programming cut short after block `ultimo` (1..26).
QString testoProgrammazioneParziale(int ultimo);

} // namespace comunicazione
