// The transfer engine through the real serial port, against the simulated unit on a
// pseudo-terminal. Time-outs are shortened by kDivisore.

#include "Apparato.h"
#include "CercaPeriferica.h"
#include "Detentori.h"
#include "Dispositivo.h"
#include "DomandeScriptate.h"
#include "ErroriPorta.h"
#include "IndicatoreFinto.h"
#include "MotoreTrasferimento.h"
#include "Pacchetti.h"
#include "Periferica.h"
#include "PortaSeriale.h"
#include "SimulatorePty.h"
#include "TemporizzatoreQt.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using comunicazione::MotoreTrasferimento;
using image::ImmagineMemoria;

namespace {

constexpr int kDivisore = 5;        // Timer1 1000 ms, Timer2 600 ms, closing 400 ms
constexpr int kAttesaCorsa = 30000; // a whole run takes a few seconds

const QString kNessunaPeriferica = QStringLiteral(
    "Errore di comunicazione. Non è stata riscontrata alcuna periferica collegata alla porta "
    "seriale. Verificare che la stessa sia correttamente collegata alla porta di "
    "comunicazione e, quindi, ritentare.");

simulatore::Opzioni opzioniRapide() {
    simulatore::Opzioni o;
    o.pausaMs = 60;
    o.intervalloProntoMs = 100;
    return o;
}

// Every byte value somewhere, the letters and the acknowledgement among them; some blocks
// shorter than their length so that the fill bytes travel too.
ImmagineMemoria immagineDiProva() {
    ImmagineMemoria i;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const int lunghezza = image::blocco(n).lunghezza - (n % 4 == 0 ? 5 : 0);
        for (int k = 0; k < lunghezza; ++k)
            i[n].append(static_cast<char>((n * 31 + k * 7) % 256));
    }
    i[2][0] = 'A';
    i[2][1] = 'S';
    i[3][0] = '\xE4';
    return i;
}

QByteArray bloccoInMemoria(const QByteArray& memoria, int n) {
    return memoria.mid(image::blocco(n).indirizzo, image::blocco(n).lunghezza);
}

QByteArray conRiempimento(QByteArray contenuto, int n) {
    contenuto.append(image::blocco(n).lunghezza - contenuto.size(),
                     static_cast<char>(image::kRiempimento));
    return contenuto;
}

comunicazione::Apparato::Parti tempiBrevi() {
    comunicazione::Apparato::Parti p;
    p.divisoreTempi = kDivisore;
    return p;
}

struct Linea {
    simulatore::SimulatorePty unita;
    IndicatoreFinto statoFrm;
    DomandeScriptate domande;
    ImmagineMemoria daProgrammare = immagineDiProva();
    std::optional<ImmagineMemoria> letta;
    comunicazione::Apparato apparato{statoFrm, domande, [this] { return daProgrammare; },
                                     [this](const ImmagineMemoria& i) { letta = i; }, tempiBrevi()};
    comunicazione::Porta& porta = apparato.porta();
    comunicazione::Temporizzatore& timer1 = apparato.timer1();
    comunicazione::Temporizzatore& timer2 = apparato.timer2();
    MotoreTrasferimento& motore = apparato.motore();

    bool avvia(const simulatore::Opzioni& opzioni) {
        if (!unita.avvia(opzioni))
            return false;
        apparato.linea().setDispositivo(unita.percorsoDispositivo());
        return true;
    }
    QStringList messaggi() const {
        QStringList t;
        for (const editor::Messaggio& m : domande.messaggi)
            t << m.testo;
        return t;
    }
};

} // namespace

// A memory with every byte value somewhere.
QByteArray memoriaDiProva() {
    QByteArray memoria(simulatore::Periferica::kDimensioneMemoria, '\0');
    for (int k = 0; k < memoria.size(); ++k)
        memoria[k] = static_cast<char>((k * 13 + 5) % 256);
    return memoria;
}

class TestLineaPty : public QObject {
    Q_OBJECT
private slots:
    void corsaCompleta_data();
    void corsaCompleta();
    void cavoStaccato_data();
    void cavoStaccato();
    void portaNonApribile();
    void esitiDellApertura_data();
    void esitiDellApertura();
    void bloccoDiUnAltroProgramma_data();
    void bloccoDiUnAltroProgramma();
    void cercaLaPeriferica();
    void unAltroLettore_data();
    void unAltroLettore();
};

