#include "FinestraFissa.h"
#include "Puntatore.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>
#include <variant>

using finestre::formaPuntatore;

namespace {

using Guardia = std::variant<std::monostate, finestre::Clessidra, finestre::Freccia>;

// Runs a script of guards: "+C1" makes Clessidra 1, "+F2" Freccia 2, "-1" ends guard 1; after
// each step the pointer's shape is noted, W for the hourglass, A for the arrow, and 0 when the
// program sets no shape of its own.
QString esegui(const QStringList& passi) {
    std::map<QChar, std::unique_ptr<Guardia>> vive;
    QString forme;
    for (const QString& passo : passi) {
        const QChar chi = passo.back();
        if (passo.startsWith(QLatin1String("+C")))
            vive[chi] = std::make_unique<Guardia>(std::in_place_type<finestre::Clessidra>);
        else if (passo.startsWith(QLatin1String("+F")))
            vive[chi] = std::make_unique<Guardia>(std::in_place_type<finestre::Freccia>);
        else
            vive.erase(chi);
        const QCursor* c = QGuiApplication::overrideCursor();
        forme += !c                             ? QLatin1Char('0')
                 : c->shape() == Qt::WaitCursor ? QLatin1Char('W')
                                                : QLatin1Char('A');
    }
    return forme;
}

} // namespace

class TestFinestre : public QObject {
    Q_OBJECT
private slots:
    void guardieInQualsiasiOrdine_data() {
        QTest::addColumn<QStringList>("passi");
        QTest::addColumn<QString>("forme");
        QTest::newRow("un comando") << QStringList{"+C1", "-1"} << "W0";
        QTest::newRow("comandi annidati") << QStringList{"+C1", "+C2", "-2", "-1"} << "WWW0";
        // A busy command opens a window that waits for the user and ends before it closes.
        QTest::newRow("finestra non modale") << QStringList{"+C1", "+F2", "-1", "-2"} << "WAA0";
        // A dialog opened by a busy command, which then goes on working a little.
        QTest::newRow("dialogo modale") << QStringList{"+C1", "+F2", "-2", "-1"} << "WAW0";
        // A window waiting for the user starts some work of its own (trying the port).
        QTest::newRow("lavoro in una finestra") << QStringList{"+F1", "+C2", "-2", "-1"} << "AWA0";
        QTest::newRow("la più recente vale")
            << QStringList{"+C1", "+F2", "+C3", "-2", "-3", "-1"} << "WAWWW0";
    }
    void guardieInQualsiasiOrdine() {
        QFETCH(QStringList, passi);
        QFETCH(QString, forme);
        QCOMPARE(esegui(passi), forme);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void frecciaMentreLaFinestraEVisibile() {
        auto occupato = std::make_unique<finestre::Clessidra>();
        auto finestra = std::make_unique<QWidget>();
        finestre::frecciaMentreVisibile(finestra.get());
        QCOMPARE(formaPuntatore(), Qt::WaitCursor);
        finestra->show();
        QCOMPARE(formaPuntatore(), Qt::ArrowCursor);
        finestra->hide();
        QCOMPARE(formaPuntatore(), Qt::WaitCursor);
        finestra->show();
        QCOMPARE(formaPuntatore(), Qt::ArrowCursor);
        occupato.reset();
        QCOMPARE(formaPuntatore(), Qt::ArrowCursor);
        finestra.reset(); // destroyed while shown
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void twips_data() {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixel");
        QTest::newRow("un pollice a 96 dpi") << 96.0 << 1440 << 96;
        QTest::newRow("un pollice al 125 %") << 120.0 << 1440 << 120;
        QTest::newRow("per eccesso") << 96.0 << 8 << 1; // 0.53
        QTest::newRow("per difetto") << 96.0 << 7 << 0; // 0.47
        QTest::newRow("la scheda al 200 %") << 192.0 << 11445 << 1526;
    }
    void twips() {
        QFETCH(qreal, dpi);
        QFETCH(int, twips);
        QFETCH(int, pixel);
        const finestre::ScalaTwips scala(dpi, dpi / 2);
        QCOMPARE(scala.x(twips), pixel);
        QCOMPARE(scala.rettangolo(twips, 2 * twips, twips, 2 * twips),
                 QRect(pixel, pixel, pixel, pixel));
    }

    void flagsDelleFinestre() {
        for (const auto chiusura : {finestre::Chiusura::Consentita, finestre::Chiusura::Negata}) {
            const Qt::WindowFlags f = finestre::flagsFinestraFissa(chiusura);
            QVERIFY(f & Qt::WindowTitleHint);
            QVERIFY(!(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            const bool chiudibile = chiusura == finestre::Chiusura::Consentita;
            QCOMPARE(bool(f & Qt::WindowCloseButtonHint), chiudibile);
            QCOMPARE(bool(f & Qt::WindowSystemMenuHint), chiudibile);
        }
    }
};

QTEST_MAIN(TestFinestre)
#include "test_finestre.moc"
