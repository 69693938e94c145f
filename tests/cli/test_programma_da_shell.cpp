// The command line as a user runs it: the program spawned as a process.

#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "ElencoValori.h"
#include "FileProgrammazione.h"
#include "LinkSimbolico.h"
#include "Scrittura.h"
#include "Shell.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

// Spawns the program as a separate process and judges it from outside: exit status, the two output
// streams and what is left on disk. Most tests build a programming file in a temporary folder with
// the library's own save routine, run the program through esegui, or through eseguiDaShell where a
// redirection, a limit or an odd name needs a shell, and compare the result with values computed
// in-process. The statuses carry meaning: 0 for success, 1 for work that failed, 2 for a command
// line that is refused, while a comparison that fails also gives 2. Several tests name a port that
// does not exist, so that a refusal coming too late would show up as a different message.
class TestProgrammaDaShell : public QObject {
    Q_OBJECT
private slots:
    // An output naming a file the run reads or writes otherwise, by name, link or hard link:
    // refused with 2 before the port is opened (the port here is not there, which would
    // otherwise give 1), and the file stays as it was.
    void uscitaSuUnFileDellaCorsa_data() {
        // %D stands for the temporary folder. The link names used in the rows are created by the
        // test itself, so a new row can use those names or must add its own there.
        QTest::addColumn<QStringList>("argomenti"); // %F the programming, %P the port
        QTest::newRow("backup over the programmed file")
            << QStringList{"--programma", "%F", "--copia-sicurezza", "%F"};
        QTest::newRow("backup through a link")
            << QStringList{"--programma", "%F", "--copia-sicurezza", "%D/collegamento.krl"};
        // A hard link has no target to resolve: both names are equally the file. Comparing cleaned
        // or canonical paths would miss this row; the identity of the file on disk has to be
        // compared.
        QTest::newRow("backup through a hard link")
            << QStringList{"--programma", "%F", "--copia-sicurezza", "%D/fisico.krl"};
        // The same file spelled two ways. The text of the two paths differs, so a plain string
        // comparison would let the backup overwrite its source.
        QTest::newRow("backup over the programmed file's folder, named again")
            << QStringList{"--programma", "%D/./sotto/../p.krl", "--copia-sicurezza", "%F"};
        QTest::newRow("trace into the read file")
            << QStringList{"--carica", "%F", "--traccia", "%F"};
        // The port is an ordinary empty file here, which lets the test check afterwards that no
        // trace was written into it.
        QTest::newRow("trace into the port") << QStringList{"--programma", "%F", "--traccia", "%P"};
        QTest::newRow("trace into the compared file")
            << QStringList{"--confronta", "%F", "--traccia", "%D/collegamento.krl"};
        // fisico.pdf is a hard link to p.krl, so the report has a fitting extension and still
        // lands on the programming it is made from.
        QTest::newRow("report over its programming")
            << QStringList{"--rapporto", "%F", "%D/fisico.pdf"};
        // Two outputs collide here, and neither exists yet: pendente.krl points to nuova.krl,
        // which has not been created. There is no file identity to compare, so the link has to be
        // followed to the name it would create.
        QTest::newRow("trace through a dangling link to the new backup")
            << QStringList{"--programma",  "%F",        "--copia-sicurezza",
                           "%D/nuova.krl", "--traccia", "%D/pendente.krl"};
        QTest::newRow("trace into the copy restored")
            << QStringList{"--ripristina", "%F", "--traccia", "%F"};
    }
    void uscitaSuUnFileDellaCorsa() {
        QFETCH(QStringList, argomenti);
        QTemporaryDir dir;
        const QDir d(dir.path());
        // The folder has to exist for "sotto/../p.krl" to resolve: on POSIX systems a path through
        // a missing folder fails even when the next step is "..".
        QVERIFY(d.mkdir(QStringLiteral("sotto")));
        const QString file = d.filePath(QStringLiteral("p.krl"));
        editor::DatiProgrammazione dati;
        riempi(dati);
        QCOMPARE(files::Salva_Dati(dati, file), files::Esito::Ok);
        const QByteArray prima = contenuto(file);
        // Links may be unavailable on a system, so a failure skips just the rows that name one of
        // them; the others still run. The || stops at the first failure, in which case
        // pendente.krl is not even attempted. Its target nuova.krl is deliberately absent.
        if ((!creaLinkSimbolico(file, d.filePath(QStringLiteral("collegamento.krl"))) ||
             !creaLinkSimbolico(d.filePath(QStringLiteral("nuova.krl")),
                                d.filePath(QStringLiteral("pendente.krl")))) &&
            (argomenti.filter(QStringLiteral("collegamento")).size() > 0 ||
             argomenti.filter(QStringLiteral("pendente")).size() > 0))
            QSKIP("symbolic links are not available here");
        // Both names are made for each row, whether it uses them or not. This overload of
        // create_hard_link takes no error_code, so a file system without hard links makes it throw
        // instead of skipping the test.
        for (const char* nome : {"fisico.krl", "fisico.pdf"})
            std::filesystem::create_hard_link(
                QFile::encodeName(file).toStdString(),
                QFile::encodeName(d.filePath(QString::fromLatin1(nome))).toStdString());
        const QString porta = d.filePath(QStringLiteral("ttyFinta"));
        QVERIFY(scriviFile(porta, QByteArray()));
        // Replaces the placeholder inside each argument, not just where it is the whole of it:
        // "%D/fisico.krl" becomes the folder's path followed by "/fisico.krl".
        argomenti.replaceInStrings(QStringLiteral("%F"), file);
        argomenti.replaceInStrings(QStringLiteral("%D"), d.path());
        argomenti.replaceInStrings(QStringLiteral("%P"), porta);
        // A report opens no port, and --porta outside a run is itself refused with 2. Adding it
        // there would give the expected status for the wrong reason.
        if (argomenti.first() != QLatin1String("--rapporto"))
            argomenti << QStringLiteral("--porta") << porta;

        const Esecuzione e = esegui(argomenti);
        // Other command line errors give 2 as well, so the message below is what proves that the
        // clash of files was the reason.
        QCOMPARE(e.stato, 2);
        QVERIFY2(e.err.contains(" sono lo stesso file: scegliere per "), e.err.constData());
        QVERIFY(!e.err.contains("ATTENDERE"));
        // The links lead to this same content, so one comparison covers a write made through
        // whichever of its names.
        QCOMPARE(contenuto(file), prima);
        QCOMPARE(contenuto(porta), QByteArray());
    }

