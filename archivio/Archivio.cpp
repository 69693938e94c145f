#include "Archivio.h"

#include "AvvisoScrittura.h"
#include "CampiCliente.h"
#include "CartellaDati.h"
#include "Confronto.h"
#include "DatiProgrammazione.h"
#include "ErroriArchivio.h"
#include "Lettura.h"
#include "NomiUmani.h"
#include "RegistrazioniInAttesa.h"
#include "Ricerca.h"
#include "Scheda.h"
#include "Schema.h"
#include "TabellaBlocchi.h"
#include "TestoAmmesso.h"
#include "Tracciato.h"
#include "Transazione.h"
#include "Unioni.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QVariant>

namespace archivio {

namespace {

QString colonneImpianto() {
    return QStringLiteral("id, codice, %1, etichetta, creato, attivita").arg(colonneCliente());
}

Impianto impiantoDa(const QSqlQuery& q) {
    // One copy of the row, so that each column is found by its name without asking SQLite again.
    const QSqlRecord riga = q.record();
    Impianto i;
    i.id = QUuid::fromString(riga.value(QStringLiteral("id")).toString());
    i.codice = riga.value(QStringLiteral("codice")).toString();
    i.cliente = clienteDellaRiga(riga);
    i.etichetta = riga.value(QStringLiteral("etichetta")).toString();
    i.creato = oraDaTesto(riga.value(QStringLiteral("creato")).toString());
    i.attivita = oraDaTesto(riga.value(QStringLiteral("attivita")).toString());
    return i;
}

QString differenzeInTesto(const QList<Variazione>& differenze) {
    QJsonArray a;
    for (const Variazione& v : differenze) {
        QJsonObject o{{QStringLiteral("nome"), v.nome},
                      {QStringLiteral("prima"), v.prima},
                      {QStringLiteral("dopo"), v.dopo}};
        if (!v.riferimento.isEmpty())
            o.insert(QStringLiteral("rif"), v.riferimento);
        a.append(o);
    }
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QList<Variazione> differenzeDaTesto(const QString& testo) {
    QList<Variazione> r;
    const QJsonArray a = QJsonDocument::fromJson(testo.toUtf8()).array();
    for (const auto& v : a) {
        const QJsonObject o = v.toObject();
        r.append({o.value(QStringLiteral("nome")).toString(),
                  o.value(QStringLiteral("prima")).toString(),
                  o.value(QStringLiteral("dopo")).toString(),
                  o.value(QStringLiteral("rif")).toString()});
    }
    return r;
}

// Decodes both records and compares their values, the older as A and the newer as B, so valoreA
// becomes `prima`. If either cannot be decoded the list is empty, the same answer as for two equal
// records.
QList<Variazione> variazioni(const QByteArray& prima, const QByteArray& dopo) {
    editor::DatiProgrammazione a;
    editor::DatiProgrammazione b;
    if (files::leggiRecord(a, prima) != files::Esito::Ok ||
        files::leggiRecord(b, dopo) != files::Esito::Ok)
        return {};
    QList<Variazione> r;
    for (const editor::Differenza& d : editor::confronta(a.valori(), b.valori()))
        r.append({d.nome, d.valoreA, d.valoreB});
    return r;
}

// An installation that another took in is shown as part of that one only (while that one is
// there: removing it shows the other again).
constexpr const char* kNonUnito = "NOT EXISTS (SELECT 1 FROM unioni u JOIN impianti t ON "
                                  "t.id = u.impianto WHERE u.assorbito = impianti.id)";

constexpr const char* kColonneRegistrazione =
    "r.id, r.impianto, r.quando, COALESCE(s.autore, r.autore), r.tipo, r.esito, r.differenze, "
    "r.immagine IS NOT NULL, r.interruzione, r.autore";

Registrazione registrazioneDa(const QSqlQuery& q) {
    Registrazione r;
    r.id = QUuid::fromString(q.value(0).toString());
    r.impianto = QUuid::fromString(q.value(1).toString());
    r.quando = oraDaTesto(q.value(2).toString());
    r.autore = q.value(3).toString();
    r.tipo = Tipo(q.value(4).toInt());
    r.esito = Esito(q.value(5).toInt());
    r.differenze = differenzeDaTesto(q.value(6).toString());
    r.conImmagine = q.value(7).toBool();
    r.interruzione = q.value(8).toString();
    r.tecnico = q.value(9).toString();
    return r;
}

// A text as the archive stores it: an empty one, never NULL, which equals nothing in SQL.
QString comeSalvato(const QString& testo) {
    return testo.isNull() ? QString(QLatin1String("")) : testo;
}

// The form in which ids are stored and compared. SQLite compares them as text, so an id bound with
// its braces would match no row.
QString senzaGraffe(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

// An installation as a join or a move names it: customer, unit, label.
QString descrizione(const Impianto& i) {
    QStringList parti;
    if (!i.cliente.nome.isEmpty())
        parti << i.cliente.nome;
    if (!i.codice.isEmpty())
        parti << QStringLiteral("periferica %1").arg(i.codice);
    if (!i.etichetta.isEmpty())
        parti << i.etichetta;
    return parti.join(QStringLiteral(", "));
}

// A key's UUID prefix as the archive stores UUIDs: small hexadecimal digits and dashes only,
// so a key can never be taken for a pattern.
QString prefissoUuid(const QString& chiave) {
    // " 3F2A " becomes "3f2a", while "12g4" gives the empty text because of the g. A UUID written
    // in braces is refused too.
    QString k = chiave.trimmed().toLower();
    // Callers take the empty text as "no prefix" and stop there; used in a query, it would be the
    // beginning of every id.
    if (k.isEmpty())
        return QString();
    for (const QChar c : k)
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')) &&
            c != QLatin1Char('-'))
            return QString();
    return k;
}

} // namespace

// Converts to UTC before formatting, so texts from computers in different time zones sort in true
// order: 10:30:00.250 at two hours ahead of UTC is stored as 08:30:00.250Z.
QString testoOra(const QDateTime& t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// Text that does not parse gives an invalid time rather than an error.
QDateTime oraDaTesto(const QString& s) {
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    t.setTimeSpec(Qt::UTC);
    return t;
}

QString percorsoPredefinito() {
    return QDir(impostazioni::cartellaDati()).filePath(QStringLiteral("archivio.sqlite"));
}

QString autoreLocale() {
    for (const char* nome : {"USER", "USERNAME", "LOGNAME"}) {
        QString u = qEnvironmentVariable(nome);
        if (!u.isEmpty())
            return u;
    }
    // No account in the environment (a service, a stripped one): the computer stands for it.
    const QString computer = QSysInfo::machineHostName();
    return computer.isEmpty() ? QStringLiteral("questo computer")
                              : QStringLiteral("utente di %1").arg(computer);
}

// Qt keeps connections by name for the whole process, and adding one under a name in use replaces
// the old one. The random part lets several objects, such as a writer and a reader on the same
// file, live side by side.
Archivio::Archivio() : nome_(QStringLiteral("archivio-") + QUuid::createUuid().toString()) {}

Archivio::~Archivio() {
    chiudi();
}

void Archivio::chiudi() {
    controlloInAttesa_ = false;
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome_);
    }
    stato_ = Stato::Chiuso;
}

QSqlDatabase& Archivio::db() {
    return db_;
}

Stato Archivio::apriConnessione(bool solaLettura) {
    chiudi();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
    db_.setDatabaseName(percorso_);
    db_.setConnectOptions(opzioniConnessione(solaLettura));
    if (!db_.open()) {
        avviso_ = QStringLiteral("L'archivio %1 non si può aprire: %2.")
                      .arg(QDir::toNativeSeparators(percorso_), causa(db_.lastError()));
        chiudi();
        return Stato::Chiuso;
    }
    QSqlQuery q(db_);
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    stato_ = solaLettura ? Stato::SolaLettura : Stato::Scrittura;
    return stato_;
}

// Gives up the write connection and reopens the file read-only. The notice is set first, so that
// if the reopening fails too, the reason written by apriConnessione() takes its place.
Stato Archivio::soloLettura(const QString& motivo) {
    avviso_ = QStringLiteral("L'archivio %1 %2: è aperto in sola lettura e non viene modificato.")
                  .arg(QDir::toNativeSeparators(percorso_), motivo);
    return apriConnessione(true) == Stato::Chiuso ? Stato::Chiuso : Stato::SolaLettura;
}

Stato Archivio::apri(const QString& percorso) {
    percorso_ = QFileInfo(percorso).absoluteFilePath();
    avviso_.clear();
    copiaAggiornamento_.clear();
    inAttesa_ = false;
    const QFileInfo info(percorso_);
    if (info.exists() && !info.isFile()) {
        avviso_ = QStringLiteral("L'archivio %1 non è un file: non viene aperto.")
                      .arg(QDir::toNativeSeparators(percorso_));
        return stato_;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        avviso_ = QStringLiteral("La cartella dell'archivio %1 non si può creare.")
                      .arg(QDir::toNativeSeparators(info.absolutePath()));
        return stato_;
    }
    if (apriConnessione(false) == Stato::Chiuso)
        return stato_;
    const int versione = versioneSchema(db_);
    // A file SQLite cannot read is checked at once, to tell why.
    if (versione < 0)
        return dopoControllo(controllaIntegrita(percorso_));
    if (versione > kVersioneSchema)
        return soloLettura(QStringLiteral("è di una versione più recente del programma"));
    const EsitoControllo noto = esitoNoto(percorso_);
    if (noto.stato == EsitoControllo::Stato::Danneggiato ||
        noto.stato == EsitoControllo::Stato::Illeggibile)
        return dopoControllo(noto);
    EsitoControllo intatto;
    intatto.stato = EsitoControllo::Stato::Superato;
    // An older file is checked before its schema changes; a new one holds nothing to check.
    if (versione < kVersioneSchema)
        return dopoControllo(versione == 0 ? intatto : controllaIntegrita(percorso_));
    // The whole file's check reads seconds on a company's archive: beside the window, once a
    // day; the command line only when asked (--archivio-verifica). Meanwhile reads and writes
    // go on, and damage any of them meets makes the archive read-only at once.
    if (controlloInSottofondo()) {
        if (noto.stato != EsitoControllo::Stato::InCorso &&
            controlloDovuto(db_, QDateTime::currentDateTimeUtc()))
            avviaControllo(percorso_);
        controlloInAttesa_ = esitoNoto(percorso_).stato == EsitoControllo::Stato::InCorso;
    }
    return dopoControllo(intatto);
}

// Runs no check and touches no schema. A read-only connection cannot create the file, so a missing
// one is reported here in plain words.
Stato Archivio::apriInLettura(const QString& percorso) {
    percorso_ = QFileInfo(percorso).absoluteFilePath();
    avviso_.clear();
    if (!QFileInfo(percorso_).isFile()) {
        avviso_ =
            QStringLiteral("L'archivio %1 non c'è più.").arg(QDir::toNativeSeparators(percorso_));
        return stato_;
    }
    return apriConnessione(true);
}

// A check that ended before the opening took note of it is taken here too.
bool Archivio::inControllo() {
    if (controlloInAttesa_) {
        if (esitoNoto(percorso_).stato == EsitoControllo::Stato::InCorso)
            return true;
        controlloInAttesa_ = false;
    }
    prendiDanno();
    return false;
}

// Damage this process met on the file, through any connection: read-only from now on.
void Archivio::prendiDanno() {
    if (stato_ == Stato::Chiuso)
        return;
    const EsitoControllo e = esitoNoto(percorso_);
    if (e.stato == EsitoControllo::Stato::Danneggiato ||
        e.stato == EsitoControllo::Stato::Illeggibile)
        dopoControllo(e);
}

Stato Archivio::dopoControllo(const EsitoControllo& e) {
    if (e.stato == EsitoControllo::Stato::Illeggibile) {
        avviso_ = QStringLiteral("L'archivio %1 non si può leggere (%2): non viene aperto né "
                                 "modificato.")
                      .arg(QDir::toNativeSeparators(percorso_), e.causa);
        chiudi();
        return stato_;
    }
    if (e.stato != EsitoControllo::Stato::Superato) {
        if (stato_ == Stato::SolaLettura && avviso_.contains(QStringLiteral("danneggiato")))
            return stato_;
        return soloLettura(QStringLiteral("è danneggiato"));
    }
    const int versione = versioneSchema(db_);
    if (versione > kVersioneSchema)
        return soloLettura(QStringLiteral("è di una versione più recente del programma"));
    if (!preparaScrittura(versione)) {
        const QString motivo = errore_;
        return soloLettura(QStringLiteral("non si può aggiornare (%1)").arg(motivo));
    }
    if (versione < kVersioneSchema && versione > 0) {
        // The check that passed before the update: noted, so that the window need not repeat it.
        QSqlError nota;
        notaControlloSuperato(db_, QDateTime::currentDateTimeUtc(), nota);
    }
    scriviRegistrazioniInAttesa(*this);
    return stato_;
}

// WAL, then the schema brought up to date; an archive that holds data is copied aside first,
// next to it, so that the update can always be undone by hand.
bool Archivio::preparaScrittura(int versione) {
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return fallito(q.lastError());
    q.finish();
    if (versione == kVersioneSchema)
        return true;
    // Version 0 gets no copy: it is what a file just created has, and the schema update then
    // builds its tables.
    if (versione > 0) {
        // VACUUM INTO fails on a target that already holds data, so a free name is sought: for
        // version 3, ".versione-3.bak" after the archive's name, then ".versione-3-2.bak",
        // ".versione-3-3.bak" and so on.
        QString copia = QStringLiteral("%1.versione-%2.bak").arg(percorso_).arg(versione);
        for (int n = 2; QFileInfo::exists(copia); ++n)
            copia = QStringLiteral("%1.versione-%2-%3.bak").arg(percorso_).arg(versione).arg(n);
        QSqlQuery v(db_);
        v.prepare(QStringLiteral("VACUUM INTO ?"));
        v.addBindValue(copia);
        if (!v.exec())
            return fallito(v.lastError());
        // Set as soon as the copy is complete, so its place is known even if the update that
        // follows fails.
        copiaAggiornamento_ = copia;
    }
    QSqlError e;
    if (!aggiornaSchema(db_, versione, kVersioneSchema, e))
        return fallito(e);
    return true;
}

// Damage met by any operation makes the archive read-only at once, here and in every archive of
// the process on the same file.
bool Archivio::fallito(const QSqlError& e) const {
    errore_ = causa(e);
    if (danneggiato(e) && stato_ != Stato::Chiuso) {
        segnalaDanno(percorso_, errore_);
        if (stato_ == Stato::Scrittura) {
            stato_ = Stato::SolaLettura;
            avviso_ = QStringLiteral("L'archivio %1 è danneggiato: è aperto in sola lettura e non "
                                     "viene modificato.")
                          .arg(QDir::toNativeSeparators(percorso_));
        }
    }
    return false;
}

// A reading: damage it meets is taken as every failure is.
bool Archivio::letto(QSqlQuery& q, const QString& sql) const {
    if (sql.isEmpty() ? q.exec() : q.exec(sql))
        return true;
    return fallito(q.lastError());
}

bool Archivio::scrivibile() {
    prendiDanno();
    if (stato_ == Stato::Scrittura)
        return true;
    errore_ = stato_ == Stato::Chiuso ? QStringLiteral("l'archivio non è aperto")
                                      : QStringLiteral("l'archivio è aperto in sola lettura");
    return false;
}

Impianto nuovoImpianto(const DatiCliente& cliente, const QString& codice,
                       const QString& etichetta) {
    Impianto i;
    i.id = QUuid::createUuid();
    i.cliente = cliente;
    i.codice = codice;
    i.etichetta = etichetta;
    i.creato = QDateTime::currentDateTimeUtc();
    i.attivita = i.creato;
    return i;
}

// Inside a write transaction: the installation, unless it is there already (the first record
// of a sequence made it).
bool Archivio::inserisciImpianto(const Impianto& i, QSqlError& e) {
    // A text column of the team's server holds neither NUL nor half a UTF-16 pair: such a text
    // is refused here, where every installation enters the archive, with its field named.
    if (const QString motivo = motivoTestiNonAmmessi(i.cliente, i.codice, i.etichetta);
        !motivo.isEmpty()) {
        e = QSqlError(QString(), motivo, QSqlError::StatementError);
        return false;
    }
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO impianti (%1, ricerca) VALUES "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(colonneImpianto()));
    const DatiCliente& c = i.cliente;
    for (const QString& v : {senzaGraffe(i.id), i.codice, c.nome, c.titolo, c.indirizzo, c.localita,
                             c.cap, c.telefono1, c.telefono2, c.fax, c.email, c.note, i.etichetta,
                             testoOra(i.creato), testoOra(i.attivita), testoRicercabile(i)})
        q.addBindValue(comeSalvato(v));
    if (q.exec())
        return true;
    e = q.lastError();
    return false;
}

std::optional<Impianto> Archivio::creaImpianto(const DatiCliente& cliente, const QString& codice,
                                               const QString& etichetta) {
    errore_.clear();
    if (!scrivibile())
        return std::nullopt;
    Impianto i = nuovoImpianto(cliente, codice, etichetta);
    i.creato = orologio_();
    i.attivita = i.creato;
    QSqlError e;
    if (!inScrittura(
            db_, [this, &i](QSqlError& errore) { return inserisciImpianto(i, errore); }, e)) {
        fallito(e);
        return std::nullopt;
    }
    avvisaScrittura();
    return i;
}

// A record that is no programming record, or an image of the wrong size, is refused; an empty
// id or author are given here.
bool Archivio::valida(Registrazione& r) {
    errore_.clear();
    if (!scrivibile())
        return false;
    editor::DatiProgrammazione prova;
    files::CampoRifiutato campo;
    if (r.record.size() != files::kLunghezzaRecord ||
        files::leggiRecord(prova, r.record, &campo) != files::Esito::Ok) {
        errore_ = campo ? editor::motivoTestoNonAmmesso(editor::nomeUmano(*campo))
                        : QStringLiteral("la registrazione non contiene una programmazione valida");
        return false;
    }
    if (!r.immagine.isEmpty() && r.immagine.size() != image::kDimensioneImmagine) {
        errore_ =
            QStringLiteral("l'immagine di memoria non ha %1 byte").arg(image::kDimensioneImmagine);
        return false;
    }
    if (r.id.isNull())
        r.id = QUuid::createUuid();
    if (r.autore.isEmpty())
        r.autore = autoreLocale();
    return true;
}

bool Archivio::aggiungi(Registrazione& r, const std::optional<Impianto>& nuovo) {
    return aggiungi(r, nuovo, {});
}

bool Archivio::aggiungi(Registrazione& r, const std::optional<Impianto>& nuovo,
                        const QList<Variazione>& oltre) {
    if (!valida(r))
        return false;
    if (nuovo)
        r.impianto = nuovo->id;
    // A time given here is given again at each try, after what the others wrote meanwhile.
    const QDateTime dato = r.quando;
    QSqlError e;
    if (!inScrittura(
            db_,
            [this, &r, &nuovo, &oltre, &dato](QSqlError& errore) {
                r.quando = dato;
                return (!nuovo || inserisciImpianto(*nuovo, errore)) &&
                       inserisciRegistrazione(r, oltre, errore);
            },
            e))
        return fallito(e);
    avvisaScrittura();
    return true;
}

Archivio::Importato Archivio::importa(Registrazione& r, const DatiCliente& cliente,
                                      const QString& codice) {
    if (!valida(r))
        return Importato::Fallito;
    const bool daDare = !r.quando.isValid();
    Importato esito = Importato::Registrato;
    QSqlError e;
    if (!inScrittura(
            db_,
            [&](QSqlError& errore) {
                if (daDare)
                    r.quando = QDateTime();
                const QList<Impianto> trovati = adatti(codice, cliente.nome);
                std::optional<Impianto> nuovo;
                if (trovati.isEmpty()) {
                    nuovo = nuovoImpianto(cliente, codice);
                    nuovo->creato = nuovo->attivita = orologio_();
                }
                r.impianto = nuovo ? nuovo->id : trovati.first().id;
                esito = !nuovo && contiene(r.impianto, r.tipo, r.record) ? Importato::GiaPresente
                                                                         : Importato::Registrato;
                return esito == Importato::GiaPresente ||
                       ((!nuovo || inserisciImpianto(*nuovo, errore)) &&
                        inserisciRegistrazione(r, {}, errore));
            },
            e)) {
        fallito(e);
        return Importato::Fallito;
    }
    if (esito == Importato::Registrato)
        avvisaScrittura();
    return esito;
}

bool Archivio::aggiungiOConserva(Registrazione& r, const Destinazione& dove) {
    r.impianto = dove.impianto;
    QString messaggio;
    bool conservata = false;
    if (registraOConserva(*this, r, dove.nuovo, messaggio, &conservata))
        return true;
    errore_ = messaggio;
    inAttesa_ = inAttesa_ || conservata;
    return false;
}

// Inside a write transaction: the record with its differences from the one before; nothing
// when a record of its id is there already (one kept waiting, written by another program).
bool Archivio::inserisciRegistrazione(Registrazione& r, const QList<Variazione>& oltre,
                                      QSqlError& e) {
    QSqlQuery c(db_);
    c.prepare(QStringLiteral("SELECT 1 FROM registrazioni WHERE id = ?"));
    c.addBindValue(senzaGraffe(r.id));
    if (!c.exec()) {
        e = c.lastError();
        return false;
    }
    if (c.next())
        return true;
    c.finish();
    if (!(r.quando.isValid() ? oraLibera(r, e) : oraNuova(r, e)))
        return false;
    QSqlQuery p(db_);
    // The record before in the order every laptop lists: by time, then by id.
    p.prepare(QStringLiteral("SELECT record FROM registrazioni WHERE impianto = ? AND "
                             "(quando < ? OR (quando = ? AND id < ?)) "
                             "ORDER BY quando DESC, id DESC LIMIT 1"));
    p.addBindValue(senzaGraffe(r.impianto));
    p.addBindValue(testoOra(r.quando));
    p.addBindValue(testoOra(r.quando));
    p.addBindValue(senzaGraffe(r.id));
    if (!p.exec()) {
        e = p.lastError();
        return false;
    }
    r.differenze = p.next() ? variazioni(p.value(0).toByteArray(), r.record) : QList<Variazione>{};
    r.differenze += oltre;
    p.finish();
    QSqlQuery q(db_);
    q.prepare(
        QStringLiteral("INSERT INTO registrazioni (id, impianto, quando, autore, tipo, esito, "
                       "record, immagine, differenze, interruzione) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(senzaGraffe(r.id));
    q.addBindValue(senzaGraffe(r.impianto));
    q.addBindValue(testoOra(r.quando));
    q.addBindValue(r.autore);
    q.addBindValue(static_cast<int>(r.tipo));
    q.addBindValue(static_cast<int>(r.esito));
    q.addBindValue(r.record);
    q.addBindValue(r.immagine.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                        : QVariant(r.immagine));
    q.addBindValue(differenzeInTesto(r.differenze));
    q.addBindValue(r.interruzione.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                            : QVariant(r.interruzione));
    QSqlQuery o(db_);
    o.prepare(QStringLiteral("UPDATE orologio SET ultima = max(ultima, ?)"));
    o.addBindValue(testoOra(r.quando));
    if (!q.exec() || !o.exec()) {
        e = q.lastError().isValid() ? q.lastError() : o.lastError();
        return false;
    }
    return dopoLAggiunta(db_, r.tipo, senzaGraffe(r.impianto), testoOra(r.quando),
                         differenzeInTesto(r.differenze), e);
}

// Inside the record's transaction, so that another program's record cannot come between.
bool Archivio::oraNuova(Registrazione& r, QSqlError& e) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT max(ultima) FROM (SELECT ultima FROM orologio UNION ALL "
                             "SELECT max(quando) FROM registrazioni WHERE impianto = ?)"));
    q.addBindValue(senzaGraffe(r.impianto));
    if (!q.exec()) {
        e = q.lastError();
        return false;
    }
    const QDateTime ultima = q.next() ? oraDaTesto(q.value(0).toString()) : QDateTime();
    r.quando = orologio_().toUTC();
    if (ultima.isValid() && r.quando <= ultima)
        r.quando = ultima.addMSecs(1);
    return true;
}

bool Archivio::aggiornaScheda(const QUuid& impianto, const DatiCliente& cliente,
                              const QString& etichetta) {
    errore_.clear();
    const std::optional<Impianto> i = this->impianto(impianto);
    if (!i) {
        errore_ = QStringLiteral("l'impianto non è più nell'archivio");
        return false;
    }
    if (i->cliente == cliente && i->etichetta == etichetta)
        return true;
    // The card's texts become the installation's, as a new installation's do.
    if (const QString motivo = motivoTestiNonAmmessi(cliente, i->codice, etichetta);
        !motivo.isEmpty()) {
        errore_ = motivo;
        return false;
    }
    const QList<Registrazione> storia = this->storia(impianto);
    const std::optional<Registrazione> ultima =
        storia.isEmpty() ? std::nullopt : registrazione(storia.first().id);
    Registrazione r;
    r.impianto = impianto;
    r.tipo = Tipo::Scheda;
    r.record = recordScheda(ultima ? ultima->record : QByteArray(), cliente, i->codice);
    QList<Variazione> oltre;
    if (etichetta != i->etichetta)
        oltre.append({nomeEtichetta(), i->etichetta, etichetta});
    return aggiungi(r, std::nullopt, oltre);
}

bool Archivio::unisciImpianti(const QUuid& da, const QUuid& in) {
    errore_.clear();
    const std::optional<Impianto> unito = impianto(da);
    const std::optional<Impianto> tenuto = impianto(in);
    if (!unito || !tenuto || da == in) {
        errore_ = QStringLiteral("l'impianto non è più nell'archivio");
        return false;
    }
    return aggiungiRiferimento(in, Tipo::Unione,
                               {nomeUnione(), QString(), descrizione(*unito), senzaGraffe(da)});
}

bool Archivio::spostaRegistrazione(const QUuid& registrazione, const QUuid& in) {
    errore_.clear();
    const std::optional<Registrazione> r = this->registrazione(registrazione);
    const std::optional<Impianto> da = r ? impianto(r->impianto) : std::nullopt;
    if (!r || !impianto(in)) {
        errore_ = QStringLiteral("la registrazione o l'impianto non sono più nell'archivio");
        return false;
    }
    return aggiungiRiferimento(
        in, Tipo::Spostamento,
        {nomeSpostamento(), da ? descrizione(*da) : QString(),
         QStringLiteral("%1 del %2")
             .arg(testoTipo(r->tipo),
                  r->quando.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))),
         senzaGraffe(registrazione)});
}

