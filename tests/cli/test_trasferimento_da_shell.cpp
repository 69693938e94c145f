// --programma and --carica as a user runs them, against simulatore-periferica on its
// pseudo-terminal: the program and the simulator both spawned as processes.

#include "DatiProgrammazione.h"
#include "FileMemoria.h"
#include "FileProgrammazione.h"
#include "NomiUmani.h"
#include "Parametri.h"
#include "Periferica.h"
#include "Shell.h"
#include "SimulatoreAvviato.h"
#include "TabellaBlocchi.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace {

QJsonObject mostraJson(const QString& file) {
    const Esecuzione e = esegui({QStringLiteral("--mostra"), QStringLiteral("--json"), file});
    return e.stato == 0 ? QJsonDocument::fromJson(e.out).object() : QJsonObject();
}

// The user data never reach the unit.
QJsonObject parametriPeriferica(QJsonObject elenco) {
    for (int g = 0; g < editor::kNumeroGruppiTesto; ++g) {
        if (!editor::kTesti[g].datiUtente)
            continue;
        for (int i = 0; i < editor::kTesti[g].elementi; ++i)
            elenco.remove(editor::nomeControllo(editor::Testo(g), i));
    }
    return elenco;
}

QString fileDiProva(const QTemporaryDir& dir) {
    editor::DatiProgrammazione d;
    riempi(d);
    const QString file = dir.filePath(QStringLiteral("programmato.krl"));
    return files::Salva_Dati(d, file) == files::Esito::Ok ? file : QString();
}

// A pseudo-terminal whose far end the program writes its standard error on, as on a user's
// terminal. The line discipline's own translations are off, so the bytes read are those written.
class Terminale {
public:
    bool apri() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            return false;
        dispositivo_ = QString::fromLocal8Bit(ptsname(master_));
        // Held open here, so that the far end stays readable after the program closes it.
        slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
        termios t{};
        if (slave_ < 0 || tcgetattr(slave_, &t) != 0)
            return false;
        cfmakeraw(&t);
        return tcsetattr(slave_, TCSANOW, &t) == 0 &&
               fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK) == 0;
    }
    QString dispositivo() const { return dispositivo_; }
    // Everything the program wrote there.
    QByteArray letto() {
        QByteArray r;
        char buf[4096];
        for (ssize_t n; (n = ::read(master_, buf, sizeof buf)) > 0;)
            r.append(buf, n);
        return r;
    }
    ~Terminale() {
        if (slave_ >= 0)
            ::close(slave_);
        if (master_ >= 0)
            ::close(master_);
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString dispositivo_;
};

} // namespace

class TestTrasferimentoDaShell : public QObject {
    Q_OBJECT
private slots:
    void programmaPoiCarica() {
        QTemporaryDir dir;
        const QString programmato = fileDiProva(dir);
        QVERIFY(!programmato.isEmpty());
        const QString memoria = dir.filePath(QStringLiteral("memoria.bin"));
        Simulatore unita;
        QVERIFY(unita.avvia(memoria));
        const QString porta = unita.dispositivo();

        const QString traccia = dir.filePath(QStringLiteral("traccia.log"));
        const Esecuzione p =
            esegui({QStringLiteral("--programma"), programmato, QStringLiteral("--porta"), porta,
                    QStringLiteral("--traccia"), traccia});
        QVERIFY2(p.stato == 0, p.err.constData());
        // Off a terminal, the steps only.
        QCOMPARE(p.err, "ATTENDERE...\nPROGRAMMAZIONE IN CORSO...\nPROGRAMMAZIONE TERMINATA.\n");
        // The trace: what began, then every read and write of the line, block 1's frame too.
        QFile righe(traccia);
        QVERIFY(righe.open(QIODevice::ReadOnly));
        const QByteArray scritto = righe.readAll();
        QVERIFY(scritto.startsWith("# Programmazione, "));
        QVERIFY(scritto.contains(" ms <- 41\n"));
        QVERIFY(scritto.contains(" ms -> 53 53 00 00 "));
        QVERIFY(scritto.contains(" ms <- E4"));

        const QString letto = dir.filePath(QStringLiteral("letto.krl"));
        const Esecuzione c = esegui({QStringLiteral("--carica"), letto, QStringLiteral("--porta"),
                                     porta, QStringLiteral("--avanzamento")});
        QVERIFY2(c.stato == 0, c.err.constData());
        // --avanzamento: a line for every percent as well.
        QVERIFY(c.err.startsWith("ATTENDERE...\nLETTURA DATI IN CORSO...\n"));
        QVERIFY(c.err.contains("\n 50%\n"));
        QVERIFY(c.err.endsWith("\n100%\nLETTURA DATI TERMINATA.\n"));
        QVERIFY(unita.ferma());

        // The unit holds, block by block at the table's addresses, the image the command line
        // shows, filled up as the frames fill it.
        QByteArray inMemoria;
        QString motivo;
        QVERIFY2(simulatore::caricaMemoria(memoria, inMemoria, motivo), qPrintable(motivo));
        const Esecuzione im =
            esegui({QStringLiteral("--immagine"), QStringLiteral("--json"), programmato});
        QCOMPARE(im.stato, 0);
        const QJsonArray blocchi = QJsonDocument::fromJson(im.out).array();
        QCOMPARE(blocchi.size(), image::kNumeroBlocchi);
        for (const QJsonValue v : blocchi) {
            const QJsonObject b = v.toObject();
            const int lunghezza = b[QStringLiteral("lunghezza")].toInt();
            const QByteArray atteso =
                QByteArray::fromHex(b[QStringLiteral("contenuto")].toString().toLatin1())
                    .leftJustified(lunghezza, char(image::kRiempimento));
            QCOMPARE(inMemoria.mid(b[QStringLiteral("indirizzo")].toInt(), lunghezza), atteso);
        }

        // What was read back is what was programmed, the user data apart.
        const QJsonObject elencoLetto = mostraJson(letto);
        QVERIFY(!elencoLetto.isEmpty());
        QCOMPARE(parametriPeriferica(elencoLetto), parametriPeriferica(mostraJson(programmato)));
        QCOMPARE(elencoLetto[QStringLiteral("txtNome")].toString(), QString());
    }

