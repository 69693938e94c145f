#pragma once

#include <QSqlError>
#include <QString>

namespace archivio {

// Why a database operation failed, in the installer's words: a locked archive, a full disk, a
// damaged file, or the database's own text when it is none of those.
QString causa(const QSqlError& errore);

// Whether the failure is the database being busy with another program.
bool bloccato(const QSqlError& errore);

// Whether SQLite found the file damaged, or no database at all.
bool danneggiato(const QSqlError& errore);

} // namespace archivio