// A join's or a move's record: the installation's newest programming again (so it differs in
// nothing else), with what it names as its difference.
bool Archivio::aggiungiRiferimento(const QUuid& in, Tipo tipo, const Variazione& cosa) {
    const QList<Registrazione> storia = this->storia(in);
    std::optional<Registrazione> ultima =
        storia.isEmpty() ? std::nullopt : registrazione(storia.first().id);
    Registrazione r;
    r.impianto = in;
    r.tipo = tipo;
    if (ultima)
        r.record = ultima->record;
    else
        r.record = recordScheda(QByteArray(), impianto(in)->cliente, impianto(in)->codice);
    return aggiungi(r, std::nullopt, {cosa});
}

// A time given (a file's, a copy's name's) that a record of the installation already has moves
// on by a millisecond until it is free: files of one second taken in keep the order they were.
bool Archivio::oraLibera(Registrazione& r, QSqlError& e) {
    r.quando = r.quando.toUTC();
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT 1 FROM registrazioni WHERE impianto = ? AND quando = ?"));
    for (;;) {
        q.addBindValue(senzaGraffe(r.impianto));
        q.addBindValue(testoOra(r.quando));
        if (!q.exec()) {
            e = q.lastError();
            return false;
        }
        if (!q.next())
            return true;
        r.quando = r.quando.addMSecs(1);
    }
}

