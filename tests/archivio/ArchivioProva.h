#pragma once

// Small programmings and records for the archive's tests.

#include "Archivio.h"

#include <QByteArray>
#include <QString>

namespace prova {

// The record of a programming with this customer and unit code; `squilli` varies a device
// parameter so that two records differ in it.
QByteArray recordDi(const QString& nome, const QString& codice, const QString& squilli = "15",
                    const QString& localita = QString());

archivio::DatiCliente cliente(const QString& nome);

archivio::Registrazione registrazione(const QUuid& impianto, const QByteArray& record,
                                      archivio::Tipo tipo = archivio::Tipo::Programmazione);

QByteArray contenutoDi(const QString& percorso);
bool scriviFile(const QString& percorso, const QByteArray& byte);

} // namespace prova