    // On a terminal the progress is one line rewritten in place, ended once the run is; a
    // message of the run stands on a line of its own.
    void avanzamentoSulTerminale() {
        QTemporaryDir dir;
        const QString programmato = fileDiProva(dir);
        Simulatore unita;
        QVERIFY(unita.avvia(dir.filePath(QStringLiteral("memoria.bin")),
                            {QStringLiteral("--scollega-dopo"), QStringLiteral("20")}));
        Terminale terminale;
        QVERIFY(terminale.apri());
        const Esecuzione p = esegui({QStringLiteral("--programma"), programmato,
                                     QStringLiteral("--porta"), unita.dispositivo()},
                                    terminale.dispositivo());
        QCOMPARE(p.stato, 1);
        const QByteArray visto = terminale.letto();
        QVERIFY2(visto.startsWith("\rATTENDERE...\rPROGRAMMAZIONE IN CORSO..."), visto.constData());
        QVERIFY(visto.contains("\rPROGRAMMAZIONE IN CORSO...   5%\r"));
        QVERIFY(visto.contains("\rPROGRAMMAZIONE IN CORSO...  50%\r"));
        // The line is ended before the message, which is the last line.
        const qsizetype aCapo = visto.indexOf('\n');
        QVERIFY(aCapo > 0);
        QVERIFY(!visto.left(aCapo).contains("Errore"));
        QVERIFY2(visto.mid(aCapo + 1).startsWith("Errore di comunicazione"), visto.constData());
        QCOMPARE(visto.count('\n'), 2);
        // The message says how far the programming went.
        QVERIFY2(QString::fromUtf8(visto).contains(
                     QStringLiteral(" La periferica è stata programmata solo in parte (blocchi "
                                    "1–20 di 27): ripetere la programmazione.")),
                 visto.constData());

        // A run whose standard error cannot be written fails, though the unit took it all.
        const Esecuzione pieno = esegui({QStringLiteral("--programma"), programmato,
                                         QStringLiteral("--porta"), unita.dispositivo()},
                                        QStringLiteral("/dev/full"));
        QCOMPARE(pieno.stato, 1);
    }

