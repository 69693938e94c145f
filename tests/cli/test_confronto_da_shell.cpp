// Comparing two programmings and writing a report from the command line, as a user runs them.

#include "FileProgrammazione.h"
#include "NomiUmani.h"
#include "Shell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace editor;

namespace {

// The input files for one test, in a folder deleted with the object. Each test makes its own, so a
// report written by one is not seen by another.
struct Cartella {
    QTemporaryDir dir;
    QString base;  // as a new programming
    QString piena; // away from the defaults in every kind of parameter
    QString rotto; // not a programming file

    Cartella() {
        DatiProgrammazione d;
        base = salva(QStringLiteral("base.krl"), d);
        // The same object is changed in place, so base must be saved before this call.
        riempi(d);
        piena = salva(QStringLiteral("piena.krl"), d);
        rotto = dir.filePath(QStringLiteral("rotto.krl"));
        scriviFile(rotto, "non una programmazione");
    }
    // Gives the path written, or an empty string if saving failed.
    QString salva(const QString& nome, const DatiProgrammazione& d) {
        const QString p = dir.filePath(nome);
        return files::Salva_Dati(d, p) == files::Esito::Ok ? p : QString();
    }
};

} // namespace

class TestConfrontoDaShell : public QObject {
    Q_OBJECT
private slots:
    void confronta() {
        Cartella c;
        // A file against itself: like diff, no output and status 0.
        const Esecuzione uguali = esegui({"--confronta", c.piena, c.piena});
        QCOMPARE(uguali.stato, 0);
        QCOMPARE(uguali.out, QByteArray());

        const Esecuzione diverse = esegui({"--confronta", c.base, c.piena});
        QCOMPARE(diverse.stato, 1);
        const QStringList righe = QString::fromUtf8(diverse.out).split('\n', Qt::SkipEmptyParts);
        // The number cannot be read off riempi, which makes eleven settings: after a change there,
        // count the differences reported. The JSON list below must have as many entries as there
        // are lines here.
        QCOMPARE(righe.size(), 13);
        QCOMPARE(righe.first(), nomeUmano(Testo::txtNome) + ": (vuoto) \u2192 Rossi Mario");
        // Line breaks, tabs and backslashes come out escaped, so a text of several lines stays on
        // one line. Otherwise the split at the line breaks above would find more than 13 lines.
        QVERIFY(righe.contains(nomeUmano(Testo::txtNote) +
                               ": (vuoto) \u2192 riga 1\\r\\nriga \\\\2\\t"));
        // Option buttons are compared as a group: passing from optTone to optPulse gives one line
        // with the two choices, not one button going off and another going on.
        QVERIFY(righe.contains(nomeUmanoScelta(scelta(Opzione::optTone)) +
                               ": Multifrequenza \u2192 Decadica"));
        QVERIFY(righe.contains(nomeUmano(Spunta::chkS8, 7) + ": no \u2192 s\u00ec"));

        const Esecuzione json = esegui({"--json", "--confronta", c.base, c.piena});
        QCOMPARE(json.stato, 1);
        const QJsonArray elenco = QJsonDocument::fromJson(json.out).array();
        QCOMPARE(elenco.size(), 13);
        // Finds an entry by its control name. If there is none it gives an empty object, whose
        // values do not match the expected texts, so the comparison fails instead of the test
        // crashing.
        const auto differenza = [&](const char* controllo) {
            for (const QJsonValue& v : elenco)
                if (v["controllo"] == QLatin1String(controllo))
                    return v.toObject();
            return QJsonObject();
        };
        const QJsonObject scelta = differenza("optTone/optPulse");
        QCOMPARE(scelta["a"].toString(), QStringLiteral("Multifrequenza"));
        QCOMPARE(scelta["b"].toString(), QStringLiteral("Decadica"));
        QCOMPARE(scelta["a_grezzo"], QJsonValue(true)); // optTone, as --mostra --json has it
        QCOMPARE(scelta["b_grezzo"], QJsonValue(false));
        // Shown as the text lines show it; the raw value beside it as the file holds it.
        const QJsonObject note = differenza("txtNote");
        QCOMPARE(note["a"].toString(), QStringLiteral("(vuoto)"));
        QCOMPARE(note["a_grezzo"].toString(), QString());
        QCOMPARE(note["b"].toString(), QStringLiteral("riga 1\\r\\nriga \\\\2\\t"));
        QCOMPARE(note["b_grezzo"].toString(), QStringLiteral("riga 1\r\nriga \\2\t"));
    }

