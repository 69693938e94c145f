/*
 * Carries out the command-line actions on the installations archive and keeps the record of a run
 * on the unit. Most actions open an archive of their own through apriArchivio; those given a key
 * then narrow it to exactly one installation or record, and stop if they cannot. Results go to
 * out, reasons for a failure to err, and the returned status becomes the exit code. RegistroRiga
 * instead keeps its archive open for a whole run: apri comes first, then scegliImpianto, which
 * sets the destination, then the caller's recording, and last riferisci, which reports on both.
 */
#include "ArchivioRiga.h"

#include "DatiProgrammazione.h"
#include "ElencoValori.h"
#include "Esegui.h"
#include "FileProgrammazione.h"
#include "Importazione.h"
#include "Lettura.h"
#include "SchedaLavoro.h"
#include "ServerCondiviso.h"
#include "SincronizzaArchivio.h"
#include "TestiFile.h"
#include "ValoriLeggibili.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

using archivio::Archivio;
using archivio::Impianto;
using archivio::Registrazione;

// Opens the program's archive; its warnings (read-only, damaged, newer) go to err.
bool apriArchivio(Archivio& a, bool scrittura, QTextStream& err) {
    // The warning is printed whatever state comes back, so a command that only reads still tells
    // the user that the archive is, say, read-only, and then goes on.
    const archivio::Stato s = a.apri(archivio::percorsoPredefinito());
    if (!a.avviso().isEmpty())
        err << a.avviso() << '\n';
    if (s == archivio::Stato::Chiuso)
        return false;
    // A reader is content with any state but Chiuso, a writer needs Scrittura: on a read-only
    // archive elencoArchivio proceeds while eliminaDaArchivio ends with NonRiuscito. Apart from
    // RegistroRiga::apri, the callers add no message of their own.
    return !scrittura || s == archivio::Stato::Scrittura;
}

