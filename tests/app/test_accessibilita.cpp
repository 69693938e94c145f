// The pages and the windows they open, without a mouse and with a screen reader: every control
// the keyboard reaches has a name of its own, the twenty code buttons say what they fill, the
// tooltips repeat the buttons' hints and "&Visualizza" marks the current page with a check.

#include "BancoProva.h"
#include "BarraPulsanti.h"
#include "CodiciEvento.h"
#include "Configurazione.h"
#include "Confronto.h"
#include "FinestraConfronto.h"
#include "IndicatoreFinto.h"
#include "MotoreTrasferimento.h"
#include "PartiFinte.h"
#include "PortaFinta.h"
#include "frmTest.h"
#include "statoFrm.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

// An object without an accessible interface gives an empty string, so callers count it as one
// without a name.
QString nomeAccessibile(QObject* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// What a screen reader would miss in the windows walked: a window or a control the keyboard
// reaches without a name, a name with filler dots, two controls of one window under one name,
// a list named by the value it shows.
struct Mancanze {
    QStringList senzaNome;
    QStringList conPuntini;
    QStringList doppi;
    QStringList perValore;

    // Looks only at what is visible at the moment of the call, so the window must be shown and the
    // wanted page in front. Findings pile up over several calls until verifica() reads them.
    void esamina(QWidget& finestra) {
        // Matches four dots in a row anywhere, or dots after a space at the end of the name.
        // "Indirizzo ....." is caught, while "Apri..." passes, because its three dots follow the
        // word directly.
        const QRegularExpression puntini(QStringLiteral("\\.\\.\\.\\.|\\s\\.+$"));
        const QString titolo = finestra.objectName();
        if (nomeAccessibile(&finestra).trimmed().isEmpty())
            senzaNome << titolo;
        // Accessible name to object name, started afresh at each call: the same name on two pages
        // walked in separate calls is no clash.
        QHash<QString, QString> nomi;
        for (QWidget* w : finestra.findChildren<QWidget*>()) {
            // A control that hands its focus on (an editable list's text) is the one it names.
            if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                continue;
            const QString nome = nomeAccessibile(w);
            const QString chi =
                QStringLiteral("%1 %2 %3")
                    .arg(titolo, QLatin1String(w->metaObject()->className()), w->objectName());
            if (nome.trimmed().isEmpty())
                senzaNome << chi;
            else if (nome.contains(puntini))
                conPuntini << chi + QStringLiteral(": ") + nome;
            // Empty when the name has not been met yet. A clash needs an earlier control with an
            // object name different from this one's.
            const QString altro = nomi.value(nome);
            if (!nome.isEmpty() && !altro.isEmpty() && altro != w->objectName())
                doppi << chi + QStringLiteral(" e ") + altro + QStringLiteral(": ") + nome;
            // The latest holder replaces the earlier one: with A, B and C under one name, B is
            // reported against A and C against B.
            nomi.insert(nome, w->objectName());
            // A list whose name equals its current text tells the listener the choice but not what
            // is being chosen. A list showing nothing cannot be judged this way and is passed
            // over.
            if (auto* lista = qobject_cast<QComboBox*>(w);
                lista && !lista->currentText().isEmpty() && nome == lista->currentText())
                perValore << chi + QStringLiteral(": ") + nome;
        }
    }

    // A failing QVERIFY2 returns from this function only, not from the test that called it, so the
    // tests call it as their last step. The first list that is not empty gives the failure
    // message.
    void verifica() {
        // Controls outside the tab pages stay visible on every page and are met once per page;
        // each is reported once.
        for (QStringList* l : {&senzaNome, &conPuntini, &doppi, &perValore})
            l->removeDuplicates();
        QVERIFY2(senzaNome.isEmpty(), qPrintable(senzaNome.join(QStringLiteral("; "))));
        QVERIFY2(conPuntini.isEmpty(), qPrintable(conPuntini.join(QStringLiteral("; "))));
        QVERIFY2(doppi.isEmpty(), qPrintable(doppi.join(QStringLiteral("; "))));
        QVERIFY2(perValore.isEmpty(), qPrintable(perValore.join(QStringLiteral("; "))));
    }
};

} // namespace