bool Archivio::eliminaImpianto(const QUuid& id) {
    errore_.clear();
    if (!scrivibile())
        return false;
    QSqlError e;
    const bool fatto = inScrittura(
        db_,
        [this, &id](QSqlError& errore) {
            QSqlQuery q(db_);
            q.prepare(QStringLiteral("DELETE FROM impianti WHERE id = ?"));
            q.addBindValue(senzaGraffe(id));
            if (!q.exec()) {
                errore = q.lastError();
                return false;
            }
            if (q.numRowsAffected() == 0)
                return true;
            // The removal waits here for the team's server, whether one is used yet or not: a
            // laptop that joins a team later tells it too, so the installation never comes back
            // from there.
            QSqlQuery coda(db_);
            coda.prepare(QStringLiteral("INSERT OR REPLACE INTO eliminazioni_da_inviare "
                                        "(impianto, quando) VALUES (?, ?)"));
            coda.addBindValue(senzaGraffe(id));
            coda.addBindValue(testoOra(orologio_()));
            // Kept for good: a sync leaves out whatever the team's server still sends of it.
            QSqlQuery tolto(db_);
            tolto.prepare(
                QStringLiteral("INSERT OR IGNORE INTO impianti_eliminati (impianto) VALUES (?)"));
            tolto.addBindValue(senzaGraffe(id));
            if (coda.exec() && tolto.exec())
                return true;
            errore = coda.lastError().isValid() ? coda.lastError() : tolto.lastError();
            return false;
        },
        e);
    if (!fatto)
        return fallito(e);
    avvisaScrittura();
    return true;
}

