// The system's ports as the port dialog names them, and "Cerca periferica" without a window.

#include "CercaPeriferica.h"
#include "Dispositivo.h"
#include "PortaFinta.h"
#include "PorteDiSistema.h"
#include "TemporizzatoreManuale.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Runs the port search on fake ports, with a timer fired by hand and a clock that is a plain
// variable, so no test waits or needs an adapter.
class TestPorteDiSistema : public QObject {
    Q_OBJECT
private slots:
    void descrizione_data();
    void descrizione();
    void nomeStabile();
    void ricerca_data();
    void ricerca();
    void chiacchieraNonELaPeriferica();
};

void TestPorteDiSistema::descrizione_data() {
    QTest::addColumn<QStringList>("dati"); // maker, description, serial number, name
    QTest::addColumn<QString>("testo");
    QTest::newRow("tutto") << QStringList{"FTDI", "FT232R USB UART", "A10K3J", "ttyUSB0"}
                           << "FTDI, FT232R USB UART, n/s A10K3J (ttyUSB0)";
    // Empty parts are left out along with their separators, and a description equal to the maker
    // appears once. With nothing but a name, the name stands without parentheses.
    QTest::newRow("descrizione uguale al fabbricante")
        << QStringList{"Prolific", "Prolific", "", "ttyUSB1"} << "Prolific (ttyUSB1)";
    QTest::newRow("porta della scheda madre") << QStringList{"", "", "", "ttyS0"} << "ttyS0";
}

void TestPorteDiSistema::descrizione() {
    QFETCH(QStringList, dati);
    QFETCH(QString, testo);
    QCOMPARE(comunicazione::descrizionePorta(dati[0], dati[1], dati[2], dati[3]), testo);
}

void TestPorteDiSistema::nomeStabile() {
#ifdef Q_OS_WIN
    QCOMPARE(comunicazione::nomeStabile(QStringLiteral("COM3")), QStringLiteral("COM3"));
#else
    // A folder like /dev/serial/by-id: links named after the adapter, to the device of the
    // socket it is plugged into.
    QTemporaryDir dir;
    const QString dispositivo = dir.filePath(QStringLiteral("ttyUSB0"));
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. The link made below then has an existing target.
    QFile(dispositivo).open(QIODevice::WriteOnly);
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("by-id"))));
    const QString cartella = dir.filePath(QStringLiteral("by-id"));
    const QString collegamento = cartella + QStringLiteral("/usb-Fabbrica_Adattatore_A1-port0");
    QVERIFY(QFile::link(dispositivo, collegamento));
    // A link whose target does not exist, lying in the same folder; it must not disturb the
    // lookup.
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("altro")), cartella + QStringLiteral("/usb-X")));
    QCOMPARE(comunicazione::nomeStabile(dispositivo, cartella), collegamento);
    // A name that is already the stable one comes back unchanged, and so does a device without a
    // link.
    QCOMPARE(comunicazione::nomeStabile(collegamento, cartella), collegamento);
    const QString senza = dir.filePath(QStringLiteral("ttyS0"));
    QCOMPARE(comunicazione::nomeStabile(senza, cartella), senza);
#endif
}

void TestPorteDiSistema::chiacchieraNonELaPeriferica() {
    // A port that chatters, even with "A"s in it, and "A"s in one quick burst are not the
    // unit's pacing; the chattering port is named as not recognised.
    QList<QPointer<PortaFinta>> porte;
    TemporizzatoreManuale timer;
    qint64 ora = 0;
    comunicazione::CercaPeriferica cerca(
        [&] {
            auto p = std::make_unique<PortaFinta>();
            porte.append(p.get());
            return p;
        },
        timer, nullptr, [&ora] { return ora; });
    QSignalSpy finita(&cerca, &comunicazione::CercaPeriferica::finita);
    cerca.avvia({"/dev/a", "/dev/b"});
    // Each "A" on /dev/b comes a quarter of kIntervalloMinimo after the one before. The five
    // together span about the whole interval, but no single gap reaches it.
    for (int i = 0; i < 5; ++i) {
        porte[0]->ricevi("xAyA");
        porte[1]->ricevi("A");
        ora += comunicazione::CercaPeriferica::kIntervalloMinimo / 4;
    }
    // Two "A"s 250 apart would identify the unit on a quiet port, as in ricerca(). Here the
    // earlier "x" and "y" have already ruled the port out.
    porte[0]->ricevi("A");
    ora += 250;
    porte[0]->ricevi("A");
    QVERIFY(finita.isEmpty());
    QVERIFY(timer.scatta());
    QCOMPARE(finita.size(), 1);
    QCOMPARE(finita.first().first().toString(), QString());
    // Only the port that sent other bytes is listed; /dev/b, with its too rapid "A"s, is not.
    QCOMPARE(cerca.nonRiconosciute(), QStringList{"/dev/a"});
}

