// Many programs on one archive at once, as an installer's laptop runs them: this process holds
// a connection as the window does (reading, writing, its integrity check in the background),
// while imports, listings, checks and a programming with --archivio run as processes of their
// own. Afterwards the file is intact, every record reported as written is there once, no
// installation is left without records, and no process ever held a deleted -wal or -shm.

#include "Archivio.h"
#include "ArchivioProva.h"
#include "ControlloIntegrita.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "Importazione.h"
#include "RegistrazioniInAttesa.h"
#include "SimulatoreAvviato.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// Imports at once; as each ends, the next folder's starts while the programming runs.
constexpr int kImportazioni = 3;
// An upper limit, not the number that runs: a new import starts only while the programming is
// still going, so the final counts use importazioni.size() instead.
constexpr int kCartelle = 12;
// Also the number each short import must report as recorded, with none already present.
constexpr int kFilePerImportazione = 25;
constexpr int kFileImportazioneLunga = 100;
constexpr int kFileIniziali = 20;

// Writes `quanti` programmings, each a customer and a unit code of its own, below `cartella`.
bool scriviFileKrl(const QString& cartella, const QString& prefisso, int quanti) {
    // The folder is made first because the files are saved straight into it.
    QDir().mkpath(cartella);
    for (int n = 0; n < quanti; ++n) {
        editor::DatiProgrammazione d;
        d.setTesto(editor::Testo::txtNome, QStringLiteral("Cliente %1-%2").arg(prefisso).arg(n));
        // The callers' prefixes keep the codes apart. The dash in "A1-" matters: folder 1, file 11
        // gives A1-11 and folder 11, file 1 gives A11-1, where without it both would be A111 and
        // the count of distinct installations would fall short.
        d.setTesto(editor::Testo::txtCodice, QStringLiteral("%1%2").arg(prefisso).arg(n));
        if (files::Salva_Dati(d, QDir(cartella).filePath(QStringLiteral("f%1.krl").arg(n))) !=
            files::Esito::Ok)
            return false;
    }
    return true;
}

// What a process holds of the archive's files that is gone from the folder: a mapping (the
// -shm) or a descriptor, as /proc shows them.
QStringList fileCancellati(qint64 pid) {
    // The search is for a name containing archivio.sqlite, so it covers the database and its -wal
    // and -shm alike; Linux adds "(deleted)" to the path of a file that has been unlinked. A
    // process that has already ended gives nothing to read and so an empty list, not an error.
    QStringList r;
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    QFile mappe(proc + QStringLiteral("/maps"));
    if (mappe.open(QIODevice::ReadOnly))
        for (const QByteArray& riga : mappe.readAll().split('\n'))
            if (riga.contains("archivio.sqlite") && riga.endsWith("(deleted)"))
                r << QString::fromLocal8Bit(riga);
    const QDir descrittori(proc + QStringLiteral("/fd"));
    for (const QString& fd : descrittori.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char bersaglio[4096];
        const QByteArray link = QFile::encodeName(descrittori.filePath(fd));
        // readlink writes no terminating zero, so the name below is built from the length it
        // returns.
        const ssize_t n = ::readlink(link.constData(), bersaglio, sizeof bersaglio - 1);
        // A descriptor can be closed between the listing and this call; it is passed over.
        if (n <= 0)
            continue;
        const QByteArray nome(bersaglio, int(n));
        if (nome.contains("archivio.sqlite") && nome.endsWith("(deleted)"))
            r << QStringLiteral("fd %1 -> %2").arg(fd, QString::fromLocal8Bit(nome));
    }
    return r;
}

// One program started by the test, with its outcome once it ends.
struct Programma {
    // Kept to name the program in the message when it fails.
    QStringList argomenti;
    std::unique_ptr<QProcess> p = std::make_unique<QProcess>();
    // Set last by the handler in avvia, so out and err are complete once it is true. A program
    // that cannot be started never emits finished, leaves this false and makes the test run into
    // its timeout.
    bool finito = false;
    QByteArray out;
    QByteArray err;
};

} // namespace