QList<Impianto> Archivio::cerca(const QString& testo, int limite) const {
    errore_.clear();
    QList<Impianto> r;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // instr() compares the plain texts: nothing in the search text is a pattern.
    q.prepare(QStringLiteral("SELECT %1 FROM impianti WHERE (? = '' OR instr(ricerca, ?) > 0) "
                             "AND %2 ORDER BY attivita DESC, id LIMIT ?")
                  .arg(colonneImpianto(), QLatin1String(kNonUnito)));
    const QString cercato = perRicerca(testo.trimmed());
    q.addBindValue(cercato);
    q.addBindValue(cercato);
    q.addBindValue(limite);
    if (!q.exec()) {
        fallito(q.lastError());
        return r;
    }
    while (q.next())
        r.append(impiantoDa(q));
    return r;
}

std::optional<Impianto> Archivio::impianto(const QUuid& id) const {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT %1 FROM impianti WHERE id = ?").arg(colonneImpianto()));
    q.addBindValue(senzaGraffe(id));
    if (!letto(q) || !q.next())
        return std::nullopt;
    return impiantoDa(q);
}

QList<Registrazione> Archivio::storia(const QUuid& impianto) const {
    errore_.clear();
    QList<Registrazione> r;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // Its own records but those moved into another installation still there, those of the
    // installations it took in, and those moved into any of them.
    q.prepare(QStringLiteral(
                  "WITH RECURSIVE gruppo(id) AS (SELECT ? UNION SELECT u.assorbito FROM unioni u "
                  "JOIN gruppo g ON u.impianto = g.id), "
                  "scelte(id) AS (SELECT r.id FROM registrazioni r WHERE r.impianto IN gruppo "
                  "AND NOT EXISTS (SELECT 1 FROM spostamenti m JOIN impianti t ON t.id = "
                  "m.impianto WHERE m.registrazione = r.id AND m.impianto NOT IN gruppo) "
                  "UNION SELECT m.registrazione FROM spostamenti m "
                  "WHERE m.impianto IN gruppo) "
                  "SELECT %1 FROM registrazioni r LEFT JOIN registrazioni_inviate s "
                  "ON s.registrazione = r.id WHERE r.id IN scelte "
                  "ORDER BY r.quando DESC, r.id DESC")
                  .arg(QLatin1String(kColonneRegistrazione)));
    q.addBindValue(senzaGraffe(impianto));
    if (!q.exec()) {
        fallito(q.lastError());
        return r;
    }
    while (q.next())
        r.append(registrazioneDa(q));
    return r;
}