    // Help and version are results, not errors: they go to standard output and end with 0.
    void aiutoEVersione() {
        const Esecuzione aiuto = esegui({QStringLiteral("--help")});
        QCOMPARE(aiuto.stato, 0);
        QVERIFY(aiuto.out.contains("Operazioni:"));
        const Esecuzione versione = esegui({QStringLiteral("--version")});
        QCOMPARE(versione.stato, 0);
        QVERIFY(versione.out.startsWith("Programmatore 59347 versione "));
    }

    // The conventions of a command line: "--opzione=valore", Qt's own options taken by the
    // application, and an output that cannot be written is a failure, told on standard error.
    void convenzioniDellaRiga() {
        // p.krl and q.krl differ in txtNome alone, which is enough for --confronta to have a
        // difference to print and so to meet the full disk.
        QTemporaryDir dir;
        editor::DatiProgrammazione d;
        riempi(d);
        QCOMPARE(files::Salva_Dati(d, dir.filePath(QStringLiteral("p.krl"))), files::Esito::Ok);
        d.setTesto(editor::Testo::txtNome, QStringLiteral("Bianchi Anna"));
        QCOMPARE(files::Salva_Dati(d, dir.filePath(QStringLiteral("q.krl"))), files::Esito::Ok);
        // The reference is taken with an absolute path while the scripts use a relative one, so
        // the output must not depend on how the file was named.
        const Esecuzione attesa = esegui({QStringLiteral("--mostra"), dir.filePath("p.krl")});
        QCOMPARE(attesa.stato, 0);
        // In the scripts "$0" is the program. With exec it replaces the shell, so the status that
        // comes back is its own. /dev/full accepts being opened and fails on writing, which is how
        // a full disk is played.
        const struct {
            const char* script;
            int stato;
            QByteArray errore; // the start of standard error
            bool uscita;       // standard output as plain --mostra gives it
        } casi[] = {
            {R"x(exec "$0" --mostra=p.krl)x", 0, "", true},
            {R"x(exec "$0" -platform offscreen --mostra p.krl -reverse --style Fusion)x", 0, "",
             true},
            {R"x(exec "$0" --mostra p.krl > /dev/full)x", 1,
             "Impossibile scrivere sullo standard output: disco pieno.\n", false},
            {R"x(exec "$0" --help > /dev/full)x", 1,
             "Impossibile scrivere sullo standard output: disco pieno.\n", false},
            // --confronta's 1 means "they differ": trouble is 2, as diff has it.
            {R"x(exec "$0" --confronta p.krl q.krl > /dev/full)x", 2,
             "Impossibile scrivere sullo standard output: disco pieno.\n", false},
        };
        for (const auto& c : casi) {
            const Esecuzione e = eseguiDaShell(QString::fromUtf8(c.script), {}, dir.path());
            // Must come before the status is compared, or a system without a shell would count as
            // a failure. The skip leaves the whole test, not just this case.
            if (e.stato == kShellAssente)
                QSKIP("no POSIX shell here");
            QVERIFY2(e.stato == c.stato, c.script);
            // An empty errore is a prefix of whatever was printed, so for the successful cases
            // this checks nothing about standard error.
            QVERIFY2(e.err.startsWith(c.errore), e.err.constData());
            if (c.uscita)
                QCOMPARE(e.out, attesa.out);
        }
    }

