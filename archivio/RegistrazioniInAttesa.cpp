/*
 * Keeps records the archive would not take as JSON files in a folder beside it, and writes them in
 * later. registraOConserva() tries the archive first and on failure saves what contenuto()
 * produces; scriviRegistrazioniInAttesa() reads each file back with leggi(), adds the record and
 * deletes the file. The two formats must therefore change together. A file is removed only after
 * the archive has accepted its record.
 */
#include "RegistrazioniInAttesa.h"

#include "CampiCliente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

namespace archivio {

namespace {

// JSON strings hold text, not raw bytes, so the record and the image travel as Base64; byte() is
// the inverse.
QString testo(const QByteArray& b) {
    return QString::fromLatin1(b.toBase64());
}

QByteArray byte(const QJsonValue& v) {
    return QByteArray::fromBase64(v.toString().toLatin1());
}

QString uuid(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

// The customer's fields are stored under their column names from campiCliente(), the table
// impiantoDa() reads them back with. If a column is renamed there, files already waiting lose that
// field: a key not found reads as an empty text.
QJsonObject impiantoJson(Impianto i) {
    QJsonObject o{{QStringLiteral("id"), uuid(i.id)},
                  {QStringLiteral("codice"), i.codice},
                  {QStringLiteral("etichetta"), i.etichetta},
                  {QStringLiteral("creato"), testoOra(i.creato)}};
    for (const CampoCliente& campo : campiCliente())
        o.insert(QLatin1String(campo.colonna), i.cliente.*campo.valore);
    return o;
}

Impianto impiantoDa(const QJsonObject& o) {
    Impianto i;
    i.id = QUuid::fromString(o.value(QStringLiteral("id")).toString());
    i.codice = o.value(QStringLiteral("codice")).toString();
    i.etichetta = o.value(QStringLiteral("etichetta")).toString();
    i.creato = oraDaTesto(o.value(QStringLiteral("creato")).toString());
    // The file does not hold the last activity, so a new installation starts with its creation
    // time.
    i.attivita = i.creato;
    for (const CampoCliente& campo : campiCliente())
        i.cliente.*campo.valore = o.value(QLatin1String(campo.colonna)).toString();
    return i;
}

QByteArray contenuto(const Registrazione& r, const std::optional<Impianto>& nuovo) {
    QJsonObject o{{QStringLiteral("id"), uuid(r.id)},
                  {QStringLiteral("impianto"), uuid(r.impianto)},
                  {QStringLiteral("quando"), testoOra(r.quando)},
                  {QStringLiteral("autore"), r.autore},
                  {QStringLiteral("tipo"), static_cast<int>(r.tipo)},
                  {QStringLiteral("esito"), static_cast<int>(r.esito)},
                  {QStringLiteral("record"), testo(r.record)},
                  {QStringLiteral("immagine"), testo(r.immagine)}};
    // Left out when empty, which loses nothing: leggi() gets an empty text for a missing key.
    if (!r.interruzione.isEmpty())
        o.insert(QStringLiteral("interruzione"), r.interruzione);
    if (nuovo)
        o.insert(QStringLiteral("nuovo_impianto"), impiantoJson(*nuovo));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Text that is not JSON gives an empty object, whose null ids fail the check at the end, so no
// separate parse error is needed. On false `r` and `nuovo` may be partly filled and must not be
// used.
bool leggi(const QByteArray& b, Registrazione& r, std::optional<Impianto>& nuovo) {
    const QJsonObject o = QJsonDocument::fromJson(b).object();
    r.id = QUuid::fromString(o.value(QStringLiteral("id")).toString());
    r.impianto = QUuid::fromString(o.value(QStringLiteral("impianto")).toString());
    r.quando = oraDaTesto(o.value(QStringLiteral("quando")).toString());
    r.autore = o.value(QStringLiteral("autore")).toString();
    // Kept as plain numbers until tipoValido() and esitoValido() have accepted them; only then are
    // they cast to the enums.
    const int tipo = o.value(QStringLiteral("tipo")).toInt();
    const int esito = o.value(QStringLiteral("esito")).toInt();
    r.record = byte(o.value(QStringLiteral("record")));
    r.immagine = byte(o.value(QStringLiteral("immagine")));
    r.interruzione = o.value(QStringLiteral("interruzione")).toString();
    if (o.contains(QStringLiteral("nuovo_impianto")))
        nuovo = impiantoDa(o.value(QStringLiteral("nuovo_impianto")).toObject());
    if (r.id.isNull() || r.impianto.isNull() || !r.quando.isValid() || !tipoValido(tipo) ||
        !esitoValido(esito))
        return false;
    r.tipo = Tipo(tipo);
    r.esito = Esito(esito);
    return true;
}

// The time of a record kept waiting: the clock's, after the one kept before it, so that the
// records of one sequence keep their order.
QDateTime oraDiConservazione() {
    // The mutex covers both reading and updating `ultima`, so two threads cannot get the same
    // time. If the clock gives 10:00:00.000 twice, the second record gets 10:00:00.001; a clock
    // set back also continues from the last time given. This order holds within one run of the
    // program.
    static QMutex guardia;
    static QDateTime ultima;
    const QMutexLocker chiuso(&guardia);
    QDateTime ora = QDateTime::currentDateTimeUtc();
    if (ultima.isValid() && ora <= ultima)
        ora = ultima.addMSecs(1);
    ultima = ora;
    return ora;
}

// A record the archive refuses by what it is, not by the state of the file: never to keep.
bool rifiutataPerContenuto(const QString& errore) {
    // Recognised by how the archive's message begins. If those messages are reworded, this must
    // follow, or such records would be kept and refused again at each opening.
    return errore.startsWith(QStringLiteral("la registrazione non contiene")) ||
           errore.startsWith(QStringLiteral("l'immagine di memoria"));
}

} // namespace

QString cartellaInAttesa(const QString& percorsoArchivio) {
    return QFileInfo(percorsoArchivio).absoluteFilePath() + QStringLiteral(".in-attesa");
}

bool registraOConserva(Archivio& archivio, Registrazione& r, const std::optional<Impianto>& nuovo,
                       QString& messaggio, bool* conservata) {
    messaggio.clear();
    if (conservata != nullptr)
        *conservata = false;
    // The record is what it was when the unit was touched, also when it is written later.
    if (r.id.isNull())
        r.id = QUuid::createUuid();
    // Set before the first attempt, so that a record kept waiting carries the author of the work,
    // not whoever opens the archive later.
    if (r.autore.isEmpty())
        r.autore = autoreLocale();
    // The record must point to the installation created with it, whatever id the caller had left
    // there.
    if (nuovo)
        r.impianto = nuovo->id;
    if (archivio.aggiungi(r, nuovo))
        return true;
    // A waiting file needs a valid time, since leggi() rejects one without it.
    if (!r.quando.isValid())
        r.quando = oraDiConservazione();
    const QString motivo = archivio.errore();
    // Without a path there is no place beside the archive to keep the record, so only the reason
    // is given.
    if (rifiutataPerContenuto(motivo) || archivio.percorso().isEmpty()) {
        messaggio = motivo;
        return false;
    }
    const QString cartella = cartellaInAttesa(archivio.percorso());
    const QString file = QDir(cartella).filePath(uuid(r.id) + QStringLiteral(".json"));
    // QSaveFile writes to a temporary file and puts it under its final name at commit(), so a
    // reader of the folder does not find a half-written record.
    QSaveFile f(file);
    const QByteArray b = contenuto(r, nuovo);
    // The order matters: the folder must exist before open(), and commit() is reached only if
    // every byte was written. After an earlier failure nothing appears under the final name.
    const bool scritta = QDir().mkpath(cartella) && f.open(QIODevice::WriteOnly) &&
                         f.write(b) == b.size() && f.commit();
    if (conservata != nullptr)
        *conservata = scritta;
    if (scritta)
        messaggio = QStringLiteral("%1; la registrazione è conservata in %2 e sarà scritta "
                                   "nell'archivio alla sua prossima apertura")
                        .arg(motivo, QDir::toNativeSeparators(file));
    else
        messaggio = QStringLiteral("%1; la registrazione non si può conservare nemmeno in %2")
                        .arg(motivo, QDir::toNativeSeparators(cartella));
    // False also when the record was kept: it is not in the archive yet, and `conservata` tells
    // the two cases apart.
    return false;
}

int scriviRegistrazioniInAttesa(Archivio& archivio) {
    const QDir cartella(cartellaInAttesa(archivio.percorso()));
    // An archive not open for writing leaves the files where they are.
    if (!cartella.exists() || archivio.stato() != Stato::Scrittura)
        return 0;
    int scritte = 0;
    // Name order is the order of the ids, not of time; the sequence of the records rests on the
    // `quando` each file carries.
    const QStringList nomi =
        cartella.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& nome : nomi) {
        QFile f(cartella.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue; // another program took it meanwhile
        Registrazione r;
        std::optional<Impianto> nuovo;
        if (!leggi(f.readAll(), r, nuovo))
            continue; // not one of ours: left for the user to see
        // Closed before the removal below, since Windows does not delete a file held open.
        f.close();
        if (!archivio.aggiungi(r, nuovo))
            continue; // refused again: it waits for the next opening
        // If the program stops just before this, the file stays and the next opening meets it
        // again; the record's id is what keeps it from being written twice.
        QFile::remove(f.fileName());
        ++scritte;
    }
    // rmdir() does not remove a folder that still holds files, so records refused again are not
    // touched.
    cartella.rmdir(cartella.path()); // once empty
    return scritte;
}

} // namespace archivio