std::optional<Registrazione> Archivio::registrazione(const QUuid& id) const {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT %1, r.record, r.immagine FROM registrazioni r "
                             "LEFT JOIN registrazioni_inviate s ON s.registrazione = r.id "
                             "WHERE r.id = ?")
                  .arg(QLatin1String(kColonneRegistrazione)));
    q.addBindValue(senzaGraffe(id));
    if (!letto(q) || !q.next())
        return std::nullopt;
    Registrazione r = registrazioneDa(q);
    r.record = q.value(10).toByteArray();
    r.immagine = q.value(11).toByteArray();
    return r;
}

QList<Impianto> Archivio::conCodice(const QString& codice) const {
    QList<Impianto> r;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM impianti WHERE codice = ? AND %2 "
                             "ORDER BY attivita DESC, id")
                  .arg(colonneImpianto(), QLatin1String(kNonUnito)));
    q.addBindValue(comeSalvato(codice));
    if (letto(q))
        while (q.next())
            r.append(impiantoDa(q));
    return r;
}

QList<Impianto> Archivio::risolviImpianto(const QString& chiave) const {
    QList<Impianto> r = conCodice(chiave.trimmed());
    const QString prefisso = prefissoUuid(chiave);
    if (!r.isEmpty() || prefisso.isEmpty())
        return r;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT %1 FROM impianti WHERE substr(id, 1, length(?)) = ? "
                             "ORDER BY attivita DESC, id")
                  .arg(colonneImpianto()));
    q.addBindValue(prefisso);
    q.addBindValue(prefisso);
    if (letto(q))
        while (q.next())
            r.append(impiantoDa(q));
    return r;
}