// One window serves all the tests, and what a test changes in it stays for those after it. Qt Test
// runs the slots in the order of their declaration, so a test that needs a certain page or value
// sets it itself.
class TestAccessibilita : public QObject {
    Q_OBJECT
    BancoProva b;

private slots:
    // When this fails, for example because the window never becomes active, Qt Test runs none of
    // the tests.
    void initTestCase() { QVERIFY(b.avvia()); }

    void ogniControlloHaUnNome() {
        Mancanze m;
        auto* schede = b.controllo<QTabWidget>(QStringLiteral("SSTab1"));
        for (int p = 0; p < schede->count(); ++p) {
            // Each page has to be in front before it is walked, as esamina() skips the controls of
            // hidden ones.
            b.f().SelezionaTab(p);
            m.esamina(b.f());
        }
        m.verifica();
    }

    // The windows the pages open, walked as the pages are.
    void ogniControlloDeiDialoghiHaUnNome() {
        Mancanze m;
        // The ports come from functions passed in, so the window gets a fake port and a fixed list
        // of one entry, whatever the machine running the test has.
        comunicazione::Configurazione configurazione(
            1, {}, [] { return std::make_unique<PortaFinta>(); }, &b.f(),
            [] {
                return QList<comunicazione::PortaDiSistema>{{"/dev/ttyUSB0", "Adattatore"}};
            });
        configurazione.show();
        m.esamina(configurazione);
        QCOMPARE(nomeAccessibile(configurazione.findChild<QTabWidget*>()),
                 QStringLiteral("Configurazione Parametri"));

        b.dati().setIndice(editor::Lista::cmbFormatoDati, 1); // Contact ID lists codes
        editor::CodiciEvento codici(b.dati(), 0, &b.f());
        codici.show();
        m.esamina(codici);

        editor::Valori altro = b.dati().valori();
        // Only the name is set here, which gives the comparison a difference to show.
        editor::DatiProgrammazione diversi;
        diversi.setTesto(editor::Testo::txtNome, QStringLiteral("Bianchi"));
        app::FinestraConfronto confronto(
            b.dati(), diversi.valori(), editor::confronta(b.dati().valori(), diversi.valori()),
            app::latoFile(QStringLiteral("prova.krl")), editor::Ambito::Tutto, &b.f());
        confronto.show();
        m.esamina(confronto);

        comunicazione::statoFrm stato(&b.f());
        stato.mostra();
        m.esamina(stato);
        QCOMPARE(nomeAccessibile(&stato), QStringLiteral("Trasferimento con la periferica"));
        QCOMPARE(nomeAccessibile(stato.findChild<QWidget*>(QStringLiteral("SSPanel1"))),
                 QStringLiteral("Avanzamento"));
        stato.chiudi();

        IndicatoreFinto indicatore;
        DomandeScriptate domande;
        // Built from fakes and a default memory image. It is declared before the window that uses
        // its line, so it is destroyed after that window.
        comunicazione::Apparato apparato{
            indicatore, domande, [] { return image::ImmagineMemoria(); }, {}, partiFinte()};
        comunicazione::frmTest test(apparato.linea(), domande, &b.f());
        test.show();
        m.esamina(test);
        // One check for all the windows above; each message starts with the window's object name,
        // which tells them apart.
        m.verifica();
    }

