#include "RigaDiComando.h"

#include <QTest>

using namespace cli;

// Lets Azione travel in a QVariant, which the test table needs to store it in a column and QFETCH
// to take it out again.
Q_DECLARE_METATYPE(cli::Azione)

class TestRigaDiComando : public QObject {
    Q_OBJECT
private slots:
    void righeGiuste_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<Azione>("azione");
        QTest::addColumn<QString>("file");
        QTest::newRow("nothing") << QStringList{} << Azione::Finestra << QString();
        QTest::newRow("file") << QStringList{"a.krl"} << Azione::Finestra << "a.krl";
        QTest::newRow("show") << QStringList{"--mostra", "a.krl"} << Azione::Mostra << "a.krl";
        QTest::newRow("show json")
            << QStringList{"--json", "--mostra", "a.krl"} << Azione::Mostra << "a.krl";
        QTest::newRow("json between action and file")
            << QStringList{"--mostra", "--json", "a.krl"} << Azione::Mostra << "a.krl";
        QTest::newRow("image") << QStringList{"--immagine", "b.krl"} << Azione::Immagine << "b.krl";
        QTest::newRow("convert") << QStringList{"--converti", "v.krl", "n.krl"} << Azione::Converti
                                 << "v.krl";
        QTest::newRow("program on port")
            << QStringList{"--programma", "a.krl", "--porta", "/dev/ttyUSB0"} << Azione::Programma
            << "a.krl";
        QTest::newRow("read") << QStringList{"--carica", "c.krl"} << Azione::Carica << "c.krl";
        QTest::newRow("compare json") << QStringList{"--confronta", "a.krl", "b.krl", "--json"}
                                      << Azione::Confronta << "a.krl";
        QTest::newRow("compare with the unit")
            << QStringList{"--confronta", "a.krl", "--porta", "COM3"} << Azione::Confronta
            << "a.krl";
        QTest::newRow("program, back up, verify")
            << QStringList{"--programma", "a.krl", "--verifica", "--copia-sicurezza", "k.krl"}
            << Azione::Programma << "a.krl";
        QTest::newRow("report") << QStringList{"--rapporto", "a.krl", "r.pdf"} << Azione::Rapporto
                                << "a.krl";
        QTest::newRow("restore") << QStringList{"--ripristina", "k.krl", "--porta", "/dev/ttyUSB0"}
                                 << Azione::Ripristina << "k.krl";
        QTest::newRow("help") << QStringList{"--help"} << Azione::Aiuto << QString();
        QTest::newRow("demo window")
            << QStringList{"--simulatore"} << Azione::Finestra << QString();
        // An action's first argument, as any option's value, may follow "=".
        QTest::newRow("show=") << QStringList{"--mostra=a.krl"} << Azione::Mostra << "a.krl";
        QTest::newRow("convert= and the second file")
            << QStringList{"--converti=v.krl", "n.krl"} << Azione::Converti << "v.krl";
        QTest::newRow("search text=")
            << QStringList{"--archivio-elenco=Rossi"} << Azione::ArchivioElenco << "Rossi";
        QTest::newRow("program=, port=")
            << QStringList{"--porta=COM3", "-programma=a.krl", "--avanzamento"} << Azione::Programma
            << "a.krl";
        QTest::newRow("a file named as an option after --")
            << QStringList{"--mostra", "--", "--carica=x"} << Azione::Mostra << "--carica=x";
    }
    void righeGiuste() {
        QFETCH(QStringList, argomenti);
        QFETCH(Azione, azione);
        QFETCH(QString, file);
        const Analisi a = analizza(argomenti);
        QCOMPARE(a.errore, QString());
        QCOMPARE(a.comando.azione, azione);
        QCOMPARE(a.comando.file, file);
    }

    void righeErrate_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QString>("errore");
        const QString sconosciuta = "Opzione sconosciuta: %1 (vedere --help).";
        const QString inatteso = "Argomento inatteso: %1 (vedere --help).";
        const QString mancaFile = "Manca il nome del file dopo %1.";
        const QString mancaDispositivo = "Manca il dispositivo dopo --porta.";
        QTest::newRow("unknown option") << QStringList{"--boh"} << sconosciuta.arg("--boh");
        QTest::newRow("unknown single-dash word")
            << QStringList{"a.krl", "-boh"} << sconosciuta.arg("-boh");
        QTest::newRow("value on an option without one")
            << QStringList{"--json=si", "--mostra", "a.krl"}
            << "L'opzione --json non prende un valore (vedere --help).";
        QTest::newRow("unknown option with a value")
            << QStringList{"--mostrare=a.krl"} << sconosciuta.arg("--mostrare=a.krl");
        QTest::newRow("empty value")
            << QStringList{"--mostra="} << "Manca il valore dopo --mostra=.";
        QTest::newRow("progress without a run")
            << QStringList{"--mostra", "a.krl", "--avanzamento"}
            << "--avanzamento vale solo con --programma, --carica, --ripristina e --confronta con "
               "la periferica.";
        QTest::newRow("missing file") << QStringList{"--mostra"} << mancaFile.arg("--mostra");
        QTest::newRow("missing second file")
            << QStringList{"--converti", "v.krl"} << mancaFile.arg("--converti");
        QTest::newRow("missing device")
            << QStringList{"--programma", "a.krl", "--porta"} << mancaDispositivo;
        QTest::newRow("empty device")
            << QStringList{"--programma", "a.krl", "--porta", ""} << mancaDispositivo;
        QTest::newRow("two actions") << QStringList{"--mostra", "a.krl", "--immagine", "a.krl"}
                                     << "Indicare una sola operazione per volta.";
        QTest::newRow("json with convert")
            << QStringList{"--json", "--converti", "a", "b"}
            << "--json vale solo con --mostra, --immagine, --confronta, --archivio-elenco e "
               "--archivio-storia.";
        QTest::newRow("compare with one file")
            << QStringList{"--confronta", "a.krl"} << mancaFile.arg("--confronta");
        QTest::newRow("port without run")
            << QStringList{"--porta", "COM3", "--mostra", "a.krl"}
            << "--porta vale solo con --programma, --carica, --ripristina e --confronta.";
        QTest::newRow("missing trace file") << QStringList{"--carica", "c.krl", "--traccia"}
                                            << "Manca il nome del file dopo --traccia.";
        const QString tracciaSenzaCorsa = "--traccia vale solo con --programma, --carica, "
                                          "--ripristina e --confronta con la periferica.";
        QTest::newRow("trace without run")
            << QStringList{"--traccia", "t.log", "a.krl"} << tracciaSenzaCorsa;
        QTest::newRow("trace comparing files")
            << QStringList{"--confronta", "a.krl", "b.krl", "--traccia", "t.log"}
            << tracciaSenzaCorsa;
        QTest::newRow("unit and two files")
            << QStringList{"--confronta", "a.krl", "b.krl", "--porta", "COM3"}
            << inatteso.arg("b.krl");
        const QString soloProgramma =
            "--verifica e --copia-sicurezza valgono solo con --programma.";
        QTest::newRow("verify a read")
            << QStringList{"--carica", "c.krl", "--verifica"} << soloProgramma;
        QTest::newRow("backup of a read")
            << QStringList{"--carica", "c.krl", "--copia-sicurezza", "k.krl"} << soloProgramma;
        QTest::newRow("restore verifies anyway")
            << QStringList{"--ripristina", "k.krl", "--verifica"} << soloProgramma;
        QTest::newRow("missing backup file")
            << QStringList{"--programma", "a.krl", "--copia-sicurezza"}
            << mancaFile.arg("--copia-sicurezza");
        QTest::newRow("extra argument")
            << QStringList{"--mostra", "a.krl", "b.krl"} << inatteso.arg("b.krl");
        QTest::newRow("two files for the window")
            << QStringList{"a.krl", "b.krl"} << inatteso.arg("b.krl");
        QTest::newRow("demo with an action")
            << QStringList{"--simulatore", "--carica", "c.krl"}
            << "--simulatore vale solo per la finestra del programma.";
    }
    void righeErrate() {
        QFETCH(QStringList, argomenti);
        QFETCH(QString, errore);
        QCOMPARE(analizza(argomenti).errore, errore);
    }

    // The modifiers stand anywhere on the line, also between an action and its files.
    void modificatoriOvunque() {
        const Analisi prima = analizza({"--porta", "COM3", "--programma", "a.krl"});
        // The hardest position: --carica is still waiting for its file when two options with
        // values come in between. Each value has to go to its own option, or t.log would be taken
        // for the file in place of c.krl.
        const Analisi mezzo =
            analizza({"--carica", "--traccia", "t.log", "--porta", "/dev/ttyUSB0", "c.krl"});
        const Analisi fine = analizza({"--immagine", "b.krl", "--json"});
        // Errors are checked first for the three lines, since the fields compared below mean
        // something only for an accepted line.
        for (const Analisi& a : {prima, mezzo, fine})
            QCOMPARE(a.errore, QString());
        QCOMPARE(prima.comando.porta, QString("COM3"));
        QCOMPARE(mezzo.comando.porta, QString("/dev/ttyUSB0"));
        QCOMPARE(mezzo.comando.file, QString("c.krl"));
        QCOMPARE(mezzo.comando.traccia, QString("t.log"));
        QVERIFY(fine.comando.json);
        // -h is a known short form, unlike the -boh refused above, so a single dash is not an
        // error in itself.
        QCOMPARE(analizza({"-h"}).comando.azione, Azione::Aiuto);
    }

    // Qt's options, with one dash or two, and the value of those that take one, are left to the
    // application; everything else stays, in its order.
    void opzioniQtTolte() {
        const QStringList riga{"-platform", "offscreen", "--mostra",         "-reverse",
                               "a.krl",     "--style",   "Fusion",           "-style=Fusion",
                               "--porta",   "COM3",      "-qwindowgeometry", "10x10",
                               "--",        "-reverse"};
        QCOMPARE(senzaOpzioniQt(riga),
                 (QStringList{"--mostra", "a.krl", "--porta", "COM3", "--", "-reverse"}));
        QCOMPARE(senzaOpzioniQt({"a.krl", "-platform"}), QStringList{"a.krl"});
    }
};

// No application object is created: analizza works on the list it is given and not on the
// arguments of the running process.
QTEST_APPLESS_MAIN(TestRigaDiComando)
#include "test_riga_di_comando.moc"
