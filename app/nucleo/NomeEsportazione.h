#pragma once

#include <QDateTime>
#include <QString>

namespace app {

// The name a record's programming is offered under when it is exported:
// cliente_codice_AAAA-MM-GG.krl, the customer's name in plain lower-case letters and digits
// ("rossi-mario"), the unit's code, the record's day. A part that is empty is left out.
QString nomeEsportazione(const QString& cliente, const QString& codice, const QDateTime& quando);

// The path with ".krl" added when it ends otherwise.
QString conEstensioneKrl(const QString& percorso);

} // namespace app
