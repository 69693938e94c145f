#pragma once

// The installations archive from the command line: listing, history, import and export, and
// the record of a run on the unit when --archivio is given.

#include "Archivio.h"
#include "RigaDiComando.h"
#include "SchedaProgrammazione.h"
#include "Valori.h"

#include <QTextStream>

#include <optional>

namespace cli {

int elencoArchivio(const Comando& c, QTextStream& out, QTextStream& err);
int storiaArchivio(const Comando& c, QTextStream& out, QTextStream& err);
int importaArchivio(const Comando& c, QTextStream& out, QTextStream& err);
int esportaArchivio(const Comando& c, QTextStream& err);
// Removes the installation the key in c.file names (its code, UUID or a unique prefix) with all
// its records: what went on out, 0; why not on err, 1.
int eliminaDaArchivio(const Comando& c, QTextStream& out, QTextStream& err);
// The programming sheet of the record a key names (a UUID or a unique prefix); nothing, told on
// err, when the archive cannot be read or the key names no single readable record.
std::optional<rapporto::Scheda> schedaDaArchivio(const QString& chiave, QTextStream& err);
// The whole file's integrity check: 0 intact, 1 damaged (SQLite's first findings on out) or
// not readable.
int verificaArchivio(QTextStream& out, QTextStream& err);
// One sync with the shared archive set in the window, or with the connection string in
// c.file: what was sent and received on out, 0; why not on err, 1.
int sincronizzaArchivio(const Comando& c, QTextStream& out, QTextStream& err);

// The records of one run on the unit. The archive is opened, and found writable, before the
// unit is touched. The installation is the one of the programming's unit code and customer
// (the newest of several, a new one when none fits), or of the unit's code alone for a reading.
class RegistroRiga {
public:
    // False, with the reason on err, when the archive cannot take records.
    bool apri(QTextStream& err);
    bool scegliImpianto(const editor::Valori& valori, bool soloCodice, QTextStream& err);
    archivio::Archivio& archivio() { return archivio_; }
    const archivio::Destinazione& destinazione() const { return destinazione_; }
    // Tells on err whether the records went in (or wait beside the archive, and where); gives
    // `registrati`.
    bool riferisci(bool registrati, QTextStream& err) const;

private:
    archivio::Archivio archivio_;
    archivio::Destinazione destinazione_;
};

} // namespace cli