    // A program killed mid-run leaves the simulated port free for the next: the serial module's
    // exclusive mode, which the pseudo-terminal would keep and which only root gets past, is off.
    void portaLiberaDopoUnProgrammaUcciso() {
        QTemporaryDir dir;
        Simulatore unita;
        QVERIFY(unita.avvia(dir.filePath(QStringLiteral("memoria.bin"))));
        QProcess ucciso;
        avvia(ucciso, {QStringLiteral("--carica"), dir.filePath(QStringLiteral("a.krl")),
                       QStringLiteral("--porta"), unita.dispositivo()});
        ucciso.setReadChannel(QProcess::StandardError);
        QByteArray visto;
        while (!visto.contains("LETTURA DATI IN CORSO") && ucciso.waitForReadyRead(10000))
            visto += ucciso.readAllStandardError();
        QVERIFY2(visto.contains("LETTURA DATI IN CORSO"), visto.constData());
        ucciso.kill();
        QVERIFY(ucciso.waitForFinished());

        const int fd = ::open(QFile::encodeName(unita.dispositivo()).constData(),
                              O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        int esclusivo = -1;
        const bool letto = ::ioctl(fd, TIOCGEXCL, &esclusivo) == 0;
        ::close(fd);
        QVERIFY(letto);
        QCOMPARE(esclusivo, 0);
        const Esecuzione dopo = esegui({QStringLiteral("--carica"), dir.filePath("b.krl"),
                                        QStringLiteral("--porta"), unita.dispositivo()});
        QVERIFY2(dopo.stato == 0, dopo.err.constData());
    }

    // The port is not there: the message tells which device and why, at once rather than
    // after the unit's time-out.
    void dispositivoInesistente() {
        QTemporaryDir dir;
        const QString programmato = fileDiProva(dir);
        const Esecuzione e = esegui({QStringLiteral("--programma"), programmato,
                                     QStringLiteral("--porta"), dir.filePath("ttyNessuna")});
        QCOMPARE(e.stato, 1);
        QCOMPARE(e.err, "ATTENDERE...\nImpossibile accedere alla porta di comunicazione (" +
                            dir.filePath("ttyNessuna").toLocal8Bit() +
                            ": Porta di comunicazione non presente nel sistema)\n");
    }

    // COMn on the command line opens the device the window has bound to that number; the
    // binding sits in a settings folder of this test's own.
    void portaComLegata() {
        QTemporaryDir dir;
        Simulatore unita;
        QVERIFY(unita.avvia(dir.filePath(QStringLiteral("memoria.bin"))));
        const QString configurazione = dir.filePath(QStringLiteral("configurazione"));
        {
            QSettings s(configurazione + QStringLiteral("/Koraline/Koraline.conf"),
                        QSettings::IniFormat);
            s.setValue(QStringLiteral("Default/COM3 device"), unita.dispositivo());
        }
        const QString letto = dir.filePath(QStringLiteral("letto.krl"));
        const Esecuzione e =
            eseguiDaShell(QStringLiteral("XDG_CONFIG_HOME=\"$1\"; export XDG_CONFIG_HOME; shift; "
                                         "exec \"$0\" \"$@\""),
                          {configurazione, QStringLiteral("--carica"), letto,
                           QStringLiteral("--porta"), QStringLiteral("com3")},
                          dir.path());
        if (e.stato == kShellAssente)
            QSKIP("no /bin/sh");
        QVERIFY2(e.stato == 0, e.err.constData());
        QVERIFY(e.err.endsWith("LETTURA DATI TERMINATA.\n"));
        QVERIFY(QFile::exists(letto));
    }

    void caricaNonRiuscitaLasciaIlFile_data() {
        QTest::addColumn<QStringList>("guasto"); // empty: no unit on a device that is not there
        QTest::addColumn<QByteArray>("messaggio");
        QTest::newRow("no device")
            << QStringList() << QByteArray("Impossibile accedere alla porta");
        QTest::newRow("bad check byte three times")
            << QStringList{"--check-errato", "9:3"}
            << QByteArray("Errore di comunicazione con la periferica. ");
    }
    void caricaNonRiuscitaLasciaIlFile() {
        QFETCH(QStringList, guasto);
        QFETCH(QByteArray, messaggio);
        QTemporaryDir dir;
        Simulatore unita;
        QString porta = dir.filePath(QStringLiteral("ttyNessuna"));
        if (!guasto.isEmpty()) {
            QVERIFY(unita.avvia(dir.filePath(QStringLiteral("memoria.bin")), guasto));
            porta = unita.dispositivo();
        }
        const QString uscita = dir.filePath(QStringLiteral("uscita.krl"));
        QVERIFY(scriviFile(uscita, "contenuto di prima"));
        const Esecuzione e =
            esegui({QStringLiteral("--carica"), uscita, QStringLiteral("--porta"), porta});
        QCOMPARE(e.stato, 1);
        QVERIFY2(e.err.contains("\n" + messaggio), e.err.constData());
        QCOMPARE(contenuto(uscita), QByteArray("contenuto di prima"));
    }

    // The copy of what the unit held, the write, the read back; then the file against the
    // unit, which leaves out the user data and the form in which the unit keeps a value (a
    // count as one byte: "05" reads back as "5"): equal, different, unit not there.
    void copiaVerificaEConfronto() {
        QTemporaryDir dir;
        const QString prima = fileDiProva(dir);
        const QString nuovo = dir.filePath(QStringLiteral("nuovo.krl"));
        editor::DatiProgrammazione d;
        d.setTesto(editor::Testo::txtNome, QStringLiteral("Rossi"));
        d.setTesto(editor::Testo::txtNumeroSquilli, 0, QStringLiteral("05"));
        QCOMPARE(files::Salva_Dati(d, nuovo), files::Esito::Ok);
        Simulatore unita;
        QVERIFY(unita.avvia(dir.filePath(QStringLiteral("memoria.bin"))));
        const QString porta = unita.dispositivo();
        QCOMPARE(esegui({"--programma", prima, "--porta", porta}).stato, 0);

        const QString copia = dir.filePath(QStringLiteral("copia.krl"));
        const Esecuzione v = esegui(
            {"--programma", nuovo, "--verifica", "--copia-sicurezza", copia, "--porta", porta});
        QVERIFY2(v.stato == 0, v.err.constData());
        QVERIFY(v.err.endsWith("Verifica riuscita: la periferica contiene esattamente i valori "
                               "inviati.\n"));
        QCOMPARE(parametriPeriferica(mostraJson(copia)), parametriPeriferica(mostraJson(prima)));

        const Esecuzione uguale = esegui({"--confronta", nuovo, "--porta", porta});
        QCOMPARE(uguale.stato, 0);
        QVERIFY(uguale.out.isEmpty());
        const Esecuzione diverso = esegui({"--confronta", prima, "--porta", porta});
        QCOMPARE(diverso.stato, 1);
        QVERIFY(diverso.out.contains(
            (editor::nomeUmano(editor::Testo::txtNumero, 3) + QStringLiteral(": ")).toUtf8()));
        QVERIFY(!diverso.out.contains(editor::nomeUmano(editor::Testo::txtNome).toUtf8()));
        QCOMPARE(esegui({"--confronta", prima, "--porta", dir.filePath("ttyNessuna")}).stato, 2);
    }

    // --archivio: the backup, the verified programming and a later reading are records of the
    // installation of the file's customer and code, newest first; the one a reading fits
    // is taken without a word.
    void registraNellArchivio() {
        QTemporaryDir dir;
        editor::DatiProgrammazione d;
        d.setTesto(editor::Testo::txtNome, QStringLiteral("Archivio Prova"));
        d.setTesto(editor::Testo::txtCodice, QStringLiteral("7301"));
        const QString file = dir.filePath(QStringLiteral("impianto.krl"));
        QCOMPARE(files::Salva_Dati(d, file), files::Esito::Ok);
        Simulatore unita;
        QVERIFY(unita.avvia(dir.filePath(QStringLiteral("memoria.bin"))));
        const QString porta = unita.dispositivo();
        const Esecuzione p =
            esegui({"--programma", file, "--copia-sicurezza", dir.filePath("copia.krl"),
                    "--verifica", "--archivio", "--porta", porta});
        QVERIFY2(p.stato == 0, p.err.constData());
        // Nothing is asked: the new installation is told before the unit is touched.
        QVERIFY2(p.err.startsWith("Nessun impianto adatto nell'archivio: nuovo impianto "),
                 p.err.constData());
        const Esecuzione c =
            esegui({"--carica", dir.filePath("letto.krl"), "--archivio", "--porta", porta});
        QVERIFY2(c.stato == 0, c.err.constData());
        QVERIFY2(!c.err.contains("impianto adatt"), c.err.constData());

        const Esecuzione s = esegui({"--archivio-storia", "7301", "--json"});
        QCOMPARE(s.stato, 0);
        const QJsonObject impianto = QJsonDocument::fromJson(s.out).object();
        QCOMPARE(impianto[QStringLiteral("nome")].toString(), QStringLiteral("Archivio Prova"));
        QStringList tipi;
        for (const QJsonValue v : impianto[QStringLiteral("registrazioni")].toArray()) {
            tipi << v[QStringLiteral("tipo")].toString();
            QCOMPARE(v[QStringLiteral("esito")].toString(), QStringLiteral("riuscita"));
        }
        QCOMPARE(tipi, (QStringList{"Lettura", "Programmazione verificata", "Copia di sicurezza"}));

        // A run that never reached a unit (no port) did nothing to one: nothing is recorded,
        // no installation made.
        d.setTesto(editor::Testo::txtCodice, QStringLiteral("7302"));
        QCOMPARE(files::Salva_Dati(d, file), files::Esito::Ok);
        QCOMPARE(esegui({"--programma", file, "--archivio", "--porta", dir.filePath("ttyNessuna")})
                     .stato,
                 1);
        QCOMPARE(esegui({"--archivio-storia", "7302"}).stato, 1);
    }

    // A unit with memory no programming file gives back (all fill, a count of 200 in a
    // two-digit field, the spare association bits clear, bytes past block 2's account code):
    // its backup, restored after programming, gives the unit back byte for byte. The file
    // programmed holds an "ÿ" the unit would cut: it loads as it is and programming names it.
    void copiaEsattaRipristinata() {
        QTemporaryDir dir;
        QByteArray insolita(simulatore::Periferica::kDimensioneMemoria, char(0xFF));
        insolita[107] = char(200);
        insolita[256 + 19] = char(0xFC);
        insolita[84 + 20] = 0;
        insolita[600] = 'x';
        const QString memoria = dir.filePath(QStringLiteral("memoria.bin"));
        QVERIFY(scriviFile(memoria, insolita));

        editor::DatiProgrammazione d;
        riempi(d);
        d.setTesto(editor::Testo::txtSMS, 2, QStringLiteral("Prezzo 5\u00ff fine"));
        const QString file = dir.filePath(QStringLiteral("nuovo.krl"));
        QCOMPARE(files::Salva_Dati(d, file), files::Esito::Ok);
        const QString copia = dir.filePath(QStringLiteral("nuovo.krl.prima.krl"));
        QVERIFY(esegui({"--converti", file, copia}).stato == 0);
        QCOMPARE(contenuto(copia), contenuto(file)); // read and written byte for byte
        QVERIFY(QFile::remove(copia));

        Simulatore unita;
        QVERIFY(unita.avvia(memoria));
        const QString porta = unita.dispositivo();
        const QString backup = dir.filePath(QStringLiteral("copia.krl"));
        const Esecuzione p =
            esegui({"--programma", file, "--copia-sicurezza", backup, "--porta", porta});
        QVERIFY2(p.stato == 0, p.err.constData());
        QVERIFY2(p.err.startsWith((editor::nomeUmano(editor::Testo::txtSMS, 2) +
                                   QStringLiteral(": contiene il carattere \u00ff"))
                                      .toUtf8()),
                 p.err.constData());
        QVERIFY(p.err.contains("soltanto \u00abPrezzo 5\u00bb"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("copia.immagine"))));

        const Esecuzione r = esegui({"--ripristina", backup, "--porta", porta});
        QVERIFY2(r.stato == 0, r.err.constData());
        QVERIFY(r.err.endsWith("Verifica riuscita: la periferica contiene esattamente i valori "
                               "inviati.\n"));
        QVERIFY(unita.ferma());
        QByteArray dopo;
        QString motivo;
        QVERIFY2(simulatore::caricaMemoria(memoria, dopo, motivo), qPrintable(motivo));
        QCOMPARE(dopo.toHex(' '), insolita.toHex(' '));
    }