// Holds what the test shares with its programs. Members are destroyed in reverse order, so the
// processes in programmi_ are gone before cartella_ removes the folder they work in.
class TestArchivioConcorrente : public QObject {
    Q_OBJECT

    QTemporaryDir cartella_;
    QProcessEnvironment ambiente_;
    // Pointers, so that the references avvia returns stay valid while the vector grows.
    std::vector<std::unique_ptr<Programma>> programmi_;
    // Filled by osserva during the run and checked only at the end.
    QStringList cancellati_;

    // Starts a program and returns at once; its outcome arrives through the event loop, so finito
    // changes only while the test is processing events.
    Programma& avvia(const QStringList& argomenti) {
        auto programma = std::make_unique<Programma>();
        Programma& p = *programma;
        p.argomenti = argomenti;
        p.p->setProcessEnvironment(ambiente_);
        // Connected before the start so that even a very short run is noticed. The handler keeps a
        // reference to the Programma, which must therefore outlive its process.
        connect(p.p.get(), &QProcess::finished, this, [&p] {
            p.out = p.p->readAllStandardOutput();
            p.err = p.p->readAllStandardError();
            p.finito = true;
        });
        p.p->start(QStringLiteral(PROGRAMMATORE_ESEGUIBILE), argomenti);
        // Only the pointer moves; the object that p and the handler refer to stays where it is.
        programmi_.push_back(std::move(programma));
        return p;
    }

    bool tuttiFiniti() const {
        for (const auto& p : programmi_)
            if (!p->finito)
                return false;
        return true;
    }