    void mostraJsonEGualeAlSalvato() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.krl"));
        editor::DatiProgrammazione d;
        riempi(d);
        QCOMPARE(files::Salva_Dati(d, file), files::Esito::Ok);
        const Esecuzione json =
            esegui({QStringLiteral("--mostra"), QStringLiteral("--json"), file});
        QCOMPARE(json.stato, 0);
        // Compared as parsed objects, so spacing and the order of the keys do not matter; the
        // plain list below must match character for character.
        QCOMPARE(QJsonDocument::fromJson(json.out).object(), editor::elencoJson(d.valori()));
        const Esecuzione testo = esegui({QStringLiteral("--mostra"), file});
        QCOMPARE(testo.stato, 0);
        QCOMPARE(QString::fromUtf8(testo.out), editor::elencoTesto(d.valori()));
        // The literal lines pin the format itself, which a comparison with elencoTesto cannot do,
        // since a change there would alter both sides. Control characters are printed as escapes
        // and a backslash is doubled, so a note holding a line break still takes one line of
        // output.
        QVERIFY(testo.out.contains("txtNote = riga 1\\r\\nriga \\\\2\\t\n"));
        QVERIFY(testo.out.contains("chkS8(7) = 1\n"));
        QVERIFY(testo.out.contains("cmbSegnalazione1 = 2\n"));
    }

    void immagineComeQuellaInviata() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.krl"));
        editor::DatiProgrammazione d;
        riempi(d);
        QCOMPARE(files::Salva_Dati(d, file), files::Esito::Ok);
        const Esecuzione e = esegui({QStringLiteral("--immagine"), QStringLiteral("--json"), file});
        QCOMPARE(e.stato, 0);
        const QJsonArray blocchi = QJsonDocument::fromJson(e.out).array();
        // The loop reads just the first kNumeroBlocchi entries, so surplus blocks would pass
        // unnoticed without this check.
        QCOMPARE(blocchi.size(), image::kNumeroBlocchi);
        const image::ImmagineMemoria attesa = image::costruisciImmagine(d);
        // Blocks are numbered from 1 and the JSON array from 0: block 1 is blocchi[0].
        for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
            const QJsonObject b = blocchi[n - 1].toObject();
            QCOMPARE(b[QStringLiteral("blocco")].toInt(), n);
            QCOMPARE(b[QStringLiteral("indirizzo")].toInt(), image::blocco(n).indirizzo);
            QCOMPARE(b[QStringLiteral("lunghezza")].toInt(), image::blocco(n).lunghezza);
            QCOMPARE(QByteArray::fromHex(b[QStringLiteral("contenuto")].toString().toLatin1()),
                     attesa[n]);
        }
        const Esecuzione righe = esegui({QStringLiteral("--immagine"), file});
        QCOMPARE(righe.stato, 0);
        QCOMPARE(righe.out.count('\n'), image::kNumeroBlocchi);
        // The spaces belong to the expected text, so a change in the column widths fails here.
        QVERIFY(righe.out.startsWith(" 1    0 80  "));
    }

    void convertiUnFileVecchio() {
        QTemporaryDir dir;
        // An older-layout file: the current record without txtCentrale(3) and the last four
        // fields, under a header that only contains the common part.
        editor::DatiProgrammazione d;
        riempi(d);
        d.setTesto(editor::Testo::txtCentrale, 2, QStringLiteral("0612"));
        const QByteArray attuale = files::recordDa(d.valori());
        // The header fills exactly 50 bytes, padded with 0x80, because the fields start at offset
        // 50.
        QByteArray vecchio =
            QByteArray("File di programmazione KORALINE v. 2.0").leftJustified(50, '\x80');
        // Bytes 639 to 656 (18 bytes, the dropped txtCentrale) and those from 1984 on are left
        // out. What remains is 50 + 589 + 1327 = 1966 bytes.
        vecchio += attuale.mid(50, 639 - 50) + attuale.mid(657, 1984 - 657);
        QCOMPARE(vecchio.size(), 1966);
        const QString origine = dir.filePath(QStringLiteral("vecchio.krl"));
        QVERIFY(scriviFile(origine, vecchio));
        const QString destinazione = dir.filePath(QStringLiteral("nuovo.krl"));
        const Esecuzione e = esegui({QStringLiteral("--converti"), origine, destinazione});
        QCOMPARE(e.stato, 0);
        const QByteArray nuovo = contenuto(destinazione);
        // The conversion puts back the 18 bytes cut from the middle and 21 at the end: 1966 + 18 +
        // 21 = 2005.
        QCOMPARE(nuovo.size(), 2005);
        QVERIFY(nuovo.startsWith("File di programmazione KORALINE M v. 3.0\x80"));
        editor::DatiProgrammazione letto;
        QCOMPARE(files::Carica_Dati(letto, destinazione), files::Esito::Ok);
        // Index 2 is next to the index 3 that the older layout lacks, so a field mapping off by
        // one would show here.
        QCOMPARE(letto.testo(editor::Testo::txtCentrale, 2), QStringLiteral("0612"));
        QCOMPARE(letto.testo(editor::Testo::txtNome), QStringLiteral("Rossi Mario"));
        QVERIFY(letto.selezionata(editor::Opzione::optScOff)); // the older layout has no credit
    }

    // The source is readable but is no programming file. The destination exists beforehand, which
    // shows that a rejected source does not cost the user the file already there.
    void convertiNonRiuscitoLasciaIlFile() {
        QTemporaryDir dir;
        const QString destinazione = dir.filePath(QStringLiteral("nuovo.krl"));
        QVERIFY(scriviFile(destinazione, "contenuto di prima"));
        const QString estraneo = dir.filePath(QStringLiteral("estraneo.krl"));
        QVERIFY(scriviFile(estraneo, "non un file di programmazione"));
        const Esecuzione e = esegui({QStringLiteral("--converti"), estraneo, destinazione});
        QCOMPARE(e.stato, 1);
        QVERIFY(e.err.contains("Formato del file dati non valido."));
        QCOMPARE(contenuto(destinazione), QByteArray("contenuto di prima"));
    }

    void statiDiUscitaDegliErrori_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<int>("stato");
        // A part of the expected standard error, without its final newline; the test counts lines
        // on that basis.
        QTest::addColumn<QByteArray>("messaggio");
        QTest::newRow("unknown option")
            << QStringList{"--boh"} << 2 << QByteArray("Opzione sconosciuta");
        QTest::newRow("missing argument")
            << QStringList{"--mostra"} << 2 << QByteArray("Manca il nome");
        QTest::newRow("missing file")
            << QStringList{"--mostra", "/nessuna/cartella/x.krl"} << 1
            << QByteArray("Impossibile aprire il file: /nessuna/cartella/x.krl\n"
                          "cartella inesistente");
        QTest::newRow("missing device")
            << QStringList{"--carica", "x.krl", "--porta"} << 2 << QByteArray("Manca il disp");
        QTest::newRow("port without a run")
            << QStringList{"--porta", "COM3", "x.krl"} << 2 << QByteArray("--porta vale solo");
        // The file is read before the line is opened: the unit is never disturbed for nothing.
        QTest::newRow("program a missing file")
            << QStringList{"--programma", "/nessuna/cartella/x.krl", "--porta",
                           "/nessuna/cartella/porta"}
            << 1
            << QByteArray("Impossibile aprire il file: /nessuna/cartella/x.krl\n"
                          "cartella inesistente");
        // Both the folder and the port are missing. The message has to name the file, which proves
        // that the destination is checked first.
        QTest::newRow("read into a missing folder")
            << QStringList{"--carica", "/nessuna/cartella/x.krl", "--porta",
                           "/nessuna/cartella/porta"}
            << 1
            << QByteArray("Impossibile aprire il file: /nessuna/cartella/x.krl\n"
                          "cartella inesistente");
    }
    void statiDiUscitaDegliErrori() {
        QFETCH(QStringList, argomenti);
        QFETCH(int, stato);
        QFETCH(QByteArray, messaggio);
        const Esecuzione e = esegui(argomenti);
        QCOMPARE(e.stato, stato);
        QVERIFY2(e.err.contains(messaggio), e.err.constData());
        // The message's last line ends with a newline that the table leaves out. A message with
        // one inner newline therefore needs 2 in the output, and a one-line message needs 1.
        QCOMPARE(e.err.count('\n'), messaggio.count('\n') + 1); // nothing more
    }

    // A file that cannot take the unit's programming is told before the port is touched.
    void caricaSuUnFileProtetto() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("protetto.krl"));
        QVERIFY(scriviFile(file, "contenuto di prima"));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
        // The port does not exist, so a program that tried it first would report the port instead
        // of the protected file.
        const Esecuzione e = esegui({QStringLiteral("--carica"), file, QStringLiteral("--porta"),
                                     dir.filePath(QStringLiteral("nessuna-porta"))});
        QCOMPARE(e.stato, 1);
        QCOMPARE(e.err,
                 "Impossibile aprire il file: " + file.toUtf8() + "\nfile protetto da scrittura\n");
        QCOMPARE(contenuto(file), QByteArray("contenuto di prima"));
    }

    // A file size limit makes the save fail with its reason; the program goes on to report it
    // and the file that was there stays whole.
    void limiteDimensione() {
        QTemporaryDir dir;
        const QString origine = dir.filePath(QStringLiteral("p.krl"));
        editor::DatiProgrammazione d;
        riempi(d);
        QCOMPARE(files::Salva_Dati(d, origine), files::Esito::Ok);
        const QString destinazione = dir.filePath(QStringLiteral("nuovo.krl"));
        QVERIFY(scriviFile(destinazione, "contenuto di prima"));
        // The limit is one block, 512 bytes in a POSIX shell and 1024 in bash's own mode, both
        // less than the 2005 bytes of a saved file. It survives exec. Going past it raises
        // SIGXFSZ, which by default ends the process, so getting a message at all depends on the
        // program not dying from that signal.
        const Esecuzione e =
            eseguiDaShell(QStringLiteral("ulimit -f 1 && exec \"$0\" \"$@\""),
                          {QStringLiteral("--converti"), origine, destinazione}, dir.path());
        if (e.stato == kShellAssente)
            QSKIP("no POSIX shell here");
        QCOMPARE(e.stato, 1);
        QCOMPARE(e.err, "Impossibile aprire il file: " + destinazione.toUtf8() +
                            "\nlimite di dimensione\n");
        QCOMPARE(contenuto(destinazione), QByteArray("contenuto di prima"));
        // Hidden files are listed too, so a temporary file left behind by the failed save would be
        // found. The list comes sorted by name, hence the order expected here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("nuovo.krl"), QStringLiteral("p.krl")}));
    }

    // Names whose bytes are no UTF-8 reach the program as text with U+FFFD in their place. The
    // file under the replacement's own name must never be read or written in their stead.
    void nomiNonUtf8() {
        QTemporaryDir dir;
        editor::DatiProgrammazione d;
        riempi(d);
        const QString origine = dir.filePath(QStringLiteral("p.krl"));
        QCOMPARE(files::Salva_Dati(d, origine), files::Esito::Ok);
        // The programs refuse that name, so the trap is laid by hand.
        QVERIFY(scriviFile(dir.filePath(QStringLiteral("p\uFFFD.krl")), "una trappola"));
        // Octal \377 is the byte 0xFF, which cannot occur in UTF-8. The first script cannot use
        // exec, because it has to delete its oddly named copy afterwards; it keeps the program's
        // status in s and exits with that.
        const struct {
            const char* script;
            QByteArray errore; // with the name as the message shows it
        } casi[] = {
            {R"x(cp p.krl "$(printf 'p\377.krl')" && "$0" --mostra "$(printf 'p\377.krl')"; )x"
             R"x(s=$?; rm "$(printf 'p\377.krl')"; exit $s)x",
             "Impossibile aprire il file: p\uFFFD.krl\nnome non valido\n"},
            {R"x(exec "$0" --converti p.krl "$(printf 'n\377.krl')")x",
             "Impossibile aprire il file: n\uFFFD.krl\nnome non valido\n"},
            // Refused before the line is opened: the port named here does not exist.
            {R"x(exec "$0" --carica c.krl --porta /nessuna/porta --traccia "$(printf 't\377.log')")x",
             "Impossibile scrivere la traccia in t\uFFFD.log: nome non valido\n"},
        };
        for (const auto& c : casi) {
            const Esecuzione e = eseguiDaShell(QString::fromUtf8(c.script), {}, dir.path());
            if (e.stato == kShellAssente)
                QSKIP("no POSIX shell here");
            QCOMPARE(e.stato, 1);
            QCOMPARE(e.err, c.errore);
            QVERIFY(e.out.isEmpty());
            // The two are p.krl and the trap. A third entry would mean that something was written
            // under a replaced name.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
            QCOMPARE(contenuto(dir.filePath(QStringLiteral("p\uFFFD.krl"))), "una trappola");
        }
    }

    // A pipe nobody reads as the trace: refused at once, before the line is opened, rather
    // than waiting forever for a reader.
    void tracciaSuUnaPipe() {
        QTemporaryDir dir;
        // Opening a FIFO for writing normally blocks until a reader arrives, and none does here. A
        // regression would therefore show as a hang rather than as a wrong message.
        const Esecuzione e = eseguiDaShell(
            QStringLiteral(R"x(mkfifo t.fifo && exec "$0" --carica c.krl --porta /nessuna/porta )x"
                           R"x(--traccia t.fifo)x"),
            {}, dir.path());
        if (e.stato == kShellAssente)
            QSKIP("no POSIX shell here");
        QCOMPARE(e.stato, 1);
        QCOMPARE(e.err,
                 QByteArray("Impossibile scrivere la traccia in t.fifo: non \u00e8 un file\n"));
    }
};

// The test needs no windows of its own, so it runs on a QCoreApplication; the spawned program sets
// up its own application. The moc file is included below because the Q_OBJECT class is declared in
// this source file.
QTEST_GUILESS_MAIN(TestProgrammaDaShell)
#include "test_programma_da_shell.moc"
