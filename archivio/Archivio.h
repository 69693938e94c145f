#pragma once

// The installations archive in a SQLite file: open it (checked, brought up to date, or kept
// read-only when it cannot be trusted), add installations and records, search and read them.
// One object is one connection and belongs to the thread that made it.

#include "ControlloIntegrita.h"
#include "Tipi.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace archivio {

enum class Stato { Chiuso, Scrittura, SolaLettura };

// Where a run's records go: an installation of the archive, or `nuovo`, an installation not yet
// written, which goes in with the first record.
struct Destinazione {
    Destinazione(const QUuid& id = QUuid()) : impianto(id) {} // NOLINT: an installation's id
    explicit Destinazione(const Impianto& i) : impianto(i.id), nuovo(i) {}
    QUuid impianto;
    std::optional<Impianto> nuovo;
};

// Where the archive takes the present time from (UTC): the system's clock, or a test's.
using Orologio = std::function<QDateTime()>;

class Archivio {
public:
    Archivio();
    ~Archivio();
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;

    // Opens the database at `percorso`, creating it and its folder when missing. A damaged file
    // or one of a newer program is opened read-only, a file that is no database not at all;
    // avviso() then tells why, naming the file. An older one is copied aside, then brought up
    // to date. With the check in the background (controlloInSottofondo()), a file not found
    // intact before in this state opens for reading at once and its first write waits for the
    // check; should it fail, the archive becomes read-only as above.
    Stato apri(const QString& percorso);
    // A further connection, for reading only, to an archive that another one has opened (and
    // checked) in this program.
    Stato apriInLettura(const QString& percorso);
    void chiudi();
    Stato stato() const { return stato_; }
    // Whether the background check of the file is still awaited; once it has ended, its outcome
    // is taken (stato() and avviso() then tell it). Never waits.
    bool inControllo();
    const QString& percorso() const { return percorso_; }
    const QString& avviso() const { return avviso_; }
    // Why the last operation failed, in the installer's words; empty when it went through.
    const QString& errore() const { return errore_; }
    // Where the copy made before the last schema update went; empty when there was none.
    const QString& copiaPrimaDellAggiornamento() const { return copiaAggiornamento_; }

    // A new installation; nothing when it cannot be written (errore() tells why).
    std::optional<Impianto> creaImpianto(const DatiCliente& cliente, const QString& codice,
                                         const QString& etichetta = QString());
    // Appends the record in one transaction: an empty id, time or author are given here, and
    // the differences from the installation's record before it are worked out. A time given
    // here is the clock's, but always at least 1 ms after the newest record this archive has
    // written and the newest of the installation's records it holds, so the records written
    // here keep their order on every laptop. A time given that a record of the installation
    // already has moves on by 1 ms, until it is free. A record that is no programming record,
    // or an image of the wrong size, is refused. With `nuovo` the record goes into that
    // installation, written in the same transaction unless it is there already: an
    // installation never stays without its first record. A record whose id the archive holds
    // already is not written again.
    bool aggiungi(Registrazione& r, const std::optional<Impianto>& nuovo = std::nullopt);
    // The installation's card edited: a record of kind Scheda, its programming the newest
    // record's with the customer's data of page 0 replaced and, when the label changes, that
    // change among its differences. Nothing is written when nothing changes.
    bool aggiornaScheda(const QUuid& impianto, const DatiCliente& cliente,
                        const QString& etichetta);
    // The records of `da` become records of `in`, through a record of kind Unione in `in`:
    // `da` is no longer listed, its history is part of that of `in`, here and, once synced,
    // on every laptop.
    bool unisciImpianti(const QUuid& da, const QUuid& in);
    // The record becomes one of `in`, through a record of kind Spostamento there.
    bool spostaRegistrazione(const QUuid& registrazione, const QUuid& in);
    // The same, for a record of a run that touched the unit: one the archive refuses (locked
    // past the wait, disk full, read-only) is kept beside it and written at its next opening;
    // errore() then says so and where (RegistrazioniInAttesa.h).
    bool aggiungiOConserva(Registrazione& r, const Destinazione& dove);
    // Whether a record of this opening was kept waiting so.
    bool conRegistrazioniInAttesa() const { return inAttesa_; }
    // What errore() tells, when a later step should not hide an earlier one's failure.
    void setErrore(const QString& errore) { errore_ = errore; }
    // A file's record into the installation of its customer and code (the newest of several;
    // a new one, written with it, when none fits), unless that installation holds a record of
    // the same kind and bytes: one write transaction, so that imports at once never make two
    // installations, or two records, of one file.
    enum class Importato { Registrato, GiaPresente, Fallito };
    Importato importa(Registrazione& r, const DatiCliente& cliente, const QString& codice);
    // Removes the installation with all its records, here at once and, once a sync has told the
    // team's server, for the whole team.
    bool eliminaImpianto(const QUuid& id);

