#pragma once

// The installations archive from the command line: listing, history, import and export, and
// the record of a run on the unit when --archivio is given.

#include "Archivio.h"
#include "RigaDiComando.h"
#include "Valori.h"

#include <QTextStream>

#include <optional>

namespace cli {

int elencoArchivio(const Comando& c, QTextStream& out, QTextStream& err);
int storiaArchivio(const Comando& c, QTextStream& out, QTextStream& err);
int importaArchivio(const Comando& c, QTextStream& out, QTextStream& err);
int esportaArchivio(const Comando& c, QTextStream& err);
// The whole file's integrity check: 0 intact, 1 damaged (SQLite's first findings on out) or
// not readable.
int verificaArchivio(QTextStream& out, QTextStream& err);

// The records of one run on the unit. The archive is opened, and found writable, before the
// unit is touched. The installation is the one of the programming's unit code and customer
// (the newest of several, a new one when none fits), or of the unit's code alone for a reading.
class RegistroRiga {
public:
    // False, with the reason on err, when the archive cannot take records.
    bool apri(QTextStream& err);
    bool scegliImpianto(const editor::Valori& valori, bool soloCodice, QTextStream& err);
    archivio::Archivio& archivio() { return archivio_; }
    const QUuid& impianto() const { return impianto_; }
    // The new installation chosen, written with the run's first record; empty otherwise.
    const std::optional<archivio::Impianto>& nuovo() const { return nuovo_; }
    // Tells on err whether the records went in; gives `registrati`.
    bool riferisci(bool registrati, QTextStream& err) const;

private:
    archivio::Archivio archivio_;
    QUuid impianto_;
    std::optional<archivio::Impianto> nuovo_;
};

} // namespace cli
