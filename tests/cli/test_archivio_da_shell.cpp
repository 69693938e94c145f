// The installations archive from the command line, as a user runs it: the program spawned with
// its data folder in the test's own.

#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "NomiUmani.h"
#include "Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Writes one programming and returns its path, or an empty string when saving fails, which callers
// must check. The place is the same in every file, with an accent that a search for "forli" has to
// match.
QString salva(const QTemporaryDir& dir, const QString& nome, const QString& cliente,
              const QString& codice, const QString& squilli = "15") {
    editor::DatiProgrammazione d;
    d.setTesto(editor::Testo::txtNome, cliente);
    d.setTesto(editor::Testo::txtLocalita, "Forlì");
    d.setTesto(editor::Testo::txtCodice, codice);
    d.setTesto(editor::Testo::txtNumeroSquilli, squilli);
    const QString percorso = dir.filePath(nome);
    // Lets `nome` contain folders, such as krl/sotto/b.krl.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    return files::Salva_Dati(d, percorso) == files::Esito::Ok ? percorso : QString();
}

} // namespace

// Each test has a folder of its own for its files, but the archive is shared: Shell's settings
// folder is static and lasts as long as this process. What one test imports is still there for the
// next, so a new test should use codes and names that the others don't search for or count.
class TestArchivioDaShell : public QObject {
    Q_OBJECT

private slots:
    // Import, listing, history and export: each command's output and its exit status.
    void importaElencaStoriaEsporta() {
        QTemporaryDir dir;
        // The first two files have the same customer and code and differ only in the rings, 15 and
        // 7: they become two records of one installation. The third is an installation of its own.
        QVERIFY(!salva(dir, "krl/a.krl", "Nicolò Rossi", "5101").isEmpty());
        QVERIFY(!salva(dir, "krl/sotto/b.krl", "Nicolò Rossi", "5101", "7").isEmpty());
        QVERIFY(!salva(dir, "krl/c.krl", "Bianchi", "5102").isEmpty());
        // An imported file is recorded at its modification time, and records of one time are
        // listed by id: a later time makes the 7 rings the newer record whatever the ids.
        QFile b(dir.filePath("krl/sotto/b.krl"));
        // setFileTime needs an open file, and ReadWrite opens it without emptying it as WriteOnly
        // would.
        QVERIFY(b.open(QIODevice::ReadWrite));
        QVERIFY(b.setFileTime(QFileInfo(dir.filePath("krl/a.krl")).lastModified().addSecs(60),
                              QFileDevice::FileModificationTime));
        b.close();
        // Refused by the import without stopping it: the three good files are still recorded, yet
        // the exit status is 1.
        QVERIFY(scriviFile(dir.filePath("krl/rotto.krl"), "non un file di programmazione"));

        const Esecuzione imp = esegui({"--archivio-importa", dir.filePath("krl")});
        QCOMPARE(imp.stato, 1); // one file refused
        QVERIFY(imp.err.contains("rotto.krl"));
        QVERIFY(imp.out.contains("Registrati: 3;"));
        // The same files again add nothing: a record already in the archive is recognised and
        // counted as present.
        const Esecuzione ancora = esegui({"--archivio-importa", dir.filePath("krl")});
        QVERIFY(ancora.out.contains("Registrati: 0; già presenti: 3;"));
        const Esecuzione verifica = esegui({"--archivio-verifica"});
        QCOMPARE(verifica.stato, 0);
        QVERIFY2(verifica.out.contains("è integro"), verifica.out.constData());

        // Capitals find "Nicolò Rossi", and the two files give one installation.
        const Esecuzione elenco = esegui({"--archivio-elenco", "ROSSI", "--json"});
        QCOMPARE(elenco.stato, 0);
        const QJsonArray impianti = QJsonDocument::fromJson(elenco.out).array();
        QCOMPARE(impianti.size(), 1);
        const QString id = impianti[0].toObject()["id"].toString();
        QCOMPARE(impianti[0].toObject()["nome"].toString(), "Nicolò Rossi");
        // The unaccented search finds the accented place. Plain rows start with code, name and
        // place, separated by tabs.
        QVERIFY(esegui({"--archivio-elenco", "forli"}).out.contains("5102\tBianchi\tForlì\t"));

        // The first eight characters of the id are enough as a key. The history is a JSON object
        // holding its records, where the listing is a bare array.
        const Esecuzione storia = esegui({"--archivio-storia", id.left(8), "--json"});
        QCOMPARE(storia.stato, 0);
        const QJsonArray registrazioni =
            QJsonDocument::fromJson(storia.out).object()["registrazioni"].toArray();
        QCOMPARE(registrazioni.size(), 2);
        QCOMPARE(registrazioni[0].toObject()["tipo"].toString(), "Importazione");
        // The code works as a key too, and the text form names the parameter that changed.
        const Esecuzione testo = esegui({"--archivio-storia", "5101"});
        QCOMPARE(testo.stato, 0);
        QVERIFY(testo.out.contains("squilli"));
        QCOMPARE(esegui({"--archivio-storia", "9999"}).stato, 1);

        // The record holding the 7 rings goes back into a file exactly.
        QString registrazione;
        // The first record has nothing before it to differ from, so the only one with differences
        // is the later, from b.krl. Were the two files' times equal, a.krl's could be picked
        // instead and the comparison with b.krl would fail.
        for (const QJsonValue v : registrazioni)
            if (!v.toObject()["differenze"].toArray().isEmpty())
                registrazione = v.toObject()["id"].toString();
        QVERIFY(!registrazione.isEmpty());
        const QString esportato = dir.filePath("esportato.krl");
        QCOMPARE(esegui({"--archivio-esporta", registrazione.left(13), esportato}).stato, 0);
        // Byte for byte, so the archive keeps the whole programming and not just the values it
        // lists.
        QCOMPARE(contenuto(esportato), contenuto(dir.filePath("krl/sotto/b.krl")));
        // A key that matches no record ends with 1. The file exported before is still needed
        // below, as the path that is not a folder.
        QCOMPARE(esegui({"--archivio-esporta", "ffffffff", esportato}).stato, 1);

        // The record's programming sheet, by the record's key as by a file's name.
        const QString scheda = dir.filePath("scheda.html");
        // The same 13-character key as for the export; the sheet's heading shows only the first
        // eight.
        QCOMPARE(esegui({"--rapporto", registrazione.left(13), scheda}).stato, 0);
        const QString html = QString::fromUtf8(contenuto(scheda));
        QVERIFY(html.contains("Registrazione " + registrazione.left(8) + " dell'archivio"));
        QVERIFY(html.contains("Nicolò Rossi"));
        QVERIFY(html.contains(">Importazione</td><td width=\"40%\">riuscita<"));
        QVERIFY(html.contains("Data e ora del lavoro"));
        const Esecuzione nessuna = esegui({"--rapporto", "ffffffff", scheda});
        QCOMPARE(nessuna.stato, 1);
        QVERIFY(nessuna.err.contains("Nessuna registrazione corrisponde"));

        // A file given for the folder is named as a file, a missing folder as missing.
        const Esecuzione suUnFile = esegui({"--archivio-importa", esportato});
        QCOMPARE(suUnFile.stato, 1);
        // The whole message is compared, final newline included, so nothing else may be written to
        // the standard error.
        QCOMPARE(suUnFile.err, esportato.toUtf8() + " non \u00e8 una cartella: --archivio-importa "
                                                    "prende la cartella in cui cercare i file "
                                                    ".krl.\n");
        const Esecuzione assente = esegui({"--archivio-importa", dir.filePath("nessuna")});
        QCOMPARE(assente.err, "La cartella " + dir.filePath("nessuna").toUtf8() + " non esiste.\n");
    }

