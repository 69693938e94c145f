#include "ArchivioImpostazioni.h"
#include "Dispositivo.h"
#include "ErroriPorta.h"
#include "ImpostazioniPorta.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestImpostazioniPorta : public QObject {
    Q_OBJECT
private slots:
    void init() { impostazioni::archivioUtente().clear(); }
    void archivioTemporaneo();
    void caricaPortaCom_data();
    void caricaPortaCom();
    void salvaPortaCom();
    void legameDelDispositivo();
    void testoStato();
    void esitoApertura_data();
    void esitoApertura();
    void messaggi_data();
    void messaggi();
    void messaggioAccessoNegato();
};

// The tests' own set-up sends every setting to a temporary INI file, on every platform: a test
// never touches the user's store (the registry, on Windows).
void TestImpostazioniPorta::archivioTemporaneo() {
    link::salvaPortaCom(3);
    const QSettings archivio = impostazioni::archivioUtente();
    QCOMPARE(archivio.format(), QSettings::IniFormat);
    QVERIFY2(archivio.fileName().startsWith(QDir::tempPath() + QLatin1Char('/')),
             qPrintable(archivio.fileName()));
    QVERIFY(QFile::exists(archivio.fileName()));
}

void TestImpostazioniPorta::caricaPortaCom_data() {
    QTest::addColumn<QVariant>("valore");
    QTest::addColumn<int>("porta");
    QTest::newRow("assente") << QVariant() << 1;
    QTest::newRow("vuoto") << QVariant(QString()) << 1;
    QTest::newRow("3") << QVariant(QStringLiteral("3")) << 3;
    QTest::newRow("6") << QVariant(QStringLiteral("6")) << 6;
    QTest::newRow("cifre iniziali") << QVariant(QStringLiteral("2x")) << 2;
    QTest::newRow("0") << QVariant(QStringLiteral("0")) << 1;
    QTest::newRow("7") << QVariant(QStringLiteral("7")) << 1;
    QTest::newRow("16") << QVariant(QStringLiteral("16")) << 1;
    QTest::newRow("negativo") << QVariant(QStringLiteral("-2")) << 1;
    QTest::newRow("testo") << QVariant(QStringLiteral("COM4")) << 1;
    QTest::newRow("enorme") << QVariant(QStringLiteral("99999999999999999999")) << 1;
}

void TestImpostazioniPorta::caricaPortaCom() {
    QFETCH(QVariant, valore);
    QFETCH(int, porta);
    if (valore.isValid())
        impostazioni::archivioUtente().setValue(QStringLiteral("Default/COM port"), valore);
    QCOMPARE(link::caricaPortaCom(), porta);
}

void TestImpostazioniPorta::salvaPortaCom() {
    link::salvaPortaCom(4);
    QCOMPARE(impostazioni::archivioUtente().value(QStringLiteral("Default/COM port")).toString(),
             QStringLiteral("4"));
    QCOMPARE(link::caricaPortaCom(), 4);
}

void TestImpostazioniPorta::legameDelDispositivo() {
    QCOMPARE(link::dispositivoPorta(2), link::dispositivoPredefinito(2));
    link::legaDispositivo(2, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(link::dispositivoPorta(2), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(link::dispositivoPorta(3), link::dispositivoPredefinito(3)); // only number 2
    QVERIFY(impostazioni::archivioUtente().contains(QStringLiteral("Default/COM2 device")));
    link::legaDispositivo(2, link::dispositivoPredefinito(2));
    QVERIFY(!impostazioni::archivioUtente().contains(QStringLiteral("Default/COM2 device")));
    link::legaDispositivo(2, QStringLiteral("/dev/ttyACM0"));
    link::legaDispositivo(2, QString());
    QCOMPARE(link::dispositivoPorta(2), link::dispositivoPredefinito(2));
#ifdef Q_OS_WIN
    QCOMPARE(link::dispositivoPredefinito(1), QStringLiteral("COM1"));
#else
    QCOMPARE(link::dispositivoPredefinito(1), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(link::dispositivoPredefinito(6), QStringLiteral("/dev/ttyS5"));
#endif
}

void TestImpostazioniPorta::testoStato() {
    QCOMPARE(link::testoStatoPorta(1), QStringLiteral(" Porta seriale COM1"));
    QCOMPARE(link::testoStatoPorta(6), QStringLiteral(" Porta seriale COM6"));
}

void TestImpostazioniPorta::esitoApertura_data() {
    QTest::addColumn<QSerialPort::SerialPortError>("errore");
    QTest::addColumn<link::EsitoApertura>("esito");
    QTest::newRow("nessuno") << QSerialPort::NoError << link::EsitoApertura::Aperta;
    QTest::newRow("assente") << QSerialPort::DeviceNotFoundError
                             << link::EsitoApertura::NonPresente;
    QTest::newRow("già aperta") << QSerialPort::OpenError << link::EsitoApertura::GiaAperta;
    // A device this user may open, yet refused: another program holds it.
    QTest::newRow("occupata") << QSerialPort::PermissionError << link::EsitoApertura::InUso;
    QTest::newRow("altro") << QSerialPort::UnsupportedOperationError << link::EsitoApertura::Altro;
}

void TestImpostazioniPorta::esitoApertura() {
    QFETCH(QSerialPort::SerialPortError, errore);
    QFETCH(link::EsitoApertura, esito);
    QCOMPARE(link::esitoApertura(errore, QCoreApplication::applicationFilePath()), esito);
}

void TestImpostazioniPorta::messaggi_data() {
    QTest::addColumn<link::EsitoApertura>("esito");
    QTest::addColumn<QString>("testo");
    QTest::newRow("8012") << link::EsitoApertura::InUso
                          << QStringLiteral("Porta di comunicazione già aperta o in uso da altre "
                                            "applicazioni");
    QTest::newRow("8005") << link::EsitoApertura::GiaAperta
                          << QStringLiteral("Porta di comunicazione in uso da altre applicazioni");
    QTest::newRow("8002") << link::EsitoApertura::NonPresente
                          << QStringLiteral("Porta di comunicazione non presente nel sistema");
    QTest::newRow("altro") << link::EsitoApertura::Altro
                           << QStringLiteral("Impossibile aprire il dispositivo /dev/ttyX "
                                             "(Errore di I/O).");
}

void TestImpostazioniPorta::messaggi() {
    QFETCH(link::EsitoApertura, esito);
    QFETCH(QString, testo);
    const auto m = link::messaggioApertura(esito, QStringLiteral("/dev/ttyX"),
                                           QStringLiteral("Errore di I/O"));
    QVERIFY(m.has_value());
    QCOMPARE(m->testo, testo);
    QCOMPARE(m->titolo, QStringLiteral("Errore di comunicazione"));
    QCOMPARE(m->icona, editor::Icona::Critica);
    QCOMPARE(m->pulsanti, editor::Pulsanti::Ok);
    QVERIFY(!link::messaggioApertura(link::EsitoApertura::Aperta, {}, {}));
}

void TestImpostazioniPorta::messaggioAccessoNegato() {
    const auto m = link::messaggioApertura(link::EsitoApertura::AccessoNegato,
                                           QStringLiteral("/dev/ttyUSB0"), QString());
    QVERIFY(m->testo.contains(QLatin1String("/dev/ttyUSB0")));
#ifndef Q_OS_WIN
    QVERIFY(m->testo.contains(QLatin1String("gruppo")));
    QVERIFY(m->testo.contains(QLatin1String("dialout")));
#endif
}

QTEST_GUILESS_MAIN(TestImpostazioniPorta)
#include "test_impostazioni_porta.moc"