    // Each row pairs an object name with the whole name a screen reader gets. Indexes in object
    // names count from 0 and the spoken numbers from 1: txtAllarme(2) is "Ingresso 3" and chkF1(2)
    // is "Numero 3".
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
        // The button repeats the name of the field it fills after its own prompt, so that twenty
        // like buttons stay distinct.
        QTest::newRow("pulsante d'allarme") << "cmdAllarme(2)"
                                            << "Scegli il codice: Allarme, Ingresso 3";
        QTest::newRow("pulsante di ripristino")
            << "cmdRipristino(9)"
            << "Scegli il codice: Ripristino, Assenza linea telefonica";
        QTest::newRow("associazione") << "chkF1(2)"
                                      << "Fonia 1, Numero 3";
        // The choice comes first and the question it answers after the comma, since the choice
        // alone would not say what it selects.
        QTest::newRow("opzione") << "optTone"
                                 << "Multifrequenza, Tipo selezione linea urbana";
        QTest::newRow("lista") << "cmbFormatoDati"
                               << "Formato dati";
        // This field and the one in the next row share "Intervallo test periodico"; only the
        // section after the comma keeps their names apart.
        QTest::newRow("intervallo dei dati")
            << "txtTestPeriodico"
            << "Intervallo test periodico, Segnalazione dati di sopravvivenza";
        QTest::newRow("intervallo dello squillo")
            << "txtTestGsm"
            << "Intervallo test periodico, Segnalazione di sopravvivenza tramite squillo";
    }
    void nomi() {
        QFETCH(QString, controllo);
        QFETCH(QString, nome);
        QWidget* w = b.controllo(controllo);
        // A misspelt object name stops the row here, instead of showing up as an empty accessible
        // name.
        QVERIFY(w);
        QCOMPARE(nomeAccessibile(w), nome);
    }

    // A list says which list it is by its name, and what it holds by its value.
    void listaConIlValore() {
        auto* lista = b.controllo<QComboBox>(QStringLiteral("cmbFormatoDati"));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(lista);
        // Set here, so that the test does not depend on the value an earlier one left. The
        // interface was fetched before the change, and its value must still follow it.
        b.dati().setIndice(editor::Lista::cmbFormatoDati, 1);
        QCOMPARE(i->role(), QAccessible::ComboBox);
        // Makes sure the list really shows something; otherwise the comparison of its value below
        // could hold between two empty strings.
        QVERIFY(lista->currentText().contains(QStringLiteral("Contact ID")));
        QCOMPARE(i->text(QAccessible::Value), lista->currentText());
        QVERIFY(i->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    // Every item of the added menu has an access key, and no two items of a menu share one.
    void tastiDiAccessoNeiMenu() {
        // The search goes down into submenus too, and each menu keeps its own set of keys, so one
        // letter may serve in two different menus.
        for (QMenu* menu : b.f().menuBar()->findChildren<QMenu*>()) {
            QStringList tasti;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || a->text().isEmpty())
                    continue;
                // In Qt "&&" stands for a plain ampersand and marks no key. With it removed, the
                // first "&" left is the marker: "Uno && &due" gives "d".
                const QString testo = QString(a->text()).replace(QStringLiteral("&&"), QString());
                const qsizetype e = testo.indexOf(QLatin1Char('&'));
                // No marker, or one with no letter after it. Only mnuStrumenti must have a key on
                // every item; in other menus such an item is passed over.
                if (e < 0 || e + 1 >= testo.size()) {
                    QVERIFY2(menu->objectName() != QLatin1String("mnuStrumenti"),
                             qPrintable(a->text()));
                    continue;
                }
                // Access keys ignore case, so "&Apri" and "Salv&a" would clash on "a".
                const QString tasto = testo.mid(e + 1, 1).toLower();
                QVERIFY2(!tasti.contains(tasto), qPrintable(menu->title() + ": " + a->text()));
                tasti << tasto;
            }
        }
    }

    void suggerimentiComeTooltip() {
        for (int i = 0; i < app::BarraPulsanti::kNumeroPulsanti; ++i) {
            QPushButton* p = b.f().Command1(i);
            QCOMPARE(p->toolTip(), app::BarraPulsanti::suggerimento(i).trimmed());
            // Holds both ways: an enabled button must have a tooltip and a disabled one must have
            // none.
            QCOMPARE(p->toolTip().isEmpty(), !p->isEnabled());
        }
        // The loop compares two texts that both come from the program; this literal pins one of
        // them to its wording.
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
        // Triggering a checkable action flips its check, so the second round would clear the
        // current page's mark unless the program sets it again.
        for (int volte = 0; volte < 2; ++volte)
            b.controllo<QAction>(QStringLiteral("mnuDati(3)"))->trigger();
        for (int p = 0; p < 7; ++p)
            QCOMPARE(b.controllo<QAction>(QStringLiteral("mnuDati(%1)").arg(p))->isChecked(),
                     p == 3);
    }
};

QTEST_MAIN(TestAccessibilita)
#include "test_accessibilita.moc"