    // An installation removed by its code or by its id's first digits; a key that names none,
    // or several, removes nothing.
    void eliminaPerCodiceOIdentificativo() {
        // Two installations share the code 5301 and one has 5302, so the first code is ambiguous
        // and the second is not.
        QTemporaryDir dir;
        QVERIFY(!salva(dir, "krl/a.krl", "Verdi", "5301").isEmpty());
        QVERIFY(!salva(dir, "krl/b.krl", "Neri", "5301").isEmpty());
        QVERIFY(!salva(dir, "krl/c.krl", "Gialli", "5302").isEmpty());
        QCOMPARE(esegui({"--archivio-importa", dir.filePath("krl")}).stato, 0);

        const Esecuzione due = esegui({"--archivio-elimina", "5301"});
        QCOMPARE(due.stato, 1);
        // The refusal lists both candidates, so the user can tell them apart.
        QVERIFY2(due.err.startsWith("Più impianti corrispondono a «5301»") &&
                     due.err.contains("\tVerdi\t") && due.err.contains("\tNeri\t"),
                 due.err.constData());
        const Esecuzione nessuno = esegui({"--archivio-elimina", "5309"});
        QCOMPARE(nessuno.stato, 1);
        QCOMPARE(nessuno.err, "Nessun impianto corrisponde a «5309».\n");

        const Esecuzione perCodice = esegui({"--archivio-elimina", "5302"});
        QCOMPARE(perCodice.stato, 0);
        QCOMPARE(perCodice.out, "Eliminato l'impianto Gialli (periferica 5302) con 1 "
                                "registrazione.\n");
        // Verdi's code is ambiguous, so the id has to come from the listing.
        const QJsonArray verdi =
            QJsonDocument::fromJson(esegui({"--archivio-elenco", "Verdi", "--json"}).out).array();
        QCOMPARE(verdi.size(), 1);
        const QString id = verdi[0].toObject()["id"].toString();
        QCOMPARE(esegui({"--archivio-elimina", id.left(8)}).stato, 0);
        // The search by part of a code covers all three: Neri alone is left, which shows that the
        // ambiguous request removed nothing and that the two deletions took only what they named.
        const QByteArray restano = esegui({"--archivio-elenco", "530"}).out;
        QVERIFY2(restano.contains("5301\tNeri\t") && !restano.contains("Verdi") &&
                     !restano.contains("Gialli"),
                 restano.constData());
        QCOMPARE(esegui({"--archivio-elimina", id}).stato, 1); // gone already
    }

