// The pages without a mouse and with a screen reader: every control the keyboard reaches has
// a name, the twenty code buttons say what they fill, the tooltips repeat the buttons' hints
// and "&Visualizza" marks the current page with a check.

#include "BancoProva.h"
#include "BarraPulsanti.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

QString nomeAccessibile(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

} // namespace

class TestAccessibilita : public QObject {
    Q_OBJECT
    BancoProva b;

private slots:
    void initTestCase() { QVERIFY(b.avvia()); }

    void ogniControlloHaUnNome() {
        QStringList senzaNome;
        QStringList conPuntini;
        const QRegularExpression puntini(QStringLiteral("\\.\\.\\.\\.|\\s\\.+$"));
        auto* schede = b.controllo<QTabWidget>(QStringLiteral("SSTab1"));
        for (int p = 0; p < schede->count(); ++p) {
            b.f().SelezionaTab(p);
            for (QWidget* w : b.f().findChildren<QWidget*>()) {
                if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
                    continue;
                const QString nome = nomeAccessibile(w);
                const QString chi = QStringLiteral("%1 %2").arg(
                    QLatin1String(w->metaObject()->className()), w->objectName());
                if (nome.trimmed().isEmpty())
                    senzaNome << chi;
                else if (nome.contains(puntini))
                    conPuntini << chi + QStringLiteral(": ") + nome;
            }
        }
        senzaNome.removeDuplicates();
        conPuntini.removeDuplicates();
        QVERIFY2(senzaNome.isEmpty(), qPrintable(senzaNome.join(QStringLiteral("; "))));
        QVERIFY2(conPuntini.isEmpty(), qPrintable(conPuntini.join(QStringLiteral("; "))));
    }

    void nomi_data() {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("senza puntini") << "txtIndirizzo"
                                       << "Indirizzo";
        QTest::newRow("primo telefono") << "txtTelefono1"
                                        << "Numeri Telefono 1";
        QTest::newRow("secondo telefono") << "txtTelefono2"
                                          << "Numeri Telefono 2";
        QTest::newRow("codice d'allarme") << "txtAllarme(2)"
                                          << "Allarme, Ingresso 3";
        QTest::newRow("pulsante d'allarme") << "cmdAllarme(2)"
                                            << "Scegli il codice: Allarme, Ingresso 3";
        QTest::newRow("pulsante di ripristino")
            << "cmdRipristino(9)"
            << "Scegli il codice: Ripristino, Assenza linea telefonica";
        QTest::newRow("associazione") << "chkF1(2)"
                                      << "Fonia 1, Numero 3";
        QTest::newRow("opzione") << "optTone"
                                 << "Multifrequenza, Tipo selezione linea urbana";
    }
    void nomi() {
        QFETCH(QString, controllo);
        QFETCH(QString, nome);
        QWidget* w = b.controllo(controllo);
        QVERIFY(w);
        QCOMPARE(nomeAccessibile(w), nome);
    }

    void suggerimentiComeTooltip() {
        for (int i = 0; i < app::BarraPulsanti::kNumeroPulsanti; ++i) {
            QPushButton* p = b.f().Command1(i);
            QCOMPARE(p->toolTip(), app::BarraPulsanti::suggerimento(i).trimmed());
            QCOMPARE(p->toolTip().isEmpty(), !p->isEnabled());
        }
        QCOMPARE(b.f().Command1(6)->toolTip(),
                 QStringLiteral("Carica dati di programmazione dal dispositivo"));
    }

    // A check mark, not a radio bullet: the items stand in no exclusive group, and choosing
    // the current page again leaves exactly its item checked.
    void visualizzaConSegnoDiSpunta() {
        for (int p = 0; p < 7; ++p) {
            auto* voce = b.controllo<QAction>(QStringLiteral("mnuDati(%1)").arg(p));
            QVERIFY(voce->isCheckable());
            QVERIFY(!voce->actionGroup() || !voce->actionGroup()->isExclusive());
        }
        for (int volte = 0; volte < 2; ++volte)
            b.controllo<QAction>(QStringLiteral("mnuDati(3)"))->trigger();
        for (int p = 0; p < 7; ++p)
            QCOMPARE(b.controllo<QAction>(QStringLiteral("mnuDati(%1)").arg(p))->isChecked(),
                     p == 3);
    }
};

QTEST_MAIN(TestAccessibilita)
#include "test_accessibilita.moc"
