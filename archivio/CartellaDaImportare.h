#pragma once

// What a folder to import holds: its programming files, and every entry it must leave out
// (not a regular file, a link that leads nowhere or round in a loop, a folder it cannot read,
// a name the system's encoding cannot hold), so that the import can name each.

#include <QList>
#include <QString>
#include <QStringList>

namespace archivio {

struct VoceSaltata {
    QString nome;   // the path as --mostra escapes texts; bytes no encoding holds as \xHH
    QString motivo; // why, in the installer's words
};

struct CartellaDaImportare {
    QStringList file; // every ".krl" below, in name order
    QList<VoceSaltata> saltate;
};

// Links to folders are not followed; files and folders whose names begin with a dot count.
CartellaDaImportare fileDaImportare(const QString& cartella);

} // namespace archivio