    // The installations whose searchable text holds `testo` (accents and case aside), newest
    // activity first; every installation for an empty text. At most `limite` of them.
    QList<Impianto> cerca(const QString& testo, int limite = 500) const;
    std::optional<Impianto> impianto(const QUuid& id) const;
    // The installation's records, newest first, without their record and image bytes. Records
    // of one time (from different laptops) follow their ids, so every copy of the archive
    // lists them in one order.
    QList<Registrazione> storia(const QUuid& impianto) const;
    std::optional<Registrazione> registrazione(const QUuid& id) const;
    // The installations a command-line key names: the unit's code, a UUID, or a UUID's prefix.
    QList<Impianto> risolviImpianto(const QString& chiave) const;
    // The records a key names: a UUID or a UUID's prefix.
    QList<QUuid> risolviRegistrazione(const QString& chiave) const;
    // The installations with this unit's code as stored (no code is an empty one), newest
    // activity first.
    QList<Impianto> conCodice(const QString& codice) const;
    // The installations with this unit's code and this customer's name (accents and case aside).
    QList<Impianto> adatti(const QString& codice, const QString& nome) const;
    // The installation of customer `nome` (accents and case aside; any unit code: a copy holds
    // the code the unit had before) that holds a backup copy with this memory image (when
    // given) or with exactly these record bytes.
    std::optional<QUuid> impiantoDellaCopia(const QString& nome, const QByteArray& record,
                                            const QByteArray& immagine = QByteArray()) const;
    // Whether the installation already holds a record of this kind with exactly these bytes.
    bool contiene(const QUuid& impianto, Tipo tipo, const QByteArray& record) const;
    int numeroImpianti() const;
    // The clock for the times given here; the system's by default.
    void impostaOrologio(Orologio orologio) { orologio_ = std::move(orologio); }
    int numeroRegistrazioni() const;

    // The connection, for the synchronisation with a server. Its write transactions start with
    // iniziaScrittura() or inScrittura() (Transazione.h), as this class's own do.
    QSqlDatabase& db();

private:
    Stato apriConnessione(bool solaLettura);
    bool preparaScrittura(int versione);
    Stato soloLettura(const QString& motivo);
    Stato dopoControllo(const EsitoControllo& e);
    void prendiDanno();
    bool fallito(const QSqlError& e) const;
    bool letto(QSqlQuery& q, const QString& sql = QString()) const;
    bool scrivibile();
    bool valida(Registrazione& r);
    bool inserisciImpianto(const Impianto& i, QSqlError& e);
    bool inserisciRegistrazione(Registrazione& r, const QList<Variazione>& oltre, QSqlError& e);
    bool oraNuova(Registrazione& r, QSqlError& e);
    bool aggiungi(Registrazione& r, const std::optional<Impianto>& nuovo,
                  const QList<Variazione>& oltre);
    bool oraLibera(Registrazione& r, QSqlError& e);
    bool aggiungiRiferimento(const QUuid& in, Tipo tipo, const Variazione& cosa);

    QString nome_;
    QSqlDatabase db_;
    // Damage any operation meets makes the archive read-only, reads included.
    mutable Stato stato_ = Stato::Chiuso;
    bool controlloInAttesa_ = false;
    QString percorso_;
    mutable QString avviso_;
    QString copiaAggiornamento_;
    mutable QString errore_;
    bool inAttesa_ = false;
    Orologio orologio_ = &QDateTime::currentDateTimeUtc;
};

// An installation not yet written: aggiungi() writes it with its first record.
Impianto nuovoImpianto(const DatiCliente& cliente, const QString& codice,
                       const QString& etichetta = QString());

// The archive's file in the program's data folder.
QString percorsoPredefinito();
// The account of whoever runs the program, the author of a record until a server signs it.
QString autoreLocale();

// Times as the archive stores them: UTC, ISO 8601 with milliseconds, so they sort as text.
QString testoOra(const QDateTime& t);
QDateTime oraDaTesto(const QString& s);

} // namespace archivio
