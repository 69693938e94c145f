#include "Schema.h"

#include "DimensioniServer.h"
#include "TabellaBlocchi.h"
#include "Tracciato.h"
#include "Transazione.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace archivio {

// The server's tables hold what this program reads and writes.
static_assert(kRecordSulServer == files::kLunghezzaRecord,
              "postgresql/archivio.sql: length(record) differs from the program's record");
static_assert(kImmagineSulServer == image::kDimensioneImmagine,
              "postgresql/archivio.sql: length(immagine) differs from the program's image");

namespace {

// Step n brings version n-1 to version n. Never change a step once it has shipped: add one.
const QStringList& passo(int versione) {
    static const QStringList kPassi[kVersioneSchema] = {
        // 1: installations and their append-only records.
        {
            QStringLiteral("CREATE TABLE impianti ("
                           " id TEXT PRIMARY KEY NOT NULL,"
                           " codice TEXT NOT NULL,"
                           " nome TEXT NOT NULL, titolo TEXT NOT NULL, indirizzo TEXT NOT NULL,"
                           " localita TEXT NOT NULL, cap TEXT NOT NULL, telefono1 TEXT NOT NULL,"
                           " telefono2 TEXT NOT NULL, fax TEXT NOT NULL, email TEXT NOT NULL,"
                           " note TEXT NOT NULL,"
                           " etichetta TEXT NOT NULL,"
                           " creato TEXT NOT NULL,"
                           " attivita TEXT NOT NULL,"
                           " ricerca TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX impianti_attivita ON impianti (attivita DESC)"),
            QStringLiteral("CREATE INDEX impianti_codice ON impianti (codice)"),
            QStringLiteral("CREATE TABLE registrazioni ("
                           " id TEXT PRIMARY KEY NOT NULL,"
                           " impianto TEXT NOT NULL REFERENCES impianti (id) ON DELETE CASCADE,"
                           " quando TEXT NOT NULL,"
                           " autore TEXT NOT NULL,"
                           " tipo INTEGER NOT NULL CHECK (tipo BETWEEN 1 AND 6),"
                           " esito INTEGER NOT NULL CHECK (esito BETWEEN 1 AND 3),"
                           " record BLOB NOT NULL CHECK (length(record) = %1),"
                           " immagine BLOB CHECK (immagine IS NULL OR length(immagine) = %2),"
                           " differenze TEXT NOT NULL)")
                .arg(files::kLunghezzaRecord)
                .arg(image::kDimensioneImmagine),
            QStringLiteral(
                "CREATE INDEX registrazioni_impianto ON registrazioni (impianto, quando)"),
            // Records are never changed; only removing their installation removes them.
            QStringLiteral("CREATE TRIGGER registrazioni_immutabili BEFORE UPDATE ON registrazioni"
                           " BEGIN SELECT RAISE(ABORT, 'registrazione immutabile'); END"),
            // The newest record's time; an installation's first record gives its time even when
            // it is older than the installation (a file taken in from an earlier year).
            QStringLiteral("CREATE TRIGGER registrazioni_attivita AFTER INSERT ON registrazioni"
                           " BEGIN UPDATE impianti SET attivita = NEW.quando"
                           " WHERE id = NEW.impianto"
                           " AND (attivita < NEW.quando OR attivita = creato); END"),
        },
        // 2: what the shared archive on a server already holds.
        {
            // A record's presence here means the server has it, signed by `autore`.
            QStringLiteral("CREATE TABLE registrazioni_inviate ("
                           " registrazione TEXT PRIMARY KEY NOT NULL"
                           "  REFERENCES registrazioni (id) ON DELETE CASCADE,"
                           " autore TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE impianti_inviati ("
                           " impianto TEXT PRIMARY KEY NOT NULL"
                           "  REFERENCES impianti (id) ON DELETE CASCADE)"),
            // How far the fetching from the server has gone, per table.
            QStringLiteral("CREATE TABLE sincronizzazione ("
                           " tabella TEXT PRIMARY KEY NOT NULL, ultimo INTEGER NOT NULL)"),
        },
        // 3: installations removed here, until the team's server has heard of it.
        {
            QStringLiteral("CREATE TABLE eliminazioni_da_inviare ("
                           " impianto TEXT PRIMARY KEY NOT NULL, quando TEXT NOT NULL)"),
        },
        // 4: a search reads the searchable text in the order it shows, from the index alone:
        // a text found nowhere scans one small index instead of looking up every installation.
        {
            QStringLiteral(
                "CREATE INDEX impianti_ricerca ON impianti (attivita DESC, id, ricerca)"),
            QStringLiteral("DROP INDEX impianti_attivita"),
        },
        // 5: the time of the newest record written here, so that the next one comes after it
        // whatever the machine's clock does; an older archive starts from its newest record.
        {
            QStringLiteral("CREATE TABLE orologio ("
                           " chiave INTEGER PRIMARY KEY NOT NULL CHECK (chiave = 1),"
                           " ultima TEXT NOT NULL)"),
            QStringLiteral("INSERT INTO orologio (chiave, ultima)"
                           " SELECT 1, COALESCE(max(quando), '') FROM registrazioni"),
        },
        // 6: the server's rows are fetched in their one order of arrival, up to one mark; an
        // installation removed here is kept in a list, so that only its rows are left out.
        {
            QStringLiteral("CREATE TABLE impianti_eliminati ("
                           " impianto TEXT PRIMARY KEY NOT NULL)"),
            QStringLiteral("INSERT INTO impianti_eliminati SELECT impianto "
                           "FROM eliminazioni_da_inviare"),
            // From the lowest of the old marks: fetching a row again adds nothing.
            QStringLiteral("INSERT INTO sincronizzazione (tabella, ultimo) SELECT 'arrivo', "
                           "min(coalesce((SELECT ultimo FROM sincronizzazione WHERE tabella = "
                           "'eliminazioni'), 0), coalesce((SELECT ultimo FROM sincronizzazione "
                           "WHERE tabella = 'impianti'), 0), coalesce((SELECT ultimo FROM "
                           "sincronizzazione WHERE tabella = 'registrazioni'), 0))"),
            QStringLiteral("DELETE FROM sincronizzazione WHERE tabella <> 'arrivo'"),
        },
        // 7: when the whole file's integrity check last found it intact, so that the check
        // runs at most once a day, whichever program or laptop opens the file.
        {
            QStringLiteral("CREATE TABLE controllo_integrita ("
                           " chiave INTEGER PRIMARY KEY NOT NULL CHECK (chiave = 1),"
                           " superato TEXT NOT NULL)"),
        },
        // 8: the records that edit an installation's card, join two installations or move a
        // record between them. Loosening a CHECK constraint changes no stored row, so the
        // table's definition is rewritten in place (a copy of the table would take minutes on
        // a company's archive); the new tables change the schema's cookie, so every other
        // connection reads the new definition.
        {
            QStringLiteral("PRAGMA writable_schema = ON"),
            QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, "
                           "'CHECK (tipo BETWEEN 1 AND 6)', 'CHECK (tipo BETWEEN 1 AND 9)') "
                           "WHERE type = 'table' AND name = 'registrazioni'"),
            QStringLiteral("PRAGMA writable_schema = RESET"),
            // The installation each joined one went into.
            QStringLiteral("CREATE TABLE unioni ("
                           " assorbito TEXT PRIMARY KEY NOT NULL, impianto TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX unioni_impianto ON unioni (impianto)"),
            // The installation each moved record went into, by its newest move.
            QStringLiteral("CREATE TABLE spostamenti ("
                           " registrazione TEXT PRIMARY KEY NOT NULL, impianto TEXT NOT NULL,"
                           " quando TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX spostamenti_impianto ON spostamenti (impianto)"),
            // The few records of these kinds, found without reading the others.
            QStringLiteral("CREATE INDEX registrazioni_tipo ON registrazioni (tipo, quando, id) "
                           "WHERE tipo >= 7"),
            // The search folds "ß" into "ss" as well: the searchable texts kept follow.
            QStringLiteral("UPDATE impianti SET ricerca = replace(ricerca, '\u00df', 'ss') "
                           "WHERE instr(ricerca, '\u00df') > 0"),
        },
        // 9: how a run cut short left the unit: the last block written and why it stopped
        // (NULL for a run that was not cut short, and for every older record).
        {
            QStringLiteral("ALTER TABLE registrazioni ADD COLUMN interruzione TEXT"),
        },
        // 10: the records the team's server lacks, in a queue of their own: a sync with nothing
        // to send reads an empty table instead of looking up every record.
        {
            QStringLiteral("CREATE TABLE registrazioni_da_inviare ("
                           " registrazione TEXT PRIMARY KEY NOT NULL"
                           "  REFERENCES registrazioni (id) ON DELETE CASCADE,"
                           " quando TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX registrazioni_da_inviare_ordine"
                           " ON registrazioni_da_inviare (quando, registrazione)"),
            QStringLiteral("INSERT INTO registrazioni_da_inviare SELECT id, quando"
                           " FROM registrazioni r WHERE NOT EXISTS (SELECT 1"
                           " FROM registrazioni_inviate s WHERE s.registrazione = r.id)"),
            QStringLiteral("CREATE TRIGGER registrazioni_in_coda AFTER INSERT ON registrazioni"
                           " BEGIN INSERT OR IGNORE INTO registrazioni_da_inviare"
                           " VALUES (NEW.id, NEW.quando); END"),
            QStringLiteral("CREATE TRIGGER registrazioni_fuori_coda"
                           " AFTER INSERT ON registrazioni_inviate"
                           " BEGIN DELETE FROM registrazioni_da_inviare"
                           " WHERE registrazione = NEW.registrazione; END"),
        },
    };
    return kPassi[versione - 1];
}

bool esegui(QSqlDatabase& db, const QString& sql, QSqlError& errore) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    errore = q.lastError();
    return false;
}

// Another program may have taken the file up to date meanwhile: a step runs only on the
// version it was made for.
bool eseguiPasso(QSqlDatabase& db, int versione, QSqlError& errore) {
    return inScrittura(
        db,
        [&db, versione](QSqlError& e) {
            if (versioneSchema(db) >= versione)
                return true;
            for (const QString& sql : passo(versione))
                if (!esegui(db, sql, e))
                    return false;
            // The version is a number of ours, never outside input.
            return esegui(db, QStringLiteral("PRAGMA user_version = %1").arg(versione), e);
        },
        errore);
}

} // namespace

int versioneSchema(QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool aggiornaSchema(QSqlDatabase& db, int da, int fino, QSqlError& errore) {
    for (int v = da + 1; v <= fino && v <= kVersioneSchema; ++v)
        if (!eseguiPasso(db, v, errore))
            return false;
    return true;
}

} // namespace archivio
