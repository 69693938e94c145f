// The trace of the line: what a run writes into its file and into the logging category.

#include "DomandeScriptate.h"
#include "IndicatoreFinto.h"
#include "MotoreTrasferimento.h"
#include "PartiFinte.h"
#include "PortaFinta.h"
#include "TemporizzatoreManuale.h"
#include "TracciaLinea.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

// The trace is a text file: its lines end as the system's do ("\r\n" on Windows).
QByteArray contenuto(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? f.readAll() : QByteArray();
}

// A port that notes how much of the trace file exists whenever the engine writes to it.
class PortaCheGuarda : public PortaFinta {
public:
    QString traccia;
    QList<qsizetype> tracciaAllaScrittura;
    void scrivi(const QByteArray& dati) override {
        tracciaAllaScrittura.append(contenuto(traccia).size());
        PortaFinta::scrivi(dati);
    }
};

struct Banco {
    IndicatoreFinto statoFrm;
    DomandeScriptate domande;
    comunicazione::Apparato apparato{statoFrm,
                                     domande,
                                     [] { return image::ImmagineMemoria(); },
                                     {},
                                     partiFinte(std::make_unique<PortaCheGuarda>())};
    PortaCheGuarda& porta = parte<PortaCheGuarda>(apparato.porta());
    TemporizzatoreManuale& timer1 = parte<TemporizzatoreManuale>(apparato.timer1());
    comunicazione::MotoreTrasferimento& motore = apparato.motore();
};

QStringList messaggiDellaCategoria;
QStringList statiDelMotore;

void raccogli(QtMsgType, const QMessageLogContext& contesto, const QString& testo) {
    if (QByteArray(contesto.category) == "programmatore.motore")
        statiDelMotore.append(testo);
    if (QByteArray(contesto.category) == "programmatore.linea")
        messaggiDellaCategoria.append(testo);
}

} // namespace

class TestTracciaLinea : public QObject {
    Q_OBJECT
private slots:
    void formatoDellaRiga();
    void corsaNelFile();
    void categoriaSpentaFinoARegola();
    void bersagliRifiutati();
    void limiteDelFile();
    void statiDelMotore();
};

void TestTracciaLinea::formatoDellaRiga() {
    using D = comunicazione::TracciaLinea::Direzione;
    QCOMPARE(comunicazione::TracciaLinea::riga(0, D::Ricevuti, "A"),
             QStringLiteral("      0 ms <- 41"));
    QCOMPARE(
        comunicazione::TracciaLinea::riga(12345, D::Inviati, QByteArray::fromHex("540455030153")),
        QStringLiteral("  12345 ms -> 54 04 55 03 01 53"));
}

void TestTracciaLinea::corsaNelFile() {
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("traccia.log"));
    Banco b;
    b.porta.traccia = percorso;
    QVERIFY(b.apparato.linea().traccia().setFile(percorso));
    b.motore.Programma();
    b.porta.ricevi("A");
    b.porta.ricevi("A");
    b.porta.ricevi("\xE4"
                   "A");
    const QList<QByteArray> righe = contenuto(percorso).split('\n');
    QCOMPARE(righe.size(), 7); // the last line ends with its newline
    QVERIFY(righe[0].startsWith("# Programmazione, "));
    QVERIFY(righe[1].endsWith(" ms <- 41"));
    QVERIFY(righe[2].endsWith(" ms <- 41"));
    QVERIFY(righe[3].contains(" ms -> 53 53 00 00 "));
    QVERIFY(righe[4].endsWith(" ms <- E4 41"));
    QVERIFY(righe[5].contains(" ms -> 53 19 00 54 ")); // block 2, at the "A" behind the 228
    QVERIFY(righe[6].isEmpty());
    // Each frame went out before the trace of the read that prompted it was written.
    QCOMPARE(b.porta.tracciaAllaScrittura.size(), 2);
    QCOMPARE(b.porta.tracciaAllaScrittura[0], righe[0].size() + righe[1].size() + 2);

    // Another file for the next run; the first keeps what it had.
    const QByteArray primo = contenuto(percorso);
    QVERIFY(b.apparato.linea().traccia().setFile({}));
    b.porta.ricevi("\xE4");
    QCOMPARE(contenuto(percorso), primo);
    files::Esito esito = files::Esito::Ok;
    QVERIFY(!b.apparato.linea().traccia().setFile(dir.filePath(QStringLiteral("manca/traccia.log")),
                                                  &esito));
    QCOMPARE(esito, files::Esito::CartellaInesistente);
}

