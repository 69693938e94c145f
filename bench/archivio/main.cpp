// The installations archive at a company's size: searching, opening a history, importing files
// and syncing with a server, against their budgets; the database's size per record. Prints one
// table; exit status 1 when a figure misses its budget.

#include "Archivio.h"
#include "ArchivioSulServer.h"
#include "ControlloIntegrita.h"
#include "DatiGenerati.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "Importazione.h"
#include "Lettura.h"
#include "RicercaInSottofondo.h"
#include "ServerCondiviso.h"
#include "ServerPostgres.h"
#include "Sincronizzazione.h"
#include "Sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>

namespace {

// With the next figure this gives 25 records per installation, the ratio sincronizzazione() keeps
// with its 10,000 records over 400 installations.
constexpr int kImpianti = 20000;
constexpr int kRegistrazioni = 500000;
// The labels in main() spell out this count and the next, so they must change together.
constexpr int kFileImportati = 1000;
constexpr int kDaSincronizzare = 10000;

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// Prints one row and tells whether its budget is met. A limite of zero or less marks a figure
// without a budget, which passes. The check uses the unrounded value: against 50, a figure of
// 50.04 is shown as 50.0 and still misses.
bool riga(const QString& misura, double valore, const QString& unita, double limite) {
    const bool ok = limite <= 0 || valore <= limite;
    out() << QStringLiteral("%1 %2 %3  %4\n")
                 .arg(misura, -52)
                 .arg(valore, 10, 'f', 1)
                 .arg(unita, -4)
                 .arg(limite > 0 ? QStringLiteral("(al massimo %1)%2")
                                       .arg(limite)
                                       .arg(ok ? QString() : QStringLiteral("  NON RAGGIUNTO"))
                                 : QString());
    // Flushed row by row, so the finished figures show while the next one is still being measured.
    out().flush();
    return ok;
}

// Reading the timer leaves it running, so one timer can give several figures counted from the same
// start.
double millisecondi(QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Every keystroke of a few searches, as the installer types them: the slowest answer.
double ricercaPiuLenta(archivio::Archivio& a, double& mediana) {
    QList<double> tempi;
    for (const QString& parola : {QStringLiteral("rossi mario"), QStringLiteral("forli"),
                                  QStringLiteral("via garibaldi 12"), QStringLiteral("0543"),
                                  QStringLiteral("ditta 1999"), QStringLiteral("zzz")}) {
        // Each prefix is one query: "0543" asks for "0", "05", "054" and "0543".
        for (int n = 1; n <= parola.size(); ++n) {
            QElapsedTimer t;
            t.start();
            const QList<archivio::Impianto> trovati = a.cerca(parola.left(n));
            // Read while trovati is still alive, so freeing the results isn't counted.
            tempi.append(millisecondi(t));
            Q_UNUSED(trovati);
        }
    }
    std::sort(tempi.begin(), tempi.end());
    // The six texts make 49 keystrokes, so index 24 is the exact middle.
    mediana = tempi[tempi.size() / 2];
    return tempi.last();
}

// The same keystrokes as the window asks them, on the search's own thread: from the request to
// the answer in the window's event loop.
double ricercaInSottofondoPiuLenta(const QString& percorso) {
    archivio::RicercaInSottofondo ricerca(percorso);
    double peggiore = 0;
    for (const QString& parola : {QStringLiteral("rossi mario"), QStringLiteral("forli"),
                                  QStringLiteral("via garibaldi 12"), QStringLiteral("0543"),
                                  QStringLiteral("ditta 1999"), QStringLiteral("zzz")}) {
        for (int n = 1; n <= parola.size(); ++n) {
            // A fresh loop for each keystroke: the connection is made before the request, so the
            // answer can't slip by, and it goes away with the loop.
            QEventLoop ciclo;
            QObject::connect(&ricerca, &archivio::RicercaInSottofondo::trovati, &ciclo,
                             &QEventLoop::quit);
            QElapsedTimer t;
            t.start();
            ricerca.cerca(parola.left(n));
            // Blocks until trovati is emitted, so one request is answered before the next is made.
            ciclo.exec();
            peggiore = std::max(peggiore, millisecondi(t));
        }
    }
    return peggiore;
}

// Opening the archive as the window does, with the file due for its daily check: how soon it
// answers, how long the check runs beside it; then opening again, the file checked today.
void aperturaPerLaFinestra(const QString& percorso) {
    archivio::setControlloInSottofondo(true);
    {
        archivio::Archivio a;
        a.apri(percorso);
        QSqlError e;
        archivio::notaControlloSuperato(a.db(), QDateTime::currentDateTimeUtc().addDays(-2), e);
    }
    QElapsedTimer t;
    t.start();
    {
        archivio::Archivio a;
        a.apri(percorso);
        const double apertura = millisecondi(t);
        a.cerca(QStringLiteral("rossi"));
        riga(QStringLiteral("apertura per la finestra, fino alla prima ricerca"), millisecondi(t),
             QStringLiteral("ms"), 0);
        riga(QStringLiteral("  di cui l'apertura"), apertura, QStringLiteral("ms"), 0);
        while (a.inControllo())
            QThread::msleep(10);
        riga(QStringLiteral("controllo d'integrità accanto alla finestra"), millisecondi(t) / 1000,
             QStringLiteral("s"), 0);
    }
    t.restart();
    {
        archivio::Archivio a;
        a.apri(percorso);
        riga(QStringLiteral("apertura di nuovo, il file controllato oggi"), millisecondi(t),
             QStringLiteral("ms"), 0);
    }
    archivio::setControlloInSottofondo(false);
}

// A whole `programmatore --archivio-elenco` finding nothing, from the process's start to its end
// (Qt's start-up included): the fastest of five.
double elencoDaRigaDiComando(const QString& dati) {
    double migliore = -1;
    for (int n = 0; n < 5; ++n) {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PROGRAMMATORE_DATI"), dati);
        p.setProcessEnvironment(ambiente);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(PROGRAMMATORE_ESEGUIBILE),
                {QStringLiteral("--archivio-elenco"), QStringLiteral("zzzz")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return -1;
        const double ms = millisecondi(t);
        migliore = migliore < 0 ? ms : std::min(migliore, ms);
    }
    return migliore;
}

// Times 200 histories of installations drawn with a fixed seed and returns the slowest.
// registrazioni receives the average length of a history, so that the time can be read against the
// amount of data.
double storiaPiuLenta(archivio::Archivio& a, const QList<QUuid>& impianti, double& registrazioni) {
    QRandomGenerator caso(11);
    double peggiore = 0;
    qsizetype totale = 0;
    for (int n = 0; n < 200; ++n) {
        QElapsedTimer t;
        t.start();
        totale += a.storia(impianti[int(caso.bounded(impianti.size()))]).size();
        peggiore = std::max(peggiore, millisecondi(t));
    }
    registrazioni = double(totale) / 200;
    return peggiore;
}

// Writes the files first and times only the import into an archive of its own. Returns seconds, or
// -1 when a file can't be written.
double importazione(const Campioni& c, const QString& cartella) {
    QDir d(cartella);
    d.mkpath(QStringLiteral("krl"));
    // Every file a customer and a unit of its own, as a company's folder of files holds them.
    for (int n = 0; n < kFileImportati; ++n) {
        editor::DatiProgrammazione dati;
        // The samples are reused in turn: with 64 of them, file 64 takes sample 0 again.
        files::leggiRecord(dati, c.record[n % c.record.size()]);
        dati.setTesto(editor::Testo::txtNome, clienteGenerato(n).nome);
        // Names repeat after 200 files, so the code, "0000" to "0999", is what sets each customer
        // apart.
        dati.setTesto(editor::Testo::txtCodice,
                      QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
        if (files::Salva_Dati(dati, d.filePath(QStringLiteral("krl/impianto_%1.krl").arg(n))) !=
            files::Esito::Ok)
            return -1;
    }
    archivio::Archivio a;
    a.apri(d.filePath(QStringLiteral("importazione.sqlite")));
    QElapsedTimer t;
    t.start();
    const archivio::EsitoImportazione e =
        archivio::importaCartella(a, d.filePath(QStringLiteral("krl")));
    const double s = millisecondi(t) / 1000;
    if (e.registrati != kFileImportati)
        out() << QStringLiteral("importazione incompleta: %1 registrati, %2 presenti, %3 "
                                "illeggibili, %4\n")
                     .arg(e.registrati)
                     .arg(e.giaPresenti)
                     .arg(e.illeggibili.size())
                     .arg(e.errore);
    return s;
}

// A company's whole archive sent by its first laptop to the team's empty server, in one sync
// (which then fetches what arrived, its own records included, as every sync does): seconds.
double primoInvio(const QString& grande, const archivio::ImpostazioniServer& i) {
    archivio::Archivio a;
    a.apri(grande);
    archivio::ConnessioneServer db;
    db.apri(i, QString());
    QElapsedTimer t;
    t.start();
    const archivio::EsitoSincronizzazione e = archivio::sincronizza(a, db);
    const double secondi = millisecondi(t) / 1000;
    if (e.riuscita && e.inviate == kRegistrazioni)
        return secondi;
    out() << QStringLiteral("primo invio non riuscito: %1 (%2 inviate)\n")
                 .arg(e.errore)
                 .arg(e.inviate);
    return -1;
}

// A sync with nothing to send nor to fetch, on a company's archive every record of which the
// server already has: the median of five, in milliseconds.
double sincronizzazioneVuota(const QString& grande, const archivio::ImpostazioniServer& i) {
    archivio::Archivio a;
    a.apri(grande);
    archivio::ConnessioneServer db;
    db.apri(i, QString());
    QList<double> tempi;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer t;
        t.start();
        const archivio::EsitoSincronizzazione e = archivio::sincronizza(a, db);
        if (!e.riuscita || e.inviate != 0 || e.ricevute != 0)
            return -1;
        tempi << millisecondi(t);
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[2];
}

// The window's peak memory once it has started over the company's archive with the shared
// archive set, its first sync done beside it: MiB.
double memoriaDellaFinestra(const QString& dati, const archivio::ImpostazioniServer& i) {
    archivio::salvaImpostazioniServer(i);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("PROGRAMMATORE_DATI"), dati);
    const auto mib =
        bench::piccoMemoriaDopoAvvio(QStringLiteral(PROGRAMMATORE_ESEGUIBILE), ambiente);
    return mib ? *mib : -1;
}

// The team's server at work, each figure -1 when it could not be measured.
struct FigureServer {
    double inviate = -1;    // 10,000 records written offline on one laptop, sent: seconds
    double ricevute = -1;   // ... fetched by a second laptop: seconds
    double primoInvio = -1; // the company's archive to an empty server: seconds
    double vuota = -1;      // then a sync with nothing to send: milliseconds
    double memoria = -1;    // the window over the company's archive, shared: MiB
};

// The 10,000 records of one laptop to the team's database, and back to a second laptop.
void tantiDaUnPortatile(const Campioni& c, const QString& cartella, archivio::ImpostazioniServer i,
                        FigureServer& f) {
    {
        archivio::Archivio a;
        a.apri(QDir(cartella).filePath(QStringLiteral("portatile-a.sqlite")));
        generaArchivio(a, c, kDaSincronizzare / 25, kDaSincronizzare);
        i.utente = QStringLiteral("anna");
        archivio::ConnessioneServer db;
        db.apri(i, QString());
        QElapsedTimer t;
        t.start();
        const archivio::EsitoSincronizzazione e = archivio::sincronizza(a, db);
        f.inviate = millisecondi(t) / 1000;
        if (!e.riuscita || e.inviate != kDaSincronizzare) {
            out() << QStringLiteral("sincronizzazione non riuscita: %1 (%2 inviate)\n")
                         .arg(e.errore)
                         .arg(e.inviate);
            f.inviate = -1;
        }
    }
    archivio::Archivio b;
    b.apri(QDir(cartella).filePath(QStringLiteral("portatile-b.sqlite")));
    i.utente = QStringLiteral("bruno");
    archivio::ConnessioneServer db;
    db.apri(i, QString());
    QElapsedTimer t;
    t.start();
    const archivio::EsitoSincronizzazione e = archivio::sincronizza(b, db);
    f.ricevute = e.ricevute == kDaSincronizzare ? millisecondi(t) / 1000 : -1;
}

// A server started for the run, with two databases of the team's archive: one for the 10,000
// records of a laptop, one for the company's archive `grande` (in the data folder `dati`).
FigureServer sincronizzazione(const Campioni& c, const QString& cartella, const QString& grande,
                              const QString& dati) {
    FigureServer f;
    ServerPostgres server;
    if (!server.motivo().isEmpty()) {
        out() << QStringLiteral("server PostgreSQL non avviato: %1\n").arg(server.motivo());
        return f;
    }
    for (const QString& errore :
         {preparaArchivioSulServer(server, QStringLiteral(ARCHIVIO_SQL),
                                   {QStringLiteral("anna"), QStringLiteral("bruno")}),
          preparaArchivioSulServer(server, QStringLiteral(ARCHIVIO_SQL), {},
                                   QStringLiteral("impresa"))}) {
        if (!errore.isEmpty()) {
            out() << errore << '\n';
            return f;
        }
    }
    archivio::ImpostazioniServer i;
    i.host = server.host();
    i.porta = server.porta();
    i.database = QStringLiteral("archivio");
    i.modoTls = QStringLiteral("disable");
    tantiDaUnPortatile(c, cartella, i, f);
    i.database = QStringLiteral("impresa");
    i.utente = QStringLiteral("anna");
    f.primoInvio = primoInvio(grande, i);
    if (f.primoInvio >= 0)
        f.vuota = sincronizzazioneVuota(grande, i);
    f.memoria = memoriaDellaFinestra(dati, i);
    return f;
}

} // namespace

int main(int argc, char* argv[]) {
    // The shared archive's settings, which the window measured here reads too, in a folder of
    // the run's own: never the user's.
    const QTemporaryDir impostazioni;
    qputenv("PROGRAMMATORE_IMPOSTAZIONI", QFile::encodeName(impostazioni.path()));
    QCoreApplication applicazione(argc, argv);
    QTemporaryDir cartella;
    const Campioni c = campioni(64);
    bool ok = true;
    out() << QStringLiteral("Archivio degli impianti: %1 impianti, %2 registrazioni generate\n")
                 .arg(kImpianti)
                 .arg(kRegistrazioni);
    out().flush();
    // The program's own archive in a data folder of its own, for the command line's runs.
    const QString dati = cartella.filePath(QStringLiteral("dati"));
    QDir().mkpath(dati);
    const QString percorso = QDir(dati).filePath(QStringLiteral("archivio.sqlite"));
    {
        archivio::Archivio a;
        a.apri(percorso);
        QElapsedTimer t;
        t.start();
        const QList<QUuid> impianti = generaArchivio(a, c, kImpianti, kRegistrazioni);
        riga(QStringLiteral("generazione (non è un obiettivo)"), millisecondi(t) / 1000,
             QStringLiteral("s"), 0);
        QSqlQuery(a.db()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        riga(QStringLiteral("dimensione per registrazione"),
             double(QFileInfo(percorso).size()) / kRegistrazioni, QStringLiteral("B"), 0);
        double mediana = 0;
        ok &= riga(QStringLiteral("ricerca, tasto più lento"), ricercaPiuLenta(a, mediana),
                   QStringLiteral("ms"), 50);
        riga(QStringLiteral("ricerca, tasto mediano"), mediana, QStringLiteral("ms"), 0);
        double media = 0;
        ok &= riga(QStringLiteral("storia di un impianto, la più lenta"),
                   storiaPiuLenta(a, impianti, media), QStringLiteral("ms"), 100);
        riga(QStringLiteral("registrazioni per storia, in media"), media, QString(), 0);
        ok &= riga(QStringLiteral("ricerca in sottofondo, tasto più lento"),
                   ricercaInSottofondoPiuLenta(percorso), QStringLiteral("ms"), 50);
    }
    {
        // The command line does not check the whole file unless asked: from the opening to the
        // first query's answer, as --archivio-elenco runs them.
        QElapsedTimer t;
        t.start();
        archivio::Archivio a;
        a.apri(percorso);
        a.cerca(QStringLiteral("zzz"));
        ok &= riga(QStringLiteral("riga di comando, dall'apertura alla prima risposta"),
                   millisecondi(t), QStringLiteral("ms"), 100);
    }
    riga(QStringLiteral("riga di comando, --archivio-elenco intero (processo)"),
         elencoDaRigaDiComando(dati), QStringLiteral("ms"), 0);
    {
        QElapsedTimer t;
        t.start();
        const archivio::EsitoControllo e = archivio::controllaIntegrita(percorso);
        if (e.stato != archivio::EsitoControllo::Stato::Superato)
            out() << QStringLiteral("controllo d'integrità non superato\n");
        riga(QStringLiteral("controllo d'integrità (--archivio-verifica)"), millisecondi(t) / 1000,
             QStringLiteral("s"), 0);
    }
    aperturaPerLaFinestra(percorso);
    const double importati = importazione(c, cartella.path());
    ok &= importati >= 0 &&
          riga(QStringLiteral("1000 file .krl importati"), importati, QStringLiteral("s"), 10);
    const FigureServer f = sincronizzazione(c, cartella.path(), percorso, dati);
    ok &= f.inviate >= 0 && riga(QStringLiteral("10000 registrazioni inviate al server"), f.inviate,
                                 QStringLiteral("s"), 30);
    ok &= f.ricevute >= 0 && riga(QStringLiteral("10000 registrazioni ricevute dal server"),
                                  f.ricevute, QStringLiteral("s"), 30);
    ok &= f.primoInvio >= 0 && riga(QStringLiteral("primo invio di 500000 registrazioni a un "
                                                   "server vuoto"),
                                    f.primoInvio, QStringLiteral("s"), 300);
    ok &= f.vuota >= 0 && riga(QStringLiteral("sincronizzazione senza nulla da inviare, 500000 "
                                              "registrazioni"),
                               f.vuota, QStringLiteral("ms"), 20);
    ok &= f.memoria >= 0 && riga(QStringLiteral("memoria della finestra sull'archivio, condiviso"),
                                 f.memoria, QStringLiteral("MiB"), 60);
    return ok ? 0 : 1;
}