void TestLineaPty::corsaCompleta_data() {
    // Whole runs through the real port, with the line cut into reads the ways a plain port,
    // a slow line and USB adapters cut it.
    QTest::addColumn<comunicazione::Operazione>("tipo");
    QTest::addColumn<simulatore::Opzioni>("opzioni");
    const auto programma = comunicazione::Operazione::Programmazione;
    const auto leggi = comunicazione::Operazione::Lettura;
    const simulatore::Opzioni semplice = opzioniRapide();
    QTest::newRow("programmazione") << programma << semplice;
    QTest::newRow("lettura") << leggi << semplice;
    simulatore::Opzioni o = opzioniRapide();
    o.velocitaLinea = true;
    o.pezzi = 3;
    QTest::newRow("lettura in pezzi alla velocità della linea") << leggi << o;
    o = opzioniRapide();
    o.rispostaConPronto = true;
    QTest::newRow("programmazione, risposta e A insieme") << programma << o;
    QTest::newRow("lettura, risposta e A insieme") << leggi << o;
    o = opzioniRapide();
    o.latenzaMs = 16;
    o.pausaMs = 2;
    QTest::newRow("programmazione, latenza di 16 ms") << programma << o;
    QTest::newRow("lettura, latenza di 16 ms") << leggi << o;
    o = opzioniRapide();
    o.raffica = 64;
    QTest::newRow("programmazione, A a raffica") << programma << o;
    QTest::newRow("lettura, A a raffica") << leggi << o;
    o = opzioniRapide();
    o.eco = true;
    QTest::newRow("programmazione, cavo con eco") << programma << o;
    QTest::newRow("lettura, cavo con eco") << leggi << o;
    o.pezzi = 3;
    o.latenzaMs = 5;
    QTest::newRow("lettura, eco e risposta a pezzi") << leggi << o;
    // One echo in three damaged, with the unit's answer behind it in the same read.
    o = opzioniRapide();
    o.eco = true;
    o.ecoAlterataOgni = 3;
    o.latenzaMs = 5;
    QTest::newRow("programmazione, eco alterata") << programma << o;
    QTest::newRow("lettura, eco alterata") << leggi << o;
}

void TestLineaPty::corsaCompleta() {
    QFETCH(comunicazione::Operazione, tipo);
    QFETCH(simulatore::Opzioni, opzioni);
    Linea l;
    QVERIFY2(l.avvia(opzioni), qPrintable(l.unita.errore()));
    const bool lettura = tipo == comunicazione::Operazione::Lettura;
    const QByteArray memoria = lettura ? memoriaDiProva() : l.unita.memoria();
    l.unita.setMemoria(memoria);
    QSignalSpy memorizzati(&l.unita, &simulatore::SimulatorePty::frameMemorizzato);
    QTemporaryDir dir;
    const QString traccia = dir.filePath(QStringLiteral("traccia.txt"));
    QVERIFY(l.apparato.linea().traccia().setFile(traccia));
    lettura ? l.motore.Leggi() : l.motore.Programma();
    QTRY_VERIFY_WITH_TIMEOUT(!l.motore.inCorso(), kAttesaCorsa);
    QCOMPARE(l.messaggi(), QStringList());
    l.apparato.linea().traccia().setFile({});
    QFile letta(traccia);
    QVERIFY(letta.open(QIODevice::ReadOnly));
    // An echoing cable is told once in the trace, and only then; so is each damaged echo.
    const QByteArray righe = letta.readAll();
    QCOMPARE(righe.count("# il cavo restituisce"), opzioni.eco ? 1 : 0);
    QCOMPARE(righe.count("# eco alterata") > 0, opzioni.ecoAlterataOgni > 0);
    QCOMPARE(l.statoFrm.testo, lettura ? QStringLiteral("LETTURA DATI TERMINATA.")
                                       : QStringLiteral("PROGRAMMAZIONE TERMINATA."));
    QCOMPARE(l.statoFrm.percento, 100);
    QVERIFY(!l.porta.isOpen());
    QVERIFY(!l.timer1.attivo() && !l.timer2.attivo());
    if (lettura) {
        QVERIFY(l.letta.has_value());
        for (int n = 1; n <= image::kNumeroBlocchi; ++n)
            QVERIFY2((*l.letta)[n] == bloccoInMemoria(memoria, n), qPrintable(QString::number(n)));
        QCOMPARE(l.unita.memoria(), memoria); // reading writes nothing
        return;
    }
    QCOMPARE(memorizzati.size(), image::kNumeroBlocchi);
    QByteArray attesa = memoria;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const QByteArray blocco = conRiempimento(l.daProgrammare[n], n);
        QVERIFY2(bloccoInMemoria(l.unita.memoria(), n) == blocco, qPrintable(QString::number(n)));
        attesa.replace(image::blocco(n).indirizzo, blocco.size(), blocco);
    }
    QVERIFY(l.unita.memoria() == attesa); // nothing written outside the blocks
}