    // Plain listings: stored texts escaped as --mostra escapes them, "(vuoto)" for an empty
    // one, one row per line.
    void righeEscapate() {
        QTemporaryDir dir;
        // An escape sequence, a carriage return, a line feed, a tab and a backslash: printed raw,
        // they could clear the terminal, fake a second row or shift the columns.
        const QString nome = "Esc\x1b[2J\rRiga\nFalsa\tX\\";
        // Two programmings of one installation, equal except for the notes, so the history has
        // exactly one difference to show.
        for (const QString& note : {QString(), QString("a\x1b\nb")}) {
            editor::DatiProgrammazione d;
            d.setTesto(editor::Testo::txtNome, nome);
            d.setTesto(editor::Testo::txtCodice, "5201");
            d.setTesto(editor::Testo::txtNote, note);
            const QString percorso = dir.filePath(note.isEmpty() ? "a.krl" : "b.krl");
            QVERIFY(files::Salva_Dati(d, percorso) == files::Esito::Ok);
            QFile f(percorso); // the notes written later
            // Fixed times, 1 and 2 May at 9, make the file with notes the later record, and the
            // change goes from empty to filled.
            QVERIFY(f.open(QIODevice::ReadWrite) &&
                    f.setFileTime(QDateTime(QDate(2026, 5, note.isEmpty() ? 1 : 2), QTime(9, 0)),
                                  QFileDevice::FileModificationTime));
        }
        QCOMPARE(esegui({"--archivio-importa", dir.path()}).stato, 0);
        // What must come out: each control character as visible text and the backslash doubled, so
        // that a stored backslash cannot be taken for the start of an escape.
        const QByteArray escapato = "Esc\\x1b[2J\\rRiga\\nFalsa\\tX\\\\";

        const Esecuzione elenco = esegui({"--archivio-elenco", "falsa"});
        QCOMPARE(elenco.stato, 0);
        // A raw line feed in the name would make this 2.
        QCOMPARE(elenco.out.count('\n'), 1);
        // The place was never set, hence "(vuoto)" in the third column.
        QVERIFY2(elenco.out.startsWith("5201\t" + escapato + "\t(vuoto)\t"),
                 elenco.out.constData());
        // Five columns; a raw tab in the name would add a fifth separator.
        QCOMPARE(elenco.out.count('\t'), 4);

        const Esecuzione storia = esegui({"--archivio-storia", "5201"});
        QCOMPARE(storia.stato, 0);
        // The output ends with a newline, so split gives an empty last piece: 1 + 2 + 1 + 1 = 5.
        const QList<QByteArray> righe = storia.out.split('\n');
        // The installation, two records, one difference, the end.
        QVERIFY2(righe.size() == 5, storia.out.constData());
        QVERIFY(righe[0].startsWith("5201\t" + escapato + "\t(vuoto)\t"));
        // The label comes from nomeUmano, so the test follows a change in its wording. The old and
        // new values are escaped like the name.
        QVERIFY2(righe.contains(("    " + editor::nomeUmano(editor::Testo::txtNote) +
                                 ": (vuoto) \u2192 a\\x1b\\nb")
                                    .toUtf8()),
                 storia.out.constData());
    }

