#include "Archivio.h"

#include "AvvisoScrittura.h"
#include "CartellaDati.h"
#include "Confronto.h"
#include "DatiProgrammazione.h"
#include "ErroriArchivio.h"
#include "Lettura.h"
#include "Ricerca.h"
#include "Schema.h"
#include "TabellaBlocchi.h"
#include "Tracciato.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

namespace archivio {

namespace {

constexpr const char* kColonneImpianto =
    "id, codice, nome, titolo, indirizzo, localita, cap, telefono1, telefono2, fax, email, note, "
    "etichetta, creato, attivita";

Impianto impiantoDa(const QSqlQuery& q) {
    Impianto i;
    i.id = QUuid::fromString(q.value(0).toString());
    i.codice = q.value(1).toString();
    DatiCliente& c = i.cliente;
    QString* campi[] = {&c.nome,      &c.titolo,    &c.indirizzo, &c.localita, &c.cap,
                        &c.telefono1, &c.telefono2, &c.fax,       &c.email,    &c.note};
    for (int k = 0; k < 10; ++k)
        *campi[k] = q.value(2 + k).toString();
    i.etichetta = q.value(12).toString();
    i.creato = oraDaTesto(q.value(13).toString());
    i.attivita = oraDaTesto(q.value(14).toString());
    return i;
}

QString differenzeInTesto(const QList<Variazione>& differenze) {
    QJsonArray a;
    for (const Variazione& v : differenze)
        a.append(QJsonObject{{QStringLiteral("nome"), v.nome},
                             {QStringLiteral("prima"), v.prima},
                             {QStringLiteral("dopo"), v.dopo}});
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QList<Variazione> differenzeDaTesto(const QString& testo) {
    QList<Variazione> r;
    const QJsonArray a = QJsonDocument::fromJson(testo.toUtf8()).array();
    for (const auto& v : a) {
        const QJsonObject o = v.toObject();
        r.append({o.value(QStringLiteral("nome")).toString(),
                  o.value(QStringLiteral("prima")).toString(),
                  o.value(QStringLiteral("dopo")).toString()});
    }
    return r;
}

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

constexpr const char* kColonneRegistrazione =
    "r.id, r.impianto, r.quando, COALESCE(s.autore, r.autore), r.tipo, r.esito, r.differenze, "
    "r.autore";

Registrazione registrazioneDa(const QSqlQuery& q) {
    Registrazione r;
    r.id = QUuid::fromString(q.value(0).toString());
    r.impianto = QUuid::fromString(q.value(1).toString());
    r.quando = oraDaTesto(q.value(2).toString());
    r.autore = q.value(3).toString();
    r.tipo = Tipo(q.value(4).toInt());
    r.esito = Esito(q.value(5).toInt());
    r.differenze = differenzeDaTesto(q.value(6).toString());
    r.tecnico = q.value(7).toString();
    return r;
}

QString senzaGraffe(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

// A key's UUID prefix as the archive stores UUIDs: small hexadecimal digits and dashes only,
// so a key can never be taken for a pattern.
QString prefissoUuid(const QString& chiave) {
    QString k = chiave.trimmed().toLower();
    if (k.isEmpty())
        return QString();
    for (const QChar c : k)
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')) &&
            c != QLatin1Char('-'))
            return QString();
    return k;
}

} // namespace

QString testoOra(const QDateTime& t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}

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

Archivio::Archivio() : nome_(QStringLiteral("archivio-") + QUuid::createUuid().toString()) {}

Archivio::~Archivio() {
    chiudi();
}

// The last connection to close moves the write-ahead log into the file: a change of the
// program's own, like a write.
void Archivio::chiudi() {
    controlloInAttesa_ = false;
    if (db_.isValid()) {
        const Impronta prima = improntaDi(percorso_);
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome_);
        cambiatoDaQui(percorso_, prima);
    }
    stato_ = Stato::Chiuso;
}

// What is written through the connection outside confermaPropria() is not seen commit by
// commit: beside the window, a state of the file not known intact is checked in the background
// as soon as the connection is asked for again (a sync asks for it when it has done), so that a
// later opening, a recording's, finds it checked and need not wait.
QSqlDatabase& Archivio::db() {
    attendiIlControllo();
    if (controlloInSottofondo() && stato_ == Stato::Scrittura &&
        controlloNoto(percorso_).stato == EsitoControllo::Stato::Nessuno)
        avviaControllo(percorso_);
    return db_;
}

Stato Archivio::apriConnessione(bool solaLettura) {
    chiudi();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
    db_.setDatabaseName(percorso_);
    // Another program writing waits up to two seconds before the write gives up as locked.
    db_.setConnectOptions(solaLettura
                              ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                              : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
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

Stato Archivio::soloLettura(const QString& motivo) {
    avviso_ = QStringLiteral("L'archivio %1 %2: è aperto in sola lettura e non viene modificato.")
                  .arg(QDir::toNativeSeparators(percorso_), motivo);
    return apriConnessione(true) == Stato::Chiuso ? Stato::Chiuso : Stato::SolaLettura;
}

Stato Archivio::apri(const QString& percorso) {
    percorso_ = QFileInfo(percorso).absoluteFilePath();
    avviso_.clear();
    copiaAggiornamento_.clear();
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
    if (controlloInSottofondo()) {
        // The window does not wait for the check of a file it has found intact before, nor for
        // one that runs: it reads at once, and its first write waits for the outcome. A file
        // whose schema must be brought up to date (or that is no database) is checked first.
        const int versione = versioneSchema(db_);
        if (versione > kVersioneSchema)
            return soloLettura(QStringLiteral("è di una versione più recente del programma"));
        const EsitoControllo noto = controlloNoto(percorso_);
        const bool ignoto = noto.stato == EsitoControllo::Stato::Nessuno ||
                            noto.stato == EsitoControllo::Stato::InCorso;
        if (!ignoto)
            return dopoControllo(noto);
        if (versione == kVersioneSchema) {
            avviaControllo(percorso_);
            controlloInAttesa_ = true;
            return stato_;
        }
    }
    return dopoControllo(attendiControllo(percorso_));
}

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

bool Archivio::inControllo() {
    if (!controlloInAttesa_)
        return false;
    const EsitoControllo e = controlloNoto(percorso_);
    if (e.stato == EsitoControllo::Stato::Nessuno)
        avviaControllo(percorso_); // the file changed since: its new state is checked
    if (e.stato == EsitoControllo::Stato::Nessuno || e.stato == EsitoControllo::Stato::InCorso)
        return true;
    controlloInAttesa_ = false;
    dopoControllo(e);
    return false;
}

void Archivio::attendiIlControllo() {
    if (!controlloInAttesa_)
        return;
    controlloInAttesa_ = false;
    dopoControllo(attendiControllo(percorso_));
}

Stato Archivio::dopoControllo(const EsitoControllo& e) {
    if (e.stato == EsitoControllo::Stato::Illeggibile) {
        avviso_ = QStringLiteral("L'archivio %1 non si può leggere (%2): non viene aperto né "
                                 "modificato.")
                      .arg(QDir::toNativeSeparators(percorso_), e.causa);
        chiudi();
        return stato_;
    }
    if (e.stato != EsitoControllo::Stato::Superato)
        return soloLettura(QStringLiteral("è danneggiato"));
    const int versione = versioneSchema(db_);
    if (versione > kVersioneSchema)
        return soloLettura(QStringLiteral("è di una versione più recente del programma"));
    if (!preparaScrittura(versione)) {
        const QString motivo = errore_;
        return soloLettura(QStringLiteral("non si può aggiornare (%1)").arg(motivo));
    }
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
    if (versione > 0) {
        QString copia = QStringLiteral("%1.versione-%2.bak").arg(percorso_).arg(versione);
        for (int n = 2; QFileInfo::exists(copia); ++n)
            copia = QStringLiteral("%1.versione-%2-%3.bak").arg(percorso_).arg(versione).arg(n);
        QSqlQuery v(db_);
        v.prepare(QStringLiteral("VACUUM INTO ?"));
        v.addBindValue(copia);
        if (!v.exec())
            return fallito(v.lastError());
        copiaAggiornamento_ = copia;
    }
    QSqlError e;
    if (!aggiornaSchema(db_, versione, kVersioneSchema, e))
        return fallito(e);
    return true;
}

bool Archivio::fallito(const QSqlError& e) const {
    errore_ = causa(e);
    return false;
}

bool Archivio::scrivibile() {
    attendiIlControllo();
    if (stato_ == Stato::Scrittura)
        return true;
    errore_ = stato_ == Stato::Chiuso ? QStringLiteral("l'archivio non è aperto")
                                      : QStringLiteral("l'archivio è aperto in sola lettura");
    return false;
}

std::optional<Impianto> Archivio::creaImpianto(const DatiCliente& cliente, const QString& codice,
                                               const QString& etichetta) {
    errore_.clear();
    if (!scrivibile())
        return std::nullopt;
    Impianto i;
    i.id = QUuid::createUuid();
    i.cliente = cliente;
    i.codice = codice;
    i.etichetta = etichetta;
    i.creato = QDateTime::currentDateTimeUtc();
    i.attivita = i.creato;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("INSERT INTO impianti (%1, ricerca) VALUES "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(QLatin1String(kColonneImpianto)));
    for (const QString& v : {senzaGraffe(i.id), codice, cliente.nome, cliente.titolo,
                             cliente.indirizzo, cliente.localita, cliente.cap, cliente.telefono1,
                             cliente.telefono2, cliente.fax, cliente.email, cliente.note, etichetta,
                             testoOra(i.creato), testoOra(i.attivita), testoRicercabile(i)})
        q.addBindValue(v.isNull() ? QString(QLatin1String("")) : v); // a null text binds as NULL
    if (!db_.transaction()) {
        fallito(db_.lastError());
        return std::nullopt;
    }
    QSqlError e;
    if (!q.exec())
        e = q.lastError();
    else if (!confermaPropria(db_))
        e = db_.lastError();
    if (e.isValid()) {
        db_.rollback();
        fallito(e);
        return std::nullopt;
    }
    avvisaScrittura();
    return i;
}

bool Archivio::aggiungi(Registrazione& r) {
    errore_.clear();
    if (!scrivibile())
        return false;
    editor::DatiProgrammazione prova;
    if (r.record.size() != files::kLunghezzaRecord ||
        files::leggiRecord(prova, r.record) != files::Esito::Ok) {
        errore_ = QStringLiteral("la registrazione non contiene una programmazione valida");
        return false;
    }
    if (!r.immagine.isEmpty() && r.immagine.size() != image::kDimensioneImmagine) {
        errore_ =
            QStringLiteral("l'immagine di memoria non ha %1 byte").arg(image::kDimensioneImmagine);
        return false;
    }
    if (r.id.isNull())
        r.id = QUuid::createUuid();
    if (!r.quando.isValid())
        r.quando = QDateTime::currentDateTimeUtc();
    if (r.autore.isEmpty())
        r.autore = autoreLocale();
    if (!db_.transaction())
        return fallito(db_.lastError());
    QSqlQuery p(db_);
    // Records of one run can share a millisecond: among those, the one written last is newer.
    p.prepare(QStringLiteral("SELECT record FROM registrazioni WHERE impianto = ? AND quando <= ? "
                             "ORDER BY quando DESC, rowid DESC LIMIT 1"));
    p.addBindValue(senzaGraffe(r.impianto));
    p.addBindValue(testoOra(r.quando));
    if (!p.exec()) {
        db_.rollback();
        return fallito(p.lastError());
    }
    r.differenze = p.next() ? variazioni(p.value(0).toByteArray(), r.record) : QList<Variazione>{};
    p.finish();
    QSqlQuery q(db_);
    q.prepare(
        QStringLiteral("INSERT INTO registrazioni (id, impianto, quando, autore, tipo, esito, "
                       "record, immagine, differenze) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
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
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        db_.rollback();
        return fallito(e);
    }
    if (!confermaPropria(db_)) {
        const QSqlError e = db_.lastError();
        db_.rollback();
        return fallito(e);
    }
    avvisaScrittura();
    return true;
}

bool Archivio::eliminaImpianto(const QUuid& id) {
    errore_.clear();
    if (!scrivibile())
        return false;
    if (!db_.transaction())
        return fallito(db_.lastError());
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("DELETE FROM impianti WHERE id = ?"));
    q.addBindValue(senzaGraffe(id));
    // The removal waits here for the team's server, whether one is used yet or not: a laptop
    // that joins a team later tells it too, so the installation never comes back from there.
    QSqlQuery coda(db_);
    coda.prepare(QStringLiteral("INSERT OR REPLACE INTO eliminazioni_da_inviare (impianto, "
                                "quando) VALUES (?, ?)"));
    coda.addBindValue(senzaGraffe(id));
    coda.addBindValue(testoOra(QDateTime::currentDateTimeUtc()));
    QSqlError e;
    if (!q.exec())
        e = q.lastError();
    else if (q.numRowsAffected() > 0 && !coda.exec())
        e = coda.lastError();
    else if (!confermaPropria(db_))
        e = db_.lastError();
    if (!e.isValid()) {
        avvisaScrittura();
        return true;
    }
    db_.rollback();
    return fallito(e);
}

QList<Impianto> Archivio::cerca(const QString& testo, int limite) const {
    errore_.clear();
    QList<Impianto> r;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // instr() compares the plain texts: nothing in the search text is a pattern.
    q.prepare(QStringLiteral("SELECT %1 FROM impianti WHERE ? = '' OR instr(ricerca, ?) > 0 "
                             "ORDER BY attivita DESC, id LIMIT ?")
                  .arg(QLatin1String(kColonneImpianto)));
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
    q.prepare(QStringLiteral("SELECT %1 FROM impianti WHERE id = ?")
                  .arg(QLatin1String(kColonneImpianto)));
    q.addBindValue(senzaGraffe(id));
    if (!q.exec() || !q.next())
        return std::nullopt;
    return impiantoDa(q);
}

QList<Registrazione> Archivio::storia(const QUuid& impianto) const {
    errore_.clear();
    QList<Registrazione> r;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM registrazioni r LEFT JOIN registrazioni_inviate s "
                             "ON s.registrazione = r.id WHERE r.impianto = ? "
                             "ORDER BY r.quando DESC, r.rowid DESC")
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
    if (!q.exec() || !q.next())
        return std::nullopt;
    Registrazione r = registrazioneDa(q);
    r.record = q.value(8).toByteArray();
    r.immagine = q.value(9).toByteArray();
    return r;
}

QList<Impianto> Archivio::conCodice(const QString& codice) const {
    QList<Impianto> r;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM impianti WHERE codice = ? ORDER BY attivita DESC, id")
                  .arg(QLatin1String(kColonneImpianto)));
    q.addBindValue(codice);
    if (q.exec())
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
                  .arg(QLatin1String(kColonneImpianto)));
    q.addBindValue(prefisso);
    q.addBindValue(prefisso);
    if (q.exec())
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
    if (q.exec())
        while (q.next())
            r.append(QUuid::fromString(q.value(0).toString()));
    return r;
}

QList<Impianto> Archivio::adatti(const QString& codice, const QString& nome) const {
    QList<Impianto> r = conCodice(codice);
    const QString cercato = perRicerca(nome.trimmed());
    r.removeIf(
        [&cercato](const Impianto& i) { return perRicerca(i.cliente.nome.trimmed()) != cercato; });
    return r;
}

bool Archivio::contiene(const QUuid& impianto, Tipo tipo, const QByteArray& record) const {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT 1 FROM registrazioni WHERE impianto = ? AND tipo = ? AND "
                             "record = ? LIMIT 1"));
    q.addBindValue(senzaGraffe(impianto));
    q.addBindValue(static_cast<int>(tipo));
    q.addBindValue(record);
    return q.exec() && q.next();
}

int Archivio::numeroImpianti() const {
    QSqlQuery q(db_);
    return q.exec(QStringLiteral("SELECT count(*) FROM impianti")) && q.next() ? q.value(0).toInt()
                                                                               : 0;
}

int Archivio::numeroRegistrazioni() const {
    QSqlQuery q(db_);
    return q.exec(QStringLiteral("SELECT count(*) FROM registrazioni")) && q.next()
               ? q.value(0).toInt()
               : 0;
}

} // namespace archivio