QList<QUuid> Archivio::risolviRegistrazione(const QString& chiave) const {
    QList<QUuid> r;
    const QString prefisso = prefissoUuid(chiave);
    if (prefisso.isEmpty())
        return r;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT id FROM registrazioni WHERE id >= ? AND "
                             "substr(id, 1, length(?)) = ? ORDER BY id LIMIT 2"));
    q.addBindValue(prefisso);
    q.addBindValue(prefisso);
    q.addBindValue(prefisso);
    if (letto(q))
        while (q.next())
            r.append(QUuid::fromString(q.value(0).toString()));
    return r;
}

QList<Impianto> Archivio::adatti(const QString& codice, const QString& nome) const {
    QList<Impianto> r;
    const QString cercato = perRicerca(nome.trimmed());
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // The searchable text holds the name, so only the installations of that code that may bear
    // it are read whole: many units left with the same code (the factory's) would otherwise
    // make an import read every one of them for each file.
    q.prepare(QStringLiteral("SELECT %1 FROM impianti WHERE codice = ? AND instr(ricerca, ?) > 0 "
                             "AND %2 ORDER BY attivita DESC, id")
                  .arg(colonneImpianto(), QLatin1String(kNonUnito)));
    q.addBindValue(comeSalvato(codice));
    q.addBindValue(cercato);
    if (letto(q))
        while (q.next())
            if (Impianto i = impiantoDa(q); perRicerca(i.cliente.nome.trimmed()) == cercato)
                r.append(i);
    return r;
}