    // A unit that keeps another byte than it acknowledged is caught and the parameter named;
    // a copy that cannot be saved writes nothing into the unit.
    void verificaECopiaNonRiuscite() {
        QTemporaryDir dir;
        const QString file = fileDiProva(dir);
        const QString memoria = dir.filePath(QStringLiteral("memoria.bin"));
        Simulatore unita;
        QVERIFY(unita.avvia(memoria, {QStringLiteral("--memorizza-errato"), "4:0"}));
        const QString porta = unita.dispositivo();

        const Esecuzione nessuna =
            esegui({"--programma", file, "--porta", porta, "--copia-sicurezza",
                    dir.filePath(QStringLiteral("manca/copia.krl"))});
        QCOMPARE(nessuna.stato, 1);
        QVERIFY(!nessuna.err.contains("PROGRAMMAZIONE IN CORSO"));

        // 3, not 1: the run went through and the unit holds something else.
        const Esecuzione v = esegui({"--programma", file, "--verifica", "--porta", porta});
        QCOMPARE(v.stato, 3);
        QVERIFY(v.err.contains("PROGRAMMAZIONE TERMINATA."));
        QVERIFY(v.err.endsWith("Verifica non riuscita: la periferica contiene valori diversi da "
                               "quelli inviati.\n"));
        QVERIFY2(
            v.out.startsWith(
                (editor::nomeUmano(editor::Testo::txtNumero, 0) + QStringLiteral(": ")).toUtf8()),
            v.out.constData());
        QCOMPARE(v.out.count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(TestTrasferimentoDaShell)
#include "test_trasferimento_da_shell.moc"