// siAprono has one flag per port, and risponde is an index into the same list. An empty trovato
// means the search ends without a device.
void TestPorteDiSistema::ricerca_data() {
    QTest::addColumn<QList<bool>>("siAprono");
    QTest::addColumn<int>("risponde"); // -1: none
    QTest::addColumn<QString>("trovato");
    QTest::newRow("la seconda risponde") << QList<bool>{true, true, true} << 1 << "/dev/b";
    QTest::newRow("nessuna risponde") << QList<bool>{true, true} << -1 << QString();
    QTest::newRow("nessuna si apre") << QList<bool>{false, false} << -1 << QString();
    QTest::newRow("la prima non si apre") << QList<bool>{false, true} << 1 << "/dev/b";
}

void TestPorteDiSistema::ricerca() {
    QFETCH(QList<bool>, siAprono);
    QFETCH(int, risponde);
    QFETCH(QString, trovato);
    QList<QPointer<PortaFinta>> porte;
    TemporizzatoreManuale timer;
    qint64 ora = 0;
    comunicazione::CercaPeriferica cerca(
        [&] {
            auto p = std::make_unique<PortaFinta>();
            // Before the append, porte.size() is the index of the port being made, so the first
            // call reads siAprono[0].
            if (!siAprono[porte.size()])
                p->esitoProssimaApertura = comunicazione::EsitoApertura::InUso;
            porte.append(p.get());
            return p;
        },
        timer, nullptr, [&ora] { return ora; });
    // The spy has to exist before avvia(), because when no port opens finita is emitted inside
    // that call.
    QSignalSpy finita(&cerca, &comunicazione::CercaPeriferica::finita);
    const QStringList dispositivi{"/dev/a", "/dev/b", "/dev/c"};
    // As many devices as flags; one more would make the factory read past the end of siAprono.
    cerca.avvia(dispositivi.mid(0, siAprono.size()));
    QCOMPARE(porte.size(), siAprono.size());
    if (siAprono.contains(true)) {
        QVERIFY(finita.isEmpty() && cerca.inCorso());
        QCOMPARE(timer.intervallo(), 1500);
        if (risponde >= 0) {
            // The unit's pacing: one "A", then another at its waiting interval.
            porte[risponde]->ricevi("A");
            // A single "A" decides nothing: it is the gap to the next one that counts.
            QVERIFY(finita.isEmpty());
            ora += 250;
            porte[risponde]->ricevi("A");
        } else {
            // With no answer, it is the timeout that ends the search.
            QVERIFY(timer.scatta());
        }
    }
    QCOMPARE(finita.size(), 1);
    QCOMPARE(finita.first().first().toString(), trovato);
    // The timer must be stopped even when an answer ended the search before it fired.
    QVERIFY(!cerca.inCorso() && !timer.attivo());
    // A port may be gone already or merely closed, so the null test comes first. The empty scritti
    // shows that searching only listens and sends nothing to the devices.
    for (const auto& p : porte)
        QVERIFY(!p || (!p->isOpen() && p->scritti.isEmpty()));
}

QTEST_GUILESS_MAIN(TestPorteDiSistema)
#include "test_porte_di_sistema.moc"