    // As diff does: a file that cannot be read is trouble (2), not a difference (1).
    void confrontaFileIlleggibile_data() {
        QTest::addColumn<bool>("primo");
        QTest::newRow("first") << true;
        QTest::newRow("second") << false;
    }
    // Run with the bad file on either side. Standard output must stay empty, so that a script does
    // not take a partial list for a result.
    void confrontaFileIlleggibile() {
        QFETCH(bool, primo);
        Cartella c;
        const Esecuzione e = primo ? esegui({"--confronta", c.rotto, c.base})
                                   : esegui({"--confronta", c.base, c.rotto});
        QCOMPARE(e.stato, 2);
        QCOMPARE(e.out, QByteArray());
        QVERIFY(e.err.contains("Formato del file dati non valido."));
    }

    void rapporto_data() {
        QTest::addColumn<QString>("uscita");
        QTest::addColumn<QByteArray>("inizio");
        QTest::newRow("pdf") << "r.pdf" << QByteArray("%PDF-");
        QTest::newRow("html, any case") << "r.HTML" << QByteArray("<!DOCTYPE html>");
    }
    // The extension alone chooses the format, whatever its case. The check stops at the opening
    // bytes, enough to tell a PDF from an HTML page.
    void rapporto() {
        QFETCH(QString, uscita);
        QFETCH(QByteArray, inizio);
        Cartella c;
        const QString percorso = c.dir.filePath(uscita);
        const Esecuzione e = esegui({"--rapporto", c.piena, percorso});
        QCOMPARE(e.stato, 0);
        QVERIFY(contenuto(percorso).startsWith(inizio));
    }

    // The report already at r.pdf must outlive the failures below; its content is checked once, at
    // the end, after all of them.
    void rapportoNonScritto() {
        Cartella c;
        const QString uscita = c.dir.filePath("r.pdf");
        QVERIFY(scriviFile(uscita, "rapporto di ieri"));

        const Esecuzione estensione = esegui({"--rapporto", c.piena, c.dir.filePath("r.txt")});
        // An unknown extension is a mistake in the command line, hence 2. An unreadable
        // programming gives 1 here, whereas --confronta gives 2 for it.
        QCOMPARE(estensione.stato, 2);
        QVERIFY(estensione.err.contains(".pdf o .html"));

        const Esecuzione illeggibile = esegui({"--rapporto", c.rotto, uscita});
        QCOMPARE(illeggibile.stato, 1);

        // The folder "manca" does not exist and is not created for the report.
        const QString senzaCartella = c.dir.filePath("manca/r.pdf");
        const Esecuzione cartella = esegui({"--rapporto", c.piena, senzaCartella});
        QCOMPARE(cartella.stato, 1);
        QVERIFY(cartella.err.contains("Impossibile aprire il file: " + senzaCartella.toUtf8()));

        // A write that fails halfway, as on a full disk, leaves the report that was there.
        const Esecuzione pieno =
            eseguiDaShell(QStringLiteral("trap '' XFSZ; ulimit -f 8 && exec \"$0\" \"$@\""),
                          {"--rapporto", c.piena, uscita}, c.dir.path());
        // In the script, ulimit -f 8 limits a file to 8 units of 512 bytes, 4096 bytes, less than
        // the report needs. Ignoring XFSZ, which exec passes on to the program, turns the signal
        // that would kill it into a failed write it can report. Without a POSIX shell nothing was
        // run, and the checks after this block still hold.
        if (pieno.stato != kShellAssente) {
            QCOMPARE(pieno.stato, 1);
            QVERIFY(pieno.err.contains("Impossibile aprire il file: " + uscita.toUtf8()));
        }
        QCOMPARE(contenuto(uscita), QByteArray("rapporto di ieri"));
        // "*.pdf*" also catches a temporary file named after the report, so neither the
        // interrupted write nor the refused r.txt may leave anything behind.
        QCOMPARE(QDir(c.dir.path()).entryList({"*.pdf*", "*.txt"}, QDir::Files),
                 QStringList{"r.pdf"});
    }
};

// No GUI is needed in this process, even for the PDF: the reports are made by the program it
// starts.
QTEST_GUILESS_MAIN(TestConfrontoDaShell)
#include "test_confronto_da_shell.moc"