void TestLineaPty::cavoStaccato_data() {
    QTest::addColumn<comunicazione::Operazione>("tipo");
    QTest::newRow("programmazione") << comunicazione::Operazione::Programmazione;
    QTest::newRow("lettura") << comunicazione::Operazione::Lettura;
}

void TestLineaPty::cavoStaccato() {
    QFETCH(comunicazione::Operazione, tipo);
    Linea l;
    simulatore::Opzioni o = opzioniRapide();
    o.scollegaDopoBlocco = 10;
    QVERIFY(l.avvia(o));
    QSignalSpy guasti(&l.porta, &comunicazione::Porta::guasto);
    tipo == comunicazione::Operazione::Lettura ? l.motore.Leggi() : l.motore.Programma();
    QTRY_VERIFY_WITH_TIMEOUT(!l.motore.inCorso(), kAttesaCorsa);
    // A programming cut short says how far it went.
    QCOMPARE(l.messaggi(),
             QStringList{tipo == comunicazione::Operazione::Lettura
                             ? kNessunaPeriferica
                             : kNessunaPeriferica +
                                   QStringLiteral("\nLa periferica è stata programmata solo in "
                                                  "parte (blocchi 1–10 di 27): ripetere la "
                                                  "programmazione.")});
    QCOMPARE(guasti.size(), 1); // the port's own report ended the run, not the watchdog
    QVERIFY(!l.porta.isOpen());
    QVERIFY(!l.statoFrm.aperto);
    QVERIFY(!l.letta.has_value());
    // Nothing keeps reporting afterwards: no watchdog runs, the port is closed, and every event
    // queued until now has been delivered (a sentinel queued behind them has run).
    QVERIFY(!l.timer1.attivo() && !l.timer2.attivo());
    bool consegnati = false;
    QMetaObject::invokeMethod(
        &l.porta, [&consegnati] { consegnati = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(consegnati);
    QCOMPARE(l.messaggi().size(), 1);
    QCOMPARE(guasti.size(), 1);
}

void TestLineaPty::portaNonApribile() {
    Linea l;
    l.apparato.linea().setDispositivo(QStringLiteral("/dev/nessuna-porta-59347"));
    l.motore.Leggi();
    QCOMPARE(l.messaggi(),
             QStringList{QStringLiteral("Impossibile accedere alla porta di comunicazione")});
    QVERIFY(!l.motore.inCorso());
    QVERIFY(!l.statoFrm.aperto);
}

void TestLineaPty::esitiDellApertura_data() {
    // One device, one lock, by whichever name each program opens it.
    QTest::addColumn<bool>("primaPerCollegamento");
    QTest::addColumn<bool>("secondaPerCollegamento");
    QTest::newRow("device") << false << false;
    QTest::newRow("link to it, as in /dev/serial/by-id") << true << true;
    QTest::newRow("device, then its link") << false << true;
    QTest::newRow("link, then the device") << true << false;
}

void TestLineaPty::esitiDellApertura() {
    QFETCH(bool, primaPerCollegamento);
    QFETCH(bool, secondaPerCollegamento);
    simulatore::SimulatorePty unita;
    QVERIFY(unita.avvia(opzioniRapide()));
    QTemporaryDir dir;
    const QString collegamento = dir.filePath(QStringLiteral("usb-Fabbrica_Adattatore-port0"));
    QVERIFY(QFile::link(unita.percorsoDispositivo(), collegamento));
    comunicazione::PortaSeriale prima;
    prima.setDispositivo(primaPerCollegamento ? collegamento : unita.percorsoDispositivo());
    QCOMPARE(prima.apri(), comunicazione::EsitoApertura::Aperta);
    QCOMPARE(prima.apri(), comunicazione::EsitoApertura::GiaAperta);
    comunicazione::PortaSeriale seconda;
    const QString dispositivo = secondaPerCollegamento ? collegamento : unita.percorsoDispositivo();
    seconda.setDispositivo(dispositivo);
    QCOMPARE(seconda.apri(), comunicazione::EsitoApertura::InUso);
    QCOMPARE(seconda.diagnosi().dispositivo, dispositivo); // the user's name in the messages
    // The advice on access names the device as the kernel does, whatever link led to it.
    const comunicazione::InfoDispositivo info = comunicazione::infoDispositivo(collegamento);
    QCOMPARE(info.nomeKernel, unita.percorsoDispositivo().mid(5));
    QVERIFY(!info.usb);
    // The serial module's own lock file names the holder: this very program.
    const std::optional<comunicazione::BloccoPorta> blocco = seconda.diagnosi().blocco;
    QVERIFY(blocco.has_value());
    QCOMPARE(blocco->pid, QCoreApplication::applicationPid());
    QVERIFY(blocco->attivo);
    QSignalSpy guasti(&prima, &comunicazione::Porta::guasto);
    // "A" arrives; the modem lines' complaints meanwhile are no failure.
    QByteArray letti;
    QTRY_VERIFY_WITH_TIMEOUT((letti += prima.leggiTutto()).contains(comunicazione::kPronto),
                             kAttesaCorsa);
    QCOMPARE(guasti.size(), 0);
    prima.chiudi();
    QCOMPARE(seconda.apri(), comunicazione::EsitoApertura::Aperta);

    comunicazione::PortaSeriale assente;
    assente.setDispositivo(QStringLiteral("/dev/nessuna-porta-59347"));
    QCOMPARE(assente.apri(), comunicazione::EsitoApertura::NonPresente);
}

void TestLineaPty::bloccoDiUnAltroProgramma_data() {
    // Another program that runs locks the device under one of its names, in its own format:
    // the port is refused naming it, and its lock stays. Once it has ended, its lock is cleared
    // and the port opens.
    QTest::addColumn<QString>("nome");       // N: the terminal's number
    QTest::addColumn<QByteArray>("formato"); // %1: the process number
    QTest::newRow("UUCP, come il modulo seriale")
        << QStringLiteral("LCK..pts_N") << QByteArray("%1\n");
    QTest::newRow("UUCP, l'ultima parte del nome")
        << QStringLiteral("LCK..N") << QByteArray("%1\n");
    QTest::newRow("lockdev, maggiore e minore") << QString() << QByteArray("%1\n");
    QTest::newRow("Qt, un altro programma")
        << QStringLiteral("LCK..pts_N") << QByteArray("%1\nminicom\n\n");
}

void TestLineaPty::bloccoDiUnAltroProgramma() {
    QFETCH(QString, nome);
    QFETCH(QByteArray, formato);
    simulatore::SimulatorePty unita;
    QVERIFY(unita.avvia(opzioniRapide()));
    const QString dispositivo = unita.percorsoDispositivo();
    struct stat s {};
    QVERIFY(::stat(QFile::encodeName(dispositivo).constData(), &s) == 0);
    const QString maggioreMinore = QStringLiteral("LCK.%1.%2")
                                       .arg(major(s.st_rdev), 3, 10, QLatin1Char('0'))
                                       .arg(minor(s.st_rdev), 3, 10, QLatin1Char('0'));
    QProcess altro;
    altro.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(altro.waitForStarted());
    QTemporaryDir cartella; // the tests never write into the system's lock folders
    QFile blocco(cartella.filePath(
        nome.isEmpty()
            ? maggioreMinore
            : nome.replace(QLatin1Char('N'), dispositivo.section(QLatin1Char('/'), -1))));
    QVERIFY(blocco.open(QIODevice::WriteOnly));
    blocco.write(QString::fromLatin1(formato).arg(altro.processId(), 10).toLatin1());
    blocco.close();

    comunicazione::PortaSeriale porta;
    porta.setCartelleBlocchi({cartella.path()});
    porta.setDispositivo(dispositivo);
    QCOMPARE(porta.apri(), comunicazione::EsitoApertura::InUso);
    const auto m = comunicazione::messaggioApertura(porta.diagnosi());
    QVERIFY(m.has_value());
    QVERIFY2(m->testo.endsWith(QStringLiteral(": il programma «sleep» (processo %1) la tiene "
                                              "aperta.")
                                   .arg(altro.processId())),
             qPrintable(m->testo));
    QVERIFY(blocco.exists());
    QVERIFY(!porta.isOpen());

    altro.kill();
    QVERIFY(altro.waitForFinished());
    QCOMPARE(porta.apri(), comunicazione::EsitoApertura::Aperta);
    QVERIFY(!blocco.exists());
    porta.chiudi();
}

void TestLineaPty::cercaLaPeriferica() {
    // Two units on the line would both answer; one mute unit and a missing device do not.
    simulatore::SimulatorePty unita;
    QVERIFY(unita.avvia(opzioniRapide()));
    simulatore::SimulatorePty muta;
    simulatore::Opzioni silenzio = opzioniRapide();
    silenzio.muta = true;
    QVERIFY(muta.avvia(silenzio));
    comunicazione::TemporizzatoreQt timer;
    comunicazione::CercaPeriferica cerca(
        [] { return std::make_unique<comunicazione::PortaSeriale>(); }, timer);
    QSignalSpy finita(&cerca, &comunicazione::CercaPeriferica::finita);
    cerca.avvia({QStringLiteral("/dev/nessuna-porta-59347"), muta.percorsoDispositivo(),
                 unita.percorsoDispositivo()});
    QTRY_COMPARE_WITH_TIMEOUT(finita.size(), 1, kAttesaCorsa);
    QCOMPARE(finita.first().first().toString(), unita.percorsoDispositivo());
    // Every port it listened on is free again.
    for (const QString& d : {muta.percorsoDispositivo(), unita.percorsoDispositivo()}) {
        comunicazione::PortaSeriale dopo;
        dopo.setDispositivo(d);
        QCOMPARE(dopo.apri(), comunicazione::EsitoApertura::Aperta);
    }
}

void TestLineaPty::unAltroLettore_data() {
    QTest::addColumn<QString>("modo");
    QTest::newRow("lettura bloccante") << QStringLiteral("bloccante");
    QTest::newRow("select") << QStringLiteral("select");
}

void TestLineaPty::unAltroLettore() {
    // Another program reads the unit's device and takes some of its bytes or all: whichever way
    // each run goes, it never ends with the no-unit message, and the other program is named.
    QFETCH(QString, modo);
    for (int corsa = 0; corsa < 4; ++corsa) {
        Linea l;
        QVERIFY(l.avvia(opzioniRapide()));
        QProcess lettore;
        lettore.start(QStringLiteral(LETTORE_PTY), {modo, l.unita.percorsoDispositivo()});
        QVERIFY(lettore.waitForStarted());
        QByteArray detto;
        QTRY_VERIFY_WITH_TIMEOUT((detto += lettore.readAllStandardOutput()).contains("pronto"),
                                 kAttesaCorsa);
        if (corsa == 0) {
            // Found by the device itself, whichever name it is looked for by.
            QTemporaryDir dir;
            const QString collegamento = dir.filePath(QStringLiteral("usb-Adattatore-port0"));
            QVERIFY(QFile::link(l.unita.percorsoDispositivo(), collegamento));
            const comunicazione::Detentori d = comunicazione::detentoriDi(collegamento);
            QCOMPARE(d.processi.size(), 1);
            QCOMPARE(d.processi.first().pid, lettore.processId());
            QCOMPARE(d.processi.first().programma, QStringLiteral("lettore_pty"));
        }
        corsa % 2 ? l.motore.Leggi() : l.motore.Programma();
        QTRY_VERIFY_WITH_TIMEOUT(!l.motore.inCorso(), kAttesaCorsa);
        const QStringList messaggi = l.messaggi();
        const qint64 pid = lettore.processId();
        lettore.kill();
        lettore.waitForFinished();
        if (messaggi.isEmpty())
            continue; // the program won every byte it needed
        QCOMPARE(messaggi.size(), 1);
        QVERIFY2(messaggi.first().startsWith(
                     QStringLiteral("Errore di comunicazione. Un altro programma sta leggendo")),
                 qPrintable(messaggi.first()));
        QVERIFY2(messaggi.first().contains(QStringLiteral("lettore_pty (processo %1)").arg(pid)),
                 qPrintable(messaggi.first()));
    }
}

QTEST_GUILESS_MAIN(TestLineaPty)
#include "test_linea_pty.moc"