    // A sample of this moment, for the test's own process, which holds the window's connection,
    // and for the programs still running. The process id is 0 while a program is not running, and
    // such a program is skipped.
    void osserva() {
        cancellati_ << fileCancellati(QCoreApplication::applicationPid());
        for (const auto& p : programmi_)
            if (!p->finito && p->p->processId() > 0)
                cancellati_ << fileCancellati(p->p->processId());
    }

private slots:
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        const QString dati = cartella_.filePath(QStringLiteral("dati"));
        // Set for this process, while ambiente_ carries the same folder to the programs: both
        // sides must reach the same archive or the test would prove nothing.
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati));
        ambiente_ = QProcessEnvironment::systemEnvironment();
        ambiente_.insert(QStringLiteral("PROGRAMMATORE_DATI"), dati);
        ambiente_.insert(QStringLiteral("PROGRAMMATORE_IMPOSTAZIONI"),
                         cartella_.filePath(QStringLiteral("impostazioni")));
        ambiente_.insert(QStringLiteral("XDG_CONFIG_HOME"),
                         cartella_.filePath(QStringLiteral("impostazioni")));
    }

    void moltiProgrammiUnFile() {
        const QString percorso = archivio::percorsoPredefinito();
        QVERIFY(scriviFileKrl(cartella_.filePath("iniziali"), "I", kFileIniziali));
        {
            // The block closes this first connection before the window's is opened.
            archivio::Archivio a;
            QCOMPARE(a.apri(percorso), archivio::Stato::Scrittura);
            QCOMPARE(archivio::importaCartella(a, cartella_.filePath("iniziali")).registrati,
                     kFileIniziali);
        }
        // All twelve folders are written now, so that the timer's slot only has to start a
        // process.
        for (int k = 0; k < kCartelle; ++k)
            QVERIFY(scriviFileKrl(cartella_.filePath(QString("imp%1").arg(k)),
                                  QString("A%1-").arg(k), kFilePerImportazione));
        QVERIFY(scriviFileKrl(cartella_.filePath("lunga"), "L", kFileImportazioneLunga));
        editor::DatiProgrammazione d;
        d.setTesto(editor::Testo::txtNome, QStringLiteral("Programmato"));
        // A customer and code found in no imported file: the programming adds one installation and
        // one record.
        d.setTesto(editor::Testo::txtCodice, QStringLiteral("P1"));
        const QString krl = cartella_.filePath("programmato.krl");
        QCOMPARE(files::Salva_Dati(d, krl), files::Esito::Ok);
        // Its destructor kills the simulator, also when a failed check leaves the function early.
        Simulatore unita;
        QVERIFY(unita.avvia(cartella_.filePath("memoria.bin")));

        // The window's connection, due for its daily check, which starts beside it.
        archivio::setControlloInSottofondo(true);
        // Dates the last passed check two days back, over a short connection of its own, so that a
        // daily check is due again. Returns whether the date was written.
        auto dovuto = [&percorso] {
            archivio::Archivio a;
            a.apri(percorso);
            QSqlError e;
            return archivio::notaControlloSuperato(a.db(),
                                                   QDateTime::currentDateTimeUtc().addDays(-2), e);
        };
        // Must come before the window opens the archive, or no check would be due at that moment.
        QVERIFY(dovuto());
        archivio::Archivio finestra;
        QCOMPARE(finestra.apri(percorso), archivio::Stato::Scrittura);
        const QUuid impiantoFinestra = finestra.cerca("").first().id;

        Programma& lunga = avvia({"--archivio-importa", cartella_.filePath("lunga")});
        QList<Programma*> importazioni;
        // The number of imports so far is the next folder's index: imp0, imp1 and so on. Each
        // folder is imported once, which is why "già presenti: 0" can be required later.
        auto importa = [&] {
            importazioni << &avvia({"--archivio-importa",
                                    cartella_.filePath(QString("imp%1").arg(importazioni.size()))});
        };
        for (int k = 0; k < kImportazioni; ++k)
            importa();
        Programma& programmazione =
            avvia({"--programma", krl, "--porta", unita.dispositivo(), "--archivio"});
        // Listings and checks one after the other, for as long as the rest runs.
        const QList<QStringList> elenchi = {{"--archivio-elenco"},
                                            {"--archivio-storia", "I1"},
                                            {"--archivio-verifica"},
                                            {"--archivio-elenco", "cliente", "--json"}};
        QList<Programma*> letture;
        letture << &avvia(elenchi[0]);

        // Counts only the records aggiungi accepted, since the total at the end must match
        // exactly.
        int scritteDallaFinestra = 0;
        int controlli = 0;
        QTimer passo;
        // Runs in the test's own thread, from the event loop that the wait below keeps turning, so
        // it never overlaps the handlers that set finito.
        connect(&passo, &QTimer::timeout, this, [&] {
            osserva();
            int inCorso = 0;
            for (const Programma* p : std::as_const(importazioni))
                inCorso += p->finito ? 0 : 1;
            // At most one import is added at each tick, and none once the programming has ended.
            if (inCorso < kImportazioni && !programmazione.finito &&
                importazioni.size() < kCartelle)
                importa();
            // One listing at a time: until it ends, the window's work below waits too.
            if (!letture.last()->finito)
                return;
            // Size modulo four walks through the commands: the second run is the history, the
            // third the check, the fourth the JSON listing, the fifth the first again. Once the
            // long import and the programming are over no more are started, which lets the wait
            // end.
            if (!lunga.finito || !programmazione.finito)
                letture << &avvia(elenchi[letture.size() % elenchi.size()]);
            // The window reads, records now and then, and checks again once a check is over.
            finestra.cerca("cliente");
            finestra.storia(impiantoFinestra);
            // The last value goes 1 to 9 and back to 1, so each record differs from the one
            // before. It advances only after a successful write; a refused one is tried again with
            // the same value.
            archivio::Registrazione r = prova::registrazione(
                impiantoFinestra, prova::recordDi("Cliente I-0", "I0",
                                                  QString::number(scritteDallaFinestra % 9 + 1)));
            if (scritteDallaFinestra < 10 && finestra.aggiungi(r))
                ++scritteDallaFinestra;
            // dovuto stands last because it writes to the archive: it runs only when no check is
            // in progress and fewer than three have been started here.
            if (!finestra.inControllo() && controlli < 3 && dovuto()) {
                ++controlli;
                archivio::avviaControllo(percorso);
            }
        });
        passo.start(5);
        // Four minutes at most. The condition is evaluated between rounds of events, so timer and
        // processes go on meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(tuttiFiniti() && letture.last()->finito, 240000);
        passo.stop();
        // The programs have ended, so this last look concerns the test's own process.
        osserva();
        // The checks in the background must be over before their outcome is read below.
        archivio::attendiControlli();

        QVERIFY2(cancellati_.isEmpty(), qPrintable(cancellati_.join('\n')));
        for (const auto& p : programmi_)
            QVERIFY2(p->p->exitStatus() == QProcess::NormalExit && p->p->exitCode() == 0,
                     qPrintable(p->argomenti.join(' ') + ": " + QString::fromUtf8(p->err)));
        QVERIFY2(
            lunga.out.contains(
                QString("Registrati: %1; già presenti: 0;").arg(kFileImportazioneLunga).toUtf8()),
            lunga.out.constData());
        for (const Programma* p : importazioni)
            QVERIFY2(
                p->out.contains(
                    QString("Registrati: %1; già presenti: 0;").arg(kFilePerImportazione).toUtf8()),
                p->out.constData());
        QVERIFY2(programmazione.err.contains("Registrato nell'archivio"),
                 programmazione.err.constData());
        QVERIFY(letture.size() >= 2);
        // Only a finding of damage fails here; a check that reached no verdict does not.
        QVERIFY(archivio::esitoNoto(percorso).stato !=
                archivio::EsitoControllo::Stato::Danneggiato);
        QCOMPARE(finestra.stato(), archivio::Stato::Scrittura);
        finestra.chiudi();
        // Turned off before the archive is opened again for the counts.
        archivio::setControlloInSottofondo(false);

        // With all twelve short imports this is 20 + 12 × 25 + 100 = 420; with only the first
        // three, 195.
        const int importati = kFileIniziali + int(importazioni.size()) * kFilePerImportazione +
                              kFileImportazioneLunga;
        archivio::Archivio a;
        QCOMPARE(a.apri(percorso), archivio::Stato::Scrittura);
        QSqlQuery q(a.db());
        // SQLite answers with the single row "ok" for a sound file and with descriptions of the
        // problems otherwise, so the first row is enough.
        QVERIFY(q.exec("PRAGMA integrity_check") && q.next());
        QCOMPARE(q.value(0).toString(), "ok");
        // One more for the programming, plus the window's, at most ten: up to 431 with all the
        // imports.
        QCOMPARE(a.numeroRegistrazioni(), importati + 1 + scritteDallaFinestra);
        // The window's records join an installation that already exists, so only the programming
        // adds one.
        QCOMPARE(a.numeroImpianti(), importati + 1);
        QVERIFY(q.exec("SELECT count(*) FROM impianti WHERE id NOT IN "
                       "(SELECT impianto FROM registrazioni)") &&
                q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        // As many distinct pairs of code and name as installations: no two programs created the
        // same customer twice.
        QVERIFY(q.exec("SELECT count(*) FROM (SELECT DISTINCT codice, nome FROM impianti)") &&
                q.next());
        QCOMPARE(q.value(0).toInt(), importati + 1);
        QVERIFY(!QFileInfo::exists(archivio::cartellaInAttesa(percorso)));
    }
};

// No display is needed, but QProcess, the timer and applicationPid rely on the core application
// this creates.
QTEST_GUILESS_MAIN(TestArchivioConcorrente)
#include "test_archivio_concorrente.moc"
