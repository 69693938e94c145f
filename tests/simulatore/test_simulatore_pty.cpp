#include "FrameDiProva.h"
#include "SimulatorePty.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

using namespace simulatore;
using namespace prova;

namespace {

// The PC's end of the line, opened the way the program opens a port.
class Pc {
public:
    explicit Pc(const QString& dispositivo) {
        porta.setPortName(dispositivo);
        QObject::connect(&porta, &QSerialPort::readyRead, [this] {
            letture.append(porta.readAll());
            ricevuti += letture.last();
        });
    }
    bool apri() {
        ricevuti.clear();
        return porta.open(QIODevice::ReadWrite) && porta.setBaudRate(QSerialPort::Baud9600);
    }
    // Opens the port and waits for the unit's first "A".
    bool collega() {
        return apri() && QTest::qWaitFor([this] { return ricevuti.contains('A'); });
    }
    QSerialPort porta;
    QByteArray ricevuti;
    QList<QByteArray> letture; // each read as the port returned it
};

Opzioni rapide() {
    Opzioni o;
    o.intervalloProntoMs = 20;
    o.pausaMs = 20;
    return o;
}

} // namespace

class TestSimulatorePty : public QObject {
    Q_OBJECT
private slots:
    void scritturaConfermataSullaLinea() {
        SimulatorePty sim;
        QVERIFY2(sim.avvia(rapide()), qPrintable(sim.errore()));
        Pc pc(sim.percorsoDispositivo());
        QVERIFY2(pc.collega(), qPrintable(pc.porta.errorString()));

        QSignalSpy memorizzati(&sim, &SimulatorePty::frameMemorizzato);
        QSignalSpy risposti(&sim, &SimulatorePty::frameRisposto);
        const QByteArray dati(20, char(0x42));
        pc.ricevuti.clear();
        pc.porta.write(frame('S', 256, dati)); // block 4
        QTRY_COMPARE(risposti.size(), 1);
        QCOMPARE(memorizzati.first().first().toInt(), 4);
        QCOMPARE(sim.memoria().mid(256, 20), dati);
        QTRY_VERIFY(pc.ricevuti.contains(char(228)));
    }

    void finestraDiLatenza() {
        // The acknowledgement and the "A" 2 ms after it share one write, and so one read.
        Opzioni o = rapide();
        o.pausaMs = 2;
        o.latenzaMs = 30;
        o.intervalloProntoMs = 300; // no waiting "A" of its own in between
        SimulatorePty sim;
        QVERIFY(sim.avvia(o));
        Pc pc(sim.percorsoDispositivo());
        QVERIFY(pc.collega());
        pc.letture.clear();
        pc.porta.write(scrittura(4, 1));
        QTRY_VERIFY(!pc.letture.isEmpty());
        QCOMPARE(pc.letture.first(), QByteArray("\xE4"
                                                "A"));
    }

    void uscitaEIngressoSullaLinea() {
        SimulatorePty sim;
        QVERIFY(sim.avvia(rapide()));
        Pc pc(sim.percorsoDispositivo());
        QVERIFY(pc.collega());

        QSignalSpy comandi(&sim, &SimulatorePty::comandoUscitaRicevuto);
        pc.porta.write(QByteArray::fromHex("540455030153"));
        QTRY_COMPARE(comandi.size(), 1);
        QCOMPARE(sim.comandiUscita(), (QList<ComandoUscita>{{3, 1}}));
        QCOMPARE(sim.statoUscite().at(2), 1);

        sim.inviaIngresso(5, 1);
        QTRY_VERIFY(pc.ricevuti.contains(QByteArray("I\x05\x01", 3)));
    }

    void laLineaSopravviveAllaChiusuraDellaPorta() {
        SimulatorePty sim;
        QVERIFY(sim.avvia(rapide()));
        Pc pc(sim.percorsoDispositivo());
        QVERIFY(pc.collega());
        // Between two runs the PC closes its port; the unit talks on, into nothing.
        QSignalSpy persi(&sim, &SimulatorePty::perduti);
        pc.porta.close();
        QTRY_VERIFY(persi.size() >= 6); // six "A"s of its waiting said to nobody
        QVERIFY(pc.collega());
        // What the unit said meanwhile was lost, as on a real line, not queued up.
        QVERIFY2(pc.ricevuti.size() < 6, pc.ricevuti.constData());
        QSignalSpy risposti(&sim, &SimulatorePty::frameRisposto);
        pc.porta.write(lettura(27));
        QTRY_COMPARE(risposti.size(), 1);
    }

    void scollegaChiudeLaLinea() {
        SimulatorePty sim;
        QVERIFY(sim.avvia(rapide()));
        Pc pc(sim.percorsoDispositivo());
        QVERIFY(pc.collega());
        QSignalSpy errori(&pc.porta, &QSerialPort::errorOccurred);
        QSignalSpy scollegato(&sim, &SimulatorePty::scollegato);
        sim.scollega();
        QCOMPARE(scollegato.size(), 1);
        QVERIFY(!sim.attivo());
        QTRY_VERIFY(!errori.isEmpty() && pc.porta.error() != QSerialPort::NoError);
    }
};

QTEST_GUILESS_MAIN(TestSimulatorePty)
#include "test_simulatore_pty.moc"