// For the plain listings only; the JSON output takes its times from archivio::testoOra. No zone is
// shown, so two instants an hour apart can read the same when the clocks go back.
QString oraLocale(const QDateTime& t) {
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Without braces the text starts with the digits themselves, so its beginning can be typed as a
// prefix key.
QString uuid(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

// The texts go in unescaped, unlike in riga(), because QJsonDocument does the quoting.
// storiaArchivio inserts "registrazioni" into this object, so a field of that name added here
// would be replaced.
QJsonObject impiantoJson(const Impianto& i) {
    const archivio::DatiCliente& c = i.cliente;
    return {{QStringLiteral("id"), uuid(i.id)},
            {QStringLiteral("codice"), i.codice},
            {QStringLiteral("nome"), c.nome},
            {QStringLiteral("titolo"), c.titolo},
            {QStringLiteral("indirizzo"), c.indirizzo},
            {QStringLiteral("localita"), c.localita},
            {QStringLiteral("telefono1"), c.telefono1},
            {QStringLiteral("telefono2"), c.telefono2},
            {QStringLiteral("etichetta"), i.etichetta},
            {QStringLiteral("creato"), archivio::testoOra(i.creato)},
            {QStringLiteral("attivita"), archivio::testoOra(i.attivita)}};
}

// "differenze" is present even when nothing changed, as an empty array, so a reader of the JSON
// need not test for it.
QJsonObject registrazioneJson(const Registrazione& r) {
    QJsonArray differenze;
    for (const archivio::Variazione& v : r.differenze)
        differenze.append(QJsonObject{{QStringLiteral("nome"), v.nome},
                                      {QStringLiteral("prima"), v.prima},
                                      {QStringLiteral("dopo"), v.dopo}});
    return {{QStringLiteral("id"), uuid(r.id)},
            {QStringLiteral("quando"), archivio::testoOra(r.quando)},
            {QStringLiteral("autore"), r.autore},
            {QStringLiteral("tecnico"), r.tecnico},
            {QStringLiteral("tipo"), archivio::testoTipo(r.tipo)},
            {QStringLiteral("esito"), archivio::testoEsito(r.esito)},
            {QStringLiteral("differenze"), differenze}};
}

// One row of a plain listing: each field as --mostra escapes texts ("(vuoto)" when empty), so
// that no stored text can move the terminal, break the row or forge a field; tabs between.
QString riga(const QStringList& campi) {
    QStringList r;
    r.reserve(campi.size());
    for (const QString& c : campi)
        r.append(editor::valoreInRiga(c));
    return r.join(QLatin1Char('\t'));
}

// One line for an installation: code, customer, locality, newest activity, UUID.
QString rigaImpianto(const Impianto& i) {
    return riga({i.codice, i.cliente.nome, i.cliente.localita, oraLocale(i.attivita), uuid(i.id)});
}

// The one installation a key names, or the reason on err.
std::optional<Impianto> unicoImpianto(const Archivio& a, const QString& chiave, QTextStream& err) {
    const QList<Impianto> trovati = a.risolviImpianto(chiave);
    // Several matches are refused like none: eliminaDaArchivio acts on what is returned here, so a
    // guess could delete the wrong installation.
    if (trovati.size() == 1)
        return trovati.first();
    if (trovati.isEmpty()) {
        err << QStringLiteral("Nessun impianto corrisponde a \u00ab%1\u00bb.\n").arg(chiave);
    } else {
        err << QStringLiteral("Pi\u00f9 impianti corrispondono a \u00ab%1\u00bb: indicarne "
                              "l'identificativo.\n")
                   .arg(chiave);
        // The candidates go to err, keeping out free of anything but results. Each line ends with
        // the UUID, which the user can give as the next key.
        for (const Impianto& i : trovati)
            err << rigaImpianto(i) << '\n';
    }
    return std::nullopt;
}

} // namespace

int elencoArchivio(const Comando& c, QTextStream& out, QTextStream& err) {
    Archivio a;
    if (!apriArchivio(a, false, err))
        return NonRiuscito;
    // c.file carries the search text here, not a path.
    const QList<Impianto> impianti = a.cerca(c.file, -1);
    // An empty list alone does not tell "nothing matched" from "the search failed". Asking
    // errore() before any output keeps a failed search from passing as an empty listing with
    // status Riuscito.
    if (!a.errore().isEmpty()) {
        err << QStringLiteral("Ricerca nell'archivio non riuscita: %1.\n").arg(a.errore());
        return NonRiuscito;
    }
    // No match is still a success: the JSON form prints an empty array, the plain form prints
    // nothing.
    if (c.json) {
        QJsonArray elenco;
        for (const Impianto& i : impianti)
            elenco.append(impiantoJson(i));
        out << QJsonDocument(elenco).toJson(QJsonDocument::Indented);
    } else {
        for (const Impianto& i : impianti)
            out << rigaImpianto(i) << '\n';
    }
    return Riuscito;
}

int storiaArchivio(const Comando& c, QTextStream& out, QTextStream& err) {
    Archivio a;
    if (!apriArchivio(a, false, err))
        return NonRiuscito;
    const std::optional<Impianto> i = unicoImpianto(a, c.file, err);
    if (!i)
        return NonRiuscito;
    const QList<Registrazione> storia = a.storia(i->id);
    if (c.json) {
        QJsonArray elenco;
        for (const Registrazione& r : storia)
            elenco.append(registrazioneJson(r));
        // One object holds the installation's own fields and its records, so the JSON document
        // describes itself without the line that heads the plain form.
        QJsonObject o = impiantoJson(*i);
        o.insert(QStringLiteral("registrazioni"), elenco);
        out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        return Riuscito;
    }
    out << rigaImpianto(*i) << '\n';
    for (const Registrazione& r : storia) {
        out << riga({oraLocale(r.quando), archivio::testoAutore(r), archivio::testoTipo(r.tipo),
                     archivio::testoEsito(r.esito), uuid(r.id)})
            << '\n';
        // The changes follow their record, indented by four spaces. The three texts go through a
        // single arg() call, which substitutes in one pass: a value that itself contains "%1" is
        // not expanded again.
        for (const archivio::Variazione& v : r.differenze)
            out << QStringLiteral("    %1: %2 \u2192 %3\n")
                       .arg(editor::valoreInRiga(v.nome), editor::valoreInRiga(v.prima),
                            editor::valoreInRiga(v.dopo));
    }
    return Riuscito;
}

int eliminaDaArchivio(const Comando& c, QTextStream& out, QTextStream& err) {
    Archivio a;
    if (!apriArchivio(a, true, err))
        return NonRiuscito;
    const std::optional<Impianto> i = unicoImpianto(a, c.file, err);
    if (!i)
        return NonRiuscito;
    // Counted before the removal, since the records go with the installation. The count only
    // serves the message: 1 gives "1 registrazione", 0 or 3 give "0 registrazioni" or "3
    // registrazioni".
    const qsizetype registrazioni = a.storia(i->id).size();
    if (!a.eliminaImpianto(i->id)) {
        err << QStringLiteral("Impianto non eliminato: %1.\n").arg(a.errore());
        return NonRiuscito;
    }
    out << QStringLiteral("Eliminato l'impianto %1 (periferica %2) con %3.")
               .arg(editor::valoreInRiga(i->cliente.nome), editor::valoreInRiga(i->codice),
                    registrazioni == 1 ? QStringLiteral("1 registrazione")
                                       : QStringLiteral("%1 registrazioni").arg(registrazioni));
    // The removal above concerns the local archive; the shared one follows at the next sync, so
    // this is said only when a server is configured. The line break is written afterwards to keep
    // both sentences on one line.
    if (archivio::caricaImpostazioniServer().configurato())
        out << QStringLiteral(" Sar\u00e0 eliminato anche dall'archivio condiviso, per tutti, "
                              "alla prossima sincronizzazione.");
    out << '\n';
    return Riuscito;
}

int importaArchivio(const Comando& c, QTextStream& out, QTextStream& err) {
    // A file where a folder is wanted is named as such: "it does not exist" would be false.
    if (const QFileInfo cartella(c.file); !cartella.isDir()) {
        err << (cartella.exists()
                    ? QStringLiteral("%1 non \u00e8 una cartella: --archivio-importa prende la "
                                     "cartella in cui cercare i file .krl.\n")
                    : QStringLiteral("La cartella %1 non esiste.\n"))
                   .arg(c.file);
        return NonRiuscito;
    }
    Archivio a;
    if (!apriArchivio(a, true, err))
        return NonRiuscito;
    const archivio::EsitoImportazione esito = archivio::importaCartella(a, c.file);
    for (const archivio::FileRifiutato& f : esito.illeggibili) {
        // Each line names its file, also where the reason's words do not.
        const QString nome = editor::testoEscapato(f.percorso);
        // The reason is built with the escaped name, and the test below looks for that same
        // escaped form; with the raw path a name holding special characters would not be found and
        // would be printed twice.
        const QString motivo = app::testoErroreFile(f.motivo, nome, f.campo);
        err << (motivo.contains(nome) ? motivo : nome + QStringLiteral(": ") + motivo) << '\n';
    }
    for (const archivio::VoceSaltata& v : esito.saltate)
        err << QStringLiteral("%1: %2; saltato.\n").arg(v.nome, v.motivo);
    // The totals come before the check for an interruption, so the user also learns how much was
    // dealt with when the import stopped halfway.
    out << QStringLiteral("Registrati: %1; gi\u00e0 presenti: %2; illeggibili: %3; saltati: %4.\n")
               .arg(esito.registrati)
               .arg(esito.giaPresenti)
               .arg(esito.illeggibili.size())
               .arg(esito.saltate.size());
    if (!esito.errore.isEmpty()) {
        err << QStringLiteral("Importazione interrotta: %1.\n").arg(esito.errore);
        return NonRiuscito;
    }
    // Files already present do not count as a failure, unreadable or skipped ones do, although the
    // rest stays recorded: 5 recorded and 2 present give Riuscito, the same with 1 unreadable
    // gives NonRiuscito.
    return esito.illeggibili.isEmpty() && esito.saltate.isEmpty() ? Riuscito : NonRiuscito;
}

namespace {

// The one record a command-line key names; nothing, told on err, when none or several do.
std::optional<QUuid> unicaRegistrazione(const Archivio& a, const QString& chiave,
                                        QTextStream& err) {
    // Gives the identifier only; the callers fetch the record themselves. Unlike unicoImpianto it
    // lists no candidates and asks for a longer key.
    const QList<QUuid> trovate = a.risolviRegistrazione(chiave);
    if (trovate.size() == 1)
        return trovate.first();
    err << (trovate.isEmpty()
                ? QStringLiteral("Nessuna registrazione corrisponde a \u00ab%1\u00bb.\n")
                : QStringLiteral("Pi\u00f9 registrazioni corrispondono a \u00ab%1\u00bb: "
                                 "indicarne pi\u00f9 cifre.\n"))
               .arg(chiave);
    return std::nullopt;
}

} // namespace

int esportaArchivio(const Comando& c, QTextStream& err) {
    Archivio a;
    if (!apriArchivio(a, false, err))
        return NonRiuscito;
    const std::optional<QUuid> trovata = unicaRegistrazione(a, c.file, err);
    if (!trovata)
        return NonRiuscito;
    const std::optional<Registrazione> r = a.registrazione(*trovata);
    editor::DatiProgrammazione dati;
    // The test on r must come first, because the second half dereferences it. A record that is
    // gone and one that cannot be decoded get the same message.
    if (!r || files::leggiRecord(dati, r->record) != files::Esito::Ok) {
        err << QStringLiteral("La registrazione non si legge dall'archivio.\n");
        return NonRiuscito;
    }
    const files::Esito e = files::Salva_Dati(dati, c.fileUscita);
    if (e != files::Esito::Ok) {
        err << app::testoErroreFile(e, c.fileUscita) << '\n';
        return NonRiuscito;
    }
    return Riuscito;
}

// schedaDellaRiga comes here only when no file has the key as its path, so an existing file wins
// over a record with the same key.
std::optional<rapporto::Scheda> schedaDaArchivio(const QString& chiave, QTextStream& err) {
    Archivio a;
    if (!apriArchivio(a, false, err))
        return std::nullopt;
    const std::optional<QUuid> trovata = unicaRegistrazione(a, chiave, err);
    if (!trovata)
        return std::nullopt;
    std::optional<rapporto::Scheda> scheda = app::schedaDellaRegistrazione(a, *trovata);
    if (!scheda)
        err << QStringLiteral("La registrazione non si legge dall'archivio.\n");
    return scheda;
}

int verificaArchivio(QTextStream& out, QTextStream& err) {
    const QString percorso = archivio::percorsoPredefinito();
    const QString nome = QDir::toNativeSeparators(percorso);
    // The check takes a path, not an open Archivio, so this function bypasses apriArchivio and has
    // to report an absent file itself.
    if (!QFileInfo(percorso).isFile()) {
        err << QStringLiteral("L'archivio %1 non c'\u00e8.\n").arg(nome);
        return NonRiuscito;
    }
    const archivio::EsitoControllo e = archivio::controllaIntegrita(percorso);
    switch (e.stato) {
    case archivio::EsitoControllo::Stato::Superato:
        out << QStringLiteral("L'archivio %1 \u00e8 integro.\n").arg(nome);
        return Riuscito;
    // The findings are the answer asked for and go to out; a file that could not be examined has
    // no answer, so its cause goes to err. Both end with NonRiuscito.
    case archivio::EsitoControllo::Stato::Danneggiato:
        out << QStringLiteral("L'archivio %1 \u00e8 danneggiato:\n").arg(nome);
        for (const QString& r : e.rilievi)
            out << QStringLiteral("    ") << r << '\n';
        return NonRiuscito;
    default:
        err << QStringLiteral("L'archivio %1 non si pu\u00f2 leggere: %2.\n").arg(nome, e.causa);
        return NonRiuscito;
    }
}

int sincronizzaArchivio(const Comando& c, QTextStream& out, QTextStream& err) {
    archivio::ImpostazioniServer impostazioni = archivio::caricaImpostazioniServer();
    QString errore;
    // An empty c.file leaves the stored settings as loaded. A malformed connection string is a
    // mistake in the command line, hence RigaErrata, and no sync is attempted.
    if (!c.file.isEmpty() && !archivio::leggiConnessione(c.file, impostazioni, errore)) {
        err << QStringLiteral("Connessione non valida: %1.\n").arg(errore);
        return RigaErrata;
    }
    // Left unopened here: sincronizzaCon receives it together with the path.
    archivio::Archivio locale;
    app::FermoSincronizzazione fermo;
    const app::RisultatoSincronizzazione r = app::sincronizzaCon(
        locale, archivio::percorsoPredefinito(), impostazioni, QString(), fermo);
    const QString messaggio = app::messaggioSincronizzazione(r);
    if (r.come == app::RisultatoSincronizzazione::Come::Riuscita) {
        out << messaggio << '\n';
        return Riuscito;
    }
    err << messaggio << '\n';
    return NonRiuscito;
}

bool RegistroRiga::apri(QTextStream& err) {
    if (apriArchivio(archivio_, true, err))
        return true;
    err << QStringLiteral("L'archivio non pu\u00f2 registrare: la periferica non \u00e8 stata "
                          "usata.\n");
    return false;
}

// Finding no match is not a failure, so the result is true in every case. programma searches by
// code and customer name, carica by code alone.
bool RegistroRiga::scegliImpianto(const editor::Valori& valori, bool soloCodice, QTextStream& err) {
    const archivio::DatiCliente cliente = archivio::datiCliente(valori);
    const QString& codice = valori.testo(editor::Testo::txtCodice);
    // first() is used below as the installation with the newest activity, and the message says so;
    // both searches must therefore return their matches in that order.
    const QList<Impianto> adatti =
        soloCodice ? archivio_.conCodice(codice) : archivio_.adatti(codice, cliente.nome);
    // A new installation goes in with the run's first record, never alone.
    const Impianto scelto =
        adatti.isEmpty() ? archivio::nuovoImpianto(cliente, codice) : adatti.first();
    // A run without a window asks nothing: what it chose is told before the unit is touched.
    if (adatti.isEmpty())
        err << QStringLiteral("Nessun impianto adatto nell'archivio: nuovo impianto %1, scritto "
                              "con la prima registrazione.\n")
                   .arg(uuid(scelto.id));
    else if (adatti.size() > 1)
        err << QStringLiteral("%1 impianti adatti nell'archivio: scelto quello con l'attivit\u00e0 "
                              "pi\u00f9 recente, %2.\n")
                   .arg(adatti.size())
                   .arg(uuid(scelto.id));
    // A new installation is handed over whole, because the archive does not hold it yet; for a
    // known one the identifier is enough.
    destinazione_ =
        adatti.isEmpty() ? archivio::Destinazione(scelto) : archivio::Destinazione(scelto.id);
    return true;
}

// A record kept waiting beside the archive is not lost: the run's own outcome stands.
bool RegistroRiga::riferisci(bool registrati, QTextStream& err) const {
    if (registrati)
        err << QStringLiteral("Registrato nell'archivio, impianto %1.\n")
                   .arg(uuid(destinazione_.impianto));
    else
        err << QStringLiteral("Registrazione nell'archivio non riuscita: %1.\n")
                   .arg(archivio_.errore());
    // True does not always mean recorded: with registrati false but records waiting, the failure
    // is still told on err, yet the caller goes on to return the run's own status. Only false on
    // both turns the run into NonRiuscito.
    return registrati || archivio_.conRegistrazioniInAttesa();
}

} // namespace cli
