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

void raccogli(QtMsgType, const QMessageLogContext& contesto, const QString& testo) {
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
    QString errore;
    QVERIFY(!b.apparato.linea().traccia().setFile(dir.filePath(QStringLiteral("manca/traccia.log")),
                                                  &errore));
    QVERIFY(!errore.isEmpty());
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

QTEST_GUILESS_MAIN(TestTracciaLinea)
#include "test_traccia_linea.moc"