std::optional<QUuid> Archivio::impiantoDellaCopia(const QString& nome, const QByteArray& record,
                                                  const QByteArray& immagine) const {
    const QString cercato = perRicerca(nome.trimmed());
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // The searchable text holds the name: its index narrows the installations to look at.
    q.prepare(QStringLiteral("SELECT id, nome FROM impianti WHERE instr(ricerca, ?) > 0 "
                             "ORDER BY attivita DESC, id"));
    q.addBindValue(cercato);
    if (!q.exec())
        return std::nullopt;
    QSqlQuery c(db_);
    c.prepare(QStringLiteral("SELECT 1 FROM registrazioni WHERE impianto = ? AND tipo = ? AND "
                             "(record = ? OR immagine = ?) LIMIT 1"));
    while (q.next()) {
        if (perRicerca(q.value(1).toString().trimmed()) != cercato)
            continue;
        c.addBindValue(q.value(0));
        c.addBindValue(static_cast<int>(Tipo::CopiaSicurezza));
        c.addBindValue(record);
        c.addBindValue(immagine.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                          : QVariant(immagine));
        if (c.exec() && c.next())
            return QUuid::fromString(q.value(0).toString());
    }
    return std::nullopt;
}

bool Archivio::contiene(const QUuid& impianto, Tipo tipo, const QByteArray& record) const {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT 1 FROM registrazioni WHERE impianto = ? AND tipo = ? AND "
                             "record = ? LIMIT 1"));
    q.addBindValue(senzaGraffe(impianto));
    q.addBindValue(static_cast<int>(tipo));
    q.addBindValue(record);
    return letto(q) && q.next();
}

int Archivio::numeroImpianti() const {
    QSqlQuery q(db_);
    return letto(q, QStringLiteral("SELECT count(*) FROM impianti")) && q.next()
               ? q.value(0).toInt()
               : 0;
}

int Archivio::numeroRegistrazioni() const {
    QSqlQuery q(db_);
    return letto(q, QStringLiteral("SELECT count(*) FROM registrazioni")) && q.next()
               ? q.value(0).toInt()
               : 0;
}

} // namespace archivio