    // What the folder holds and the import cannot take in is named, escaped, and fails the run;
    // entries not named as programming files, and links to folders, are left out unnamed.
    void importaNominaCioCheSalta() {
#ifdef Q_OS_UNIX
        QTemporaryDir dir;
        QVERIFY(!salva(dir, "vero.krl", "Vero", "5301").isEmpty());
        // The path in bytes, for the POSIX calls below.
        const QByteArray d = QFile::encodeName(dir.path()) + '/';
        // Opening a FIFO to read waits for a writer, and none comes here: an import that tried
        // would be killed by the helper's timeout and give -1 instead of 1.
        QCOMPARE(mkfifo(d + "coda.krl", 0600), 0);
        QCOMPARE(mkfifo(d + "esc\x1b[2J.krl", 0600), 0);
        QCOMPARE(mkfifo(d + "altro.fifo", 0600), 0);
        // A link to itself, which can never be resolved; the next one points to a name that does
        // not exist.
        QCOMPARE(symlink("giro.krl", d + "giro.krl"), 0);
        QCOMPARE(symlink("manca.krl", d + "perso.krl"), 0);
        QVERIFY(QDir().mkpath(dir.filePath("sotto")));
        // Named like a programming file but leading to a folder: it must be neither followed nor
        // reported.
        QCOMPARE(symlink("sotto", d + "collegata.krl"), 0);
        // The byte 0xff never occurs in UTF-8, so no QString can carry this name; the file is made
        // with open, which takes the bytes as they are.
        const int f = open(d + "sotto/nome\xff.krl", O_CREAT | O_WRONLY, 0600);
        QVERIFY(f >= 0);
        close(f);
        const bool radice = geteuid() == 0; // root reads any folder
        QVERIFY(QDir().mkpath(dir.filePath("chiusa")));
        QCOMPARE(chmod(d + "chiusa", 0), 0);

        const Esecuzione e = esegui({"--archivio-importa", dir.path()});
        // Given back before the checks: any of them may leave the function, and the temporary
        // folder could not then be cleared.
        chmod(d + "chiusa", 0700);
        QCOMPARE(e.stato, 1);
        const QString err = QString::fromUtf8(e.err);
        const QStringList attese{
            dir.path() + "/coda.krl: è una coda (FIFO), non un file; saltato.",
            dir.path() + "/esc\\x1b[2J.krl: è una coda (FIFO), non un file; saltato.",
            dir.path() + "/giro.krl: è un collegamento simbolico che gira in un ciclo; saltato.",
            dir.path() + "/perso.krl: è un collegamento simbolico che non porta a nulla; saltato.",
            dir.path() + "/sotto/nome\\xff.krl: ha un nome che la codifica del sistema non rende; "
                         "saltato."};
        // Each line is looked for whole, up to its newline, in whatever order the folder was read.
        for (const QString& riga : attese)
            QVERIFY2(err.contains(riga + "\n"), qPrintable(err));
        // Root can read the folder and finds it empty, so the message must then be absent.
        QCOMPARE(err.contains(dir.path() + "/chiusa: è una cartella che non si può leggere"),
                 !radice);
        QVERIFY2(!err.contains("altro.fifo") && !err.contains("collegata"), qPrintable(err));
        // The five entries above count as skipped, and the closed folder makes six for anyone but
        // root. None counts as unreadable: that number is for something else than entries passed
        // over.
        QVERIFY2(
            e.out.contains(QString("Registrati: 1; già presenti: 0; illeggibili: 0; saltati: %1.")
                               .arg(radice ? 5 : 6)
                               .toUtf8()),
            e.out.constData());
#else
        QSKIP("FIFOs, symbolic links and names in bytes are POSIX's");
#endif
    }

    // Each row is a command line that is wrong in itself: an option without what it needs, or with
    // something it does not take.
    void rigaErrata_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::newRow("--archivio senza unità") << QStringList{"--mostra", "x.krl", "--archivio"};
        QTest::newRow("storia senza impianto") << QStringList{"--archivio-storia"};
        QTest::newRow("elimina senza impianto") << QStringList{"--archivio-elimina"};
        QTest::newRow("esporta senza file") << QStringList{"--archivio-esporta", "abc"};
        QTest::newRow("importa --json") << QStringList{"--archivio-importa", ".", "--json"};
        QTest::newRow("elenco con due testi") << QStringList{"--archivio-elenco", "a", "b"};
    }
    void rigaErrata() {
        QFETCH(QStringList, argomenti);
        const Esecuzione e = esegui(argomenti);
        // Status 2 means that the line was not understood, distinct from the 1 of a command that
        // ran and failed, as with an unknown key.
        QCOMPARE(e.stato, 2);
        QVERIFY(!e.err.isEmpty());
    }
};

// The tests only start processes and read files, so no display is needed.
QTEST_GUILESS_MAIN(TestArchivioDaShell)
#include "test_archivio_da_shell.moc"