void TestTracciaLinea::bersagliRifiutati() {
#ifndef Q_OS_UNIX
    QSKIP("pipes and device nodes are made here with the POSIX calls");
#else
    // A pipe nobody reads would hold the open forever; a folder or a device is no trace file.
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QStringList bersagli{QFile::decodeName(fifo), dir.path()};
    const QByteArray dispositivo = QFile::encodeName(dir.filePath(QStringLiteral("nullo")));
    if (::mknod(dispositivo.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        bersagli.append(QFile::decodeName(dispositivo));
    comunicazione::TracciaLinea traccia;
    for (const QString& bersaglio : bersagli) {
        files::Esito esito = files::Esito::Ok;
        QVERIFY2(!traccia.setFile(bersaglio, &esito), qPrintable(bersaglio));
        QCOMPARE(esito, files::Esito::NonUnFile);
    }
#endif
}

void TestTracciaLinea::limiteDelFile() {
    // A flood fills the file up to its limit, then a last line says it was cut, and the trace
    // tells why it is not whole.
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("traccia.log"));
    Banco b;
    comunicazione::TracciaLinea& traccia = b.apparato.linea().traccia();
    traccia.setLimiteFile(400);
    QVERIFY(traccia.setFile(percorso));
    b.motore.Leggi();
    for (int i = 0; i < 100; ++i)
        b.porta.ricevi(QByteArray(8, 'A'));
    const QByteArray scritto = contenuto(percorso);
    QVERIFY(scritto.size() <= 400 + 64);
    QVERIFY2(scritto.endsWith("# traccia interrotta: raggiunto il limite di 400 byte\n"),
             scritto.right(80).constData());
    QCOMPARE(traccia.incompleta(), QStringLiteral("raggiunto il limite di 400 byte"));
    QVERIFY(traccia.setFile({}));
    QVERIFY(traccia.incompleta().isEmpty());

    // The limit is the file's: a later run (a verified programming makes three) adds nothing to
    // a full file, and a file begun elsewhere is cut at the limit counted from its start.
    b.timer1.scatta();
    QVERIFY(traccia.setFile(percorso));
    QCOMPARE(traccia.incompleta(), QStringLiteral("raggiunto il limite di 400 byte"));
    b.motore.Leggi();
    b.porta.ricevi(QByteArray(8, 'A'));
    QVERIFY(traccia.setFile({}));
    QCOMPARE(contenuto(percorso), scritto);
    const QString iniziato = dir.filePath(QStringLiteral("iniziato.log"));
    {
        QFile f(iniziato);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300, 'x') + '\n');
    }
    QVERIFY(traccia.setFile(iniziato));
    for (int i = 0; i < 10; ++i)
        b.porta.ricevi(QByteArray(8, 'A'));
    QVERIFY(contenuto(iniziato).size() <= 400 + 64);
    QVERIFY(
        contenuto(iniziato).endsWith("# traccia interrotta: raggiunto il limite di 400 byte\n"));
}

void TestTracciaLinea::categoriaSpentaFinoARegola() {
    messaggiDellaCategoria.clear();
    const QtMessageHandler precedente = qInstallMessageHandler(raccogli);
    {
        Banco b;
        b.motore.Leggi();
        b.porta.ricevi("A");
    }
    QVERIFY(messaggiDellaCategoria.isEmpty()); // off by default
    QLoggingCategory::setFilterRules(QStringLiteral("programmatore.linea.debug=true"));
    {
        Banco b;
        b.motore.Leggi();
        b.porta.ricevi("A");
        b.porta.ricevi("A");
    }
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(precedente);
    QCOMPARE(messaggiDellaCategoria.size(), 4);
    QVERIFY(messaggiDellaCategoria[0].startsWith(QStringLiteral("# Lettura, ")));
    QVERIFY(messaggiDellaCategoria[3].contains(QStringLiteral(" ms -> 4C 53 00 00 00")));
}

void TestTracciaLinea::statiDelMotore() {
    // Each state change of a run with its reason, in a category of its own, off by default.
    ::statiDelMotore.clear();
    const QtMessageHandler precedente = qInstallMessageHandler(raccogli);
    const auto corsa = [] {
        Banco b;
        b.motore.Programma();
        b.porta.ricevi("A");
        b.porta.ricevi("A");
        QVERIFY(parte<TemporizzatoreManuale>(b.apparato.timer2()).scatta()); // no answer
    };
    corsa();
    QVERIFY(::statiDelMotore.isEmpty());
    QLoggingCategory::setFilterRules(QStringLiteral("programmatore.motore.debug=true"));
    corsa();
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(precedente);
    QVERIFY2(::statiDelMotore.size() >= 4, qPrintable(::statiDelMotore.join('|')));
    QCOMPARE(::statiDelMotore[0],
             QStringLiteral("corsa 1, blocco 0: stato 0 -> 1 (avvio della corsa)"));
    QCOMPARE(::statiDelMotore[1],
             QStringLiteral("corsa 1, blocco 0: stato 1 -> 0 (prima \"A\" della periferica)"));
    QCOMPARE(::statiDelMotore[2],
             QStringLiteral("corsa 1, blocco 1: stato 0 -> 2 (\"A\": frame di scrittura inviato)"));
    QCOMPARE(::statiDelMotore[3],
             QStringLiteral("corsa 1, blocco 0: stato 2 -> 0 (Timer2: risposta mancante, blocco "
                            "ripetuto)"));
}

QTEST_GUILESS_MAIN(TestTracciaLinea)
#include "test_traccia_linea.moc"
