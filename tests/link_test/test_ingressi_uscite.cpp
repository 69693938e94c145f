// The live test window on a port in memory: what goes out on the line for each click and report.

#include "DomandeCheNotanoIlPuntatore.h"
#include "DomandeScriptate.h"
#include "IndicatoreFinto.h"
#include "MotoreTrasferimento.h"
#include "Pacchetti.h"
#include "PartiFinte.h"
#include "PortaFinta.h"
#include "Puntatore.h"
#include "TemporizzatoreManuale.h"
#include "frmTest.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleOption>
#include <QTest>

using comunicazione::Operazione;
using comunicazione::TestIngressiUscite;
using StatoTest = comunicazione::TestIngressiUscite::Stato;

namespace {

// Drives the live input and output test window against a port held in memory and checks the exact
// bytes that leave it. A click on an output button, or a report that changes the tick of an input,
// prepares a command, which waits until the unit sends "A". Banco joins the fake port, the
// transfer engine and the window: a test opens the window with apri(), feeds bytes with invia(),
// then looks at the port's writes, the boxes and the captions. Those checks follow without
// waiting, so bytes must be handled before invia() returns.
const QByteArray kA("A");

// Takes ints so that letters such as 'I' and values up to 255 can stand in one list; each is
// narrowed to one byte, so 0xFF becomes a single byte with all its bits set.
QByteArray byte(std::initializer_list<int> valori) {
    QByteArray b;
    for (int v : valori)
        b.append(static_cast<char>(v));
    return b;
}

// A whole report is five bytes: 'I', the input number counted from 1, its state, and two more.
// Other rows fill those last two with zeros or with "AA" and expect the same result, so their
// values must not matter.
QByteArray rapporto(int ingresso, int stato) {
    return byte({'I', ingresso, stato, 0x11, 0x22});
}

// The output commands the tests expect, byte for byte.
const QByteArray kUscita2On = QByteArray::fromHex("540455020152");
// The fourth byte is the output number, the fifth is 1 for on and 0 for off, and the last is the
// XOR of the four bytes between it and the first: here 04 ^ 55 ^ 03 ^ 01 = 53.
const QByteArray kUscita3On = QByteArray::fromHex("540455030153");
const QByteArray kUscita3Off = QByteArray::fromHex("540455030052");
const QByteArray kUscita4On = QByteArray::fromHex("540455040154");
const QByteArray kUscita5On = QByteArray::fromHex("540455050155");
const QByteArray kUscita6On = QByteArray::fromHex("540455060156");
const QByteArray kUscita8On = QByteArray::fromHex("540455080158");

// A caption names what the next click will do, so this one belongs to an output that is off. The
// number counts from 1, while the control names count from 0.
QString attiva(int n) {
    return QStringLiteral("Attiva Uscita %1").arg(n);
}

QString disattiva(int n) {
    return QStringLiteral("Disattiva Uscita %1").arg(n);
}

// The order of the members matters: statoFrm and domande are handed to the constructor of
// apparato, and porta and motore are references into apparato, so they must come after it.
struct Banco {
    IndicatoreFinto statoFrm;
    DomandeCheNotanoIlPuntatore domande;
    comunicazione::Apparato apparato{
        statoFrm, domande, [] { return image::ImmagineMemoria(); }, {}, partiFinte()};
    PortaFinta& porta = parte<PortaFinta>(apparato.porta());
    comunicazione::MotoreTrasferimento& motore = apparato.motore();
    QWidget principale;
    // Goes null by itself when the window is deleted, which is how the tests see that a closed
    // window is really gone.
    QPointer<comunicazione::frmTest> finestra;

    Banco() { principale.show(); }
    // Deletes a window still open while the port and the engine are alive. After a close that has
    // already deleted it the pointer is null, and the delete does nothing.
    ~Banco() { delete finestra; }

    // Replaces the pointer to any earlier window, so a test that opens twice on one bench must
    // first wait for the old one to be deleted.
    comunicazione::frmTest& apri() {
        finestra = new comunicazione::frmTest(apparato.linea(), domande, &principale);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->show();
        return *finestra;
    }
    // Finds a control by its object name and gives null when there is none. The callers use the
    // result unchecked, so a renamed control crashes the test instead of failing a comparison.
    template <typename T> T* controllo(const QString& nome) const {
        return finestra->findChild<T*>(nome);
    }
    QPushButton* cmdUscita(int i) const {
        return controllo<QPushButton>(QStringLiteral("cmdUscita(%1)").arg(i));
    }
    QCheckBox* chkIngresso(int i) const {
        return controllo<QCheckBox>(QStringLiteral("chkIngresso(%1)").arg(i));
    }
    QWidget* Picture1() const { return controllo<QWidget>(QStringLiteral("Picture1")); }
    // Enabled as the window sees it: the container itself always stays disabled.
    bool abilitato(int i) const { return chkIngresso(i)->isEnabledTo(Picture1()); }
    void invia(const QByteArray& dati) { porta.ricevi(dati); }
    StatoTest stato() const { return finestra->test().stato(); }
    const QByteArray& bufferRicezione() const { return finestra->test().bufferRicezione(); }
    // What the next "A" of the unit lets out, if anything.
    QByteArray allaProssimaA() {
        // The count taken beforehand tells a new write from an old one. The call uses up the
        // pending command, so a second call in a row comes back empty, and checks on the pending
        // state must come before it.
        const qsizetype prima = porta.scritti.size();
        invia(kA);
        return porta.scritti.size() > prima ? porta.scritti.last() : QByteArray();
    }
    // The results are box indexes, one less than the input number on the line: a report for input
    // 3 gives {2}.
    QList<int> caselleAbilitate() const {
        QList<int> r;
        for (int i = 0; i < TestIngressiUscite::kIngressi; ++i)
            if (abilitato(i))
                r.append(i);
        return r;
    }
    QList<int> caselleSpuntate() const {
        QList<int> r;
        for (int i = 0; i < TestIngressiUscite::kIngressi; ++i)
            if (chkIngresso(i)->isChecked())
                r.append(i);
        return r;
    }
    // The window as every opening must show it.
    void verificaComeNuova() const {
        QVERIFY(!Picture1()->isEnabled());
        // One loop covers buttons and boxes, which relies on there being a box for every output.
        for (int i = 0; i < TestIngressiUscite::kUscite; ++i) {
            QCOMPARE(cmdUscita(i)->text(), attiva(i + 1));
            QVERIFY(!abilitato(i));
            QVERIFY(!chkIngresso(i)->isChecked());
            QCOMPARE(chkIngresso(i)->text(), QStringLiteral("Ingresso %1").arg(i + 1));
        }
    }
};

} // namespace

class TestIngressiUsciteFinestra : public QObject {
    Q_OBJECT
private slots:
    void apertura();
    void chiusura_data();
    void chiusura();
    void ruoloDialogo();
    void riaperturaDaCapo();
    void uscitaAccesaESpenta();
    void soloLUltimoClicParte();
    void conComandoInAttesaSiAspettaLaA_data();
    void conComandoInAttesaSiAspettaLaA();
    void piuRisposteInUnaLettura_data();
    void piuRisposteInUnaLettura();
    void rapportoApplicato_data();
    void rapportoApplicato();
    void rapportoCheNonCambiaNulla();
    void casellaRiportataDisegnataAbilitata();
    void scollegataERiprova_data();
    void scollegataERiprova();
    void byteQualsiasi();
};

void TestIngressiUsciteFinestra::apertura() {
    Banco b;
    comunicazione::frmTest& f = b.apri();
    QCOMPARE(f.windowTitle(), QStringLiteral("Test ingressi / uscite"));
    QCOMPARE(f.objectName(), QStringLiteral("frmTest"));
    QCOMPARE(b.controllo<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Ingressi"));
    QCOMPARE(b.controllo<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Uscite"));
    QVERIFY(b.controllo<QGroupBox>(QStringLiteral("Frame1"))->font().bold());
    // A child widget inherits its parent's font unless it sets its own, so the bold title of the
    // frame would otherwise spread to the boxes.
    QVERIFY(!b.chkIngresso(0)->font().bold());
    QCOMPARE(b.controllo<QPushButton>(QStringLiteral("cmdOk"))->text(), QStringLiteral("Ok"));
    b.verificaComeNuova();
    // Opening the window claims the engine for the test and opens the port, but writes nothing.
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Test);
    QCOMPARE(b.stato(), StatoTest::NessunComando);
    QVERIFY(b.porta.isOpen());
    QCOMPARE(b.porta.aperture, 1);
    QVERIFY(b.domande.messaggi.isEmpty());
    QVERIFY(b.porta.scritti.isEmpty());

    // A transfer cannot start over the test.
    b.motore.Programma();
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Test);
    QVERIFY(!b.statoFrm.aperto);

    // An open port is used as it is.
    Banco aperta;
    QCOMPARE(aperta.porta.apri(), comunicazione::EsitoApertura::Aperta);
    aperta.apri();
    QCOMPARE(aperta.porta.aperture, 1);
    QVERIFY(aperta.porta.isOpen());

    // Nor can the test take over a transfer.
    Banco inCorsa;
    inCorsa.motore.Programma();
    // The window opens although the engine is busy, but claims nothing. Closing it must therefore
    // leave both the running operation and the port as they were, or it would cut the transfer
    // short.
    inCorsa.apri();
    QCOMPARE(inCorsa.motore.tipoOperazione(), Operazione::Programmazione);
    inCorsa.finestra->close();
    QCOMPARE(inCorsa.motore.tipoOperazione(), Operazione::Programmazione);
    QVERIFY(inCorsa.porta.isOpen());
}

void TestIngressiUsciteFinestra::chiusura_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("Ok") << 0;
    QTest::newRow("chiusura della finestra") << 1;
    QTest::newRow("finestra distrutta") << 2;
    QTest::newRow("Esc") << 3;
}

void TestIngressiUsciteFinestra::chiusura() {
    QFETCH(int, modo);
    Banco b;
    b.apri();
    // Leaves a command pending, so that each way of closing is tried with something still to send.
    b.cmdUscita(0)->click();
    if (modo == 0)
        b.controllo<QPushButton>(QStringLiteral("cmdOk"))->click();
    else if (modo == 1)
        b.finestra->close();
    else if (modo == 2)
        delete b.finestra;
    else
        QTest::keyClick(b.cmdUscita(0), Qt::Key_Escape);
    // At once, not only when the closed window is deleted.
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Nessuna);
    QVERIFY(!b.porta.isOpen());
    // Closing with WA_DeleteOnClose deletes the window later, from the event loop, hence the wait.
    // In the row that deletes it directly the pointer is null already.
    QTRY_VERIFY(!b.finestra);
    // The pending command dies with the window.
    b.porta.apri();
    // The port is open again by now, so silence after this "A" can't be put down to a closed port.
    b.invia(kA);
    QVERIFY(b.porta.scritti.isEmpty());
}

// A screen reader announces it as the dialog it is.
void TestIngressiUsciteFinestra::ruoloDialogo() {
    Banco b;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&b.apri());
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Dialog);
}

void TestIngressiUsciteFinestra::riaperturaDaCapo() {
    Banco b;
    b.apri();
    // Output 3 is switched on and its command sent. The report on input 5 then ticks box 4 and
    // prepares a command that is still waiting when the window closes.
    b.cmdUscita(2)->click();
    b.allaProssimaA();
    b.invia(rapporto(5, 1));
    QCOMPARE(b.caselleSpuntate(), QList<int>{4});
    b.finestra->close();
    QTRY_VERIFY(!b.finestra);

    b.apri();
    b.verificaComeNuova();
    // A second opening proves that the close had released the port; a port still open would have
    // been used as it was and the count would stay at 1.
    QCOMPARE(b.porta.aperture, 2);
    // The command the report prepared was never sent and is gone.
    QVERIFY(b.allaProssimaA().isEmpty());
    // Output 3 was left on by the first window, yet this click sends "on" again: the new window
    // starts from its own captions and remembers nothing.
    b.cmdUscita(2)->click();
    QCOMPARE(b.allaProssimaA(), kUscita3On);
}

void TestIngressiUsciteFinestra::uscitaAccesaESpenta() {
    Banco b;
    b.apri();
    QPushButton* uscita3 = b.cmdUscita(2);
    uscita3->click();
    // The caption changes at the click, before anything is sent, and the focus moves on to "Ok".
    QCOMPARE(uscita3->text(), disattiva(3));
    QCOMPARE(b.finestra->focusWidget(), b.controllo<QPushButton>(QStringLiteral("cmdOk")));
    QVERIFY(b.porta.scritti.isEmpty()); // nothing before the unit's "A"
    QCOMPARE(b.stato(), StatoTest::ComandoInAttesa);
    QCOMPARE(b.allaProssimaA(), kUscita3On);
    QCOMPARE(b.stato(), StatoTest::NessunComando);
    QVERIFY(b.allaProssimaA().isEmpty()); // sent once

    uscita3->click();
    QCOMPARE(uscita3->text(), attiva(3));
    QCOMPARE(b.allaProssimaA(), kUscita3Off);
    // Two writes for two clicks: the extra "A" in between added none.
    QCOMPARE(b.porta.scritti.size(), 2);

    // The last output, for the numbers at the end of the captions and the command.
    b.cmdUscita(7)->click();
    QCOMPARE(b.cmdUscita(7)->text(), disattiva(8));
    QCOMPARE(b.allaProssimaA(), kUscita8On);
}

void TestIngressiUsciteFinestra::soloLUltimoClicParte() {
    Banco b;
    b.apri();
    b.cmdUscita(0)->click();
    // There is room for one pending command, so this click replaces the one for output 1. Both
    // captions have changed all the same, though output 1 never receives its command.
    b.cmdUscita(1)->click();
    QCOMPARE(b.cmdUscita(0)->text(), disattiva(1));
    QCOMPARE(b.cmdUscita(1)->text(), disattiva(2));
    QCOMPARE(b.allaProssimaA(), kUscita2On);
    QCOMPARE(b.porta.scritti.size(), 1);
}

void TestIngressiUsciteFinestra::conComandoInAttesaSiAspettaLaA_data() {
    QTest::addColumn<QList<QByteArray>>("pezzi");
    // While a command waits, a report is dropped rather than stored, whether it comes whole or in
    // pieces. An "A" releases the command only at the head of what is read, so neither "xA" nor
    // "IA" does.
    QTest::newRow("rapporto perso") << QList<QByteArray>{rapporto(4, 1)};
    QTest::newRow("rapporto a pezzi perso") << QList<QByteArray>{"I", byte({4, 1}), byte({0, 0})};
    QTest::newRow("A non in testa") << QList<QByteArray>{"xA", "IA"};
}

void TestIngressiUsciteFinestra::conComandoInAttesaSiAspettaLaA() {
    QFETCH(QList<QByteArray>, pezzi);
    Banco b;
    b.apri();
    b.cmdUscita(5)->click();
    for (const QByteArray& p : pezzi)
        b.invia(p);
    QVERIFY(b.porta.scritti.isEmpty());
    QCOMPARE(b.stato(), StatoTest::ComandoInAttesa);
    QVERIFY(b.caselleAbilitate().isEmpty());
    QVERIFY(b.bufferRicezione().isEmpty());
    // A report needs no leftover of what was dropped.
    QCOMPARE(b.allaProssimaA(), kUscita6On);
    // These bytes hold no 'I' of their own, so a box enabled here would mean that an earlier one
    // had been kept.
    b.invia(byte({0x04, 0x01, 0x00}));
    QVERIFY(b.caselleAbilitate().isEmpty());
}

void TestIngressiUsciteFinestra::piuRisposteInUnaLettura_data() {
    // What one read holds behind a complete answer (an "A" the test acts on, or a report) is
    // handled as a read of its own.
    QTest::addColumn<int>("clic"); // output button clicked first; -1: none
    QTest::addColumn<QList<QByteArray>>("letture");
    QTest::addColumn<QList<QByteArray>>("inviati");
    QTest::addColumn<QList<int>>("spuntate");
    QTest::addColumn<QByteArray>("inAttesa"); // what the unit's next "A" lets out
    // The report ticks box 2 and prepares the command for output 3, which the "A" behind it sends
    // at once; nothing is left for the next "A".
    QTest::newRow("rapporto e A") << -1 << QList<QByteArray>{rapporto(3, 1) + "A"}
                                  << QList<QByteArray>{kUscita3On} << QList<int>{2} << QByteArray();
    // The first report has state 0 so that it prepares no command: with one pending, the second
    // report would be dropped.
    QTest::newRow("due rapporti") << -1 << QList<QByteArray>{rapporto(3, 0) + rapporto(4, 1)}
                                  << QList<QByteArray>{} << QList<int>{3} << kUscita4On;
    QTest::newRow("rapporto e inizio del seguente")
        << -1 << QList<QByteArray>{rapporto(3, 0) + byte({'I', 4, 1}), byte({0, 0})}
        << QList<QByteArray>{} << QList<int>{3} << kUscita4On;
    // The click leaves output 6 pending. The "A" sends it and so clears the way for the report
    // behind it, which would be lost in the opposite order.
    QTest::newRow("A e rapporto") << 5 << QList<QByteArray>{"A" + rapporto(4, 1)}
                                  << QList<QByteArray>{kUscita6On} << QList<int>{3} << kUscita4On;
    QTest::newRow("rapporto, A, rapporto")
        << -1 << QList<QByteArray>{rapporto(3, 1) + "A" + rapporto(5, 1)}
        << QList<QByteArray>{kUscita3On} << QList<int>{2, 4} << kUscita5On;
}

void TestIngressiUsciteFinestra::piuRisposteInUnaLettura() {
    QFETCH(int, clic);
    QFETCH(QList<QByteArray>, letture);
    QFETCH(QList<QByteArray>, inviati);
    QFETCH(QList<int>, spuntate);
    QFETCH(QByteArray, inAttesa);
    Banco b;
    b.apri();
    if (clic >= 0)
        b.cmdUscita(clic)->click();
    for (const QByteArray& l : letture)
        b.invia(l);
    // Must come before allaProssimaA(), which feeds one more "A" and may add a write to this list.
    QCOMPARE(b.porta.scritti, inviati);
    QCOMPARE(b.caselleSpuntate(), spuntate);
    QCOMPARE(b.allaProssimaA(), inAttesa);
}

void TestIngressiUsciteFinestra::rapportoApplicato_data() {
    QTest::addColumn<QList<QByteArray>>("pezzi");
    QTest::addColumn<int>("casella"); // -1: none
    QTest::addColumn<bool>("spuntata");
    QTest::addColumn<QByteArray>("comando");

    QTest::newRow("ingresso 3 attivo")
        << QList<QByteArray>{rapporto(3, 1)} << 2 << true << kUscita3On;
    QTest::newRow("ingresso 8 attivo")
        << QList<QByteArray>{rapporto(8, 1)} << 7 << true << kUscita8On;
    // An unreported box is already unticked, so state 0 changes no tick and prepares no command;
    // it does enable the box.
    QTest::newRow("ingresso 1 inattivo: abilitato, niente comando")
        << QList<QByteArray>{rapporto(1, 0)} << 0 << false << QByteArray();
    QTest::newRow("stato diverso da 1 vale inattivo")
        << QList<QByteArray>{rapporto(3, 2)} << 2 << false << QByteArray();
    QTest::newRow("a pezzi") << QList<QByteArray>{"I", byte({3}), byte({1, 0}), byte({0})} << 2
                             << true << kUscita3On;
    // Each leading "A" finds nothing to release and the 0 is skipped. The last two letters are the
    // fourth and fifth bytes of the report, not signals from the unit.
    QTest::newRow("a pezzi, con le A dell'unità davanti")
        << QList<QByteArray>{"A", "A", byte({0, 'I', 3}), byte({1, 'A', 'A'})} << 2 << true
        << kUscita3On;
    QTest::newRow("byte davanti alla I scartati")
        << QList<QByteArray>{byte({0xFF, 3, 1, 0, 0, 'S'}) + rapporto(6, 1)} << 5 << true
        << kUscita6On;
    // The "A" that the test sends at the end arrives as the fifth byte; the check is that it lets
    // no command out.
    QTest::newRow("quattro byte non bastano")
        << QList<QByteArray>{byte({'I', 3, 1, 0})} << -1 << false << QByteArray();
    QTest::newRow("ingresso 0") << QList<QByteArray>{rapporto(0, 1)} << -1 << false << QByteArray();
    QTest::newRow("ingresso 9") << QList<QByteArray>{rapporto(9, 1)} << -1 << false << QByteArray();
    // Stored in a char, 255 may read as -1, so this row guards against a negative index as well as
    // one past the last box.
    QTest::newRow("ingresso 255") << QList<QByteArray>{rapporto(255, 1)} << -1 << false
                                  << QByteArray();
    QTest::newRow("ingresso 'I'") << QList<QByteArray>{rapporto('I', 1)} << -1 << false
                                  << QByteArray();
}

void TestIngressiUsciteFinestra::rapportoApplicato() {
    QFETCH(QList<QByteArray>, pezzi);
    QFETCH(int, casella);
    QFETCH(bool, spuntata);
    QFETCH(QByteArray, comando);
    Banco b;
    b.apri();
    for (qsizetype n = 0; n < pezzi.size(); ++n) {
        // Checked before every piece, so the report may take effect only with the last one.
        QVERIFY2(b.caselleAbilitate().isEmpty(), "applied before its fifth byte");
        b.invia(pezzi[n]);
    }
    QCOMPARE(b.caselleAbilitate(), casella < 0 ? QList<int>{} : QList<int>{casella});
    QCOMPARE(b.caselleSpuntate(), spuntata ? QList<int>{casella} : QList<int>{});
    QCOMPARE(b.stato(), comando.isEmpty() ? StatoTest::NessunComando : StatoTest::ComandoInAttesa);
    QCOMPARE(b.allaProssimaA(), comando);
    for (int i = 0; i < TestIngressiUscite::kUscite; ++i)
        QCOMPARE(b.cmdUscita(i)->text(), attiva(i + 1)); // the rule leaves the captions alone
}

// The style is told that a reported box is enabled, so that a theme which greys every disabled
// box whatever its palette (Windows') draws its tick as it must look; the others stay disabled.
void TestIngressiUsciteFinestra::casellaRiportataDisegnataAbilitata() {
    // Declared before the bench so that it outlives the boxes that use it: setStyle() does not
    // take ownership.
    struct Stile : QProxyStyle {
        mutable QHash<QString, bool> abilitate;
        void drawControl(ControlElement e, const QStyleOption* o, QPainter* p,
                         const QWidget* w) const override {
            if (e == CE_CheckBox && w)
                abilitate[w->objectName()] = o->state.testFlag(State_Enabled);
            QProxyStyle::drawControl(e, o, p, w);
        }
    } stile;
    Banco b;
    b.apri();
    b.invia(rapporto(3, 1));
    for (int i : {2, 3}) {
        b.chkIngresso(i)->setStyle(&stile);
        // Forces the box to paint at once, so the style has noted its state before the checks.
        b.chkIngresso(i)->grab();
    }
    // The defaults are the opposite of what is expected, so a box that was never painted fails the
    // check instead of passing by chance.
    QCOMPARE(stile.abilitate.value(QStringLiteral("chkIngresso(2)")), true);
    QCOMPARE(stile.abilitate.value(QStringLiteral("chkIngresso(3)"), true), false);
}

void TestIngressiUsciteFinestra::rapportoCheNonCambiaNulla() {
    Banco b;
    b.apri();
    b.invia(rapporto(3, 1));
    QCOMPARE(b.allaProssimaA(), kUscita3On);
    int segnali = 0;
    // Connected after the first report, so the count covers just the ones that follow.
    connect(&b.finestra->test(), &TestIngressiUscite::ingressoCambiato, [&] { ++segnali; });

    b.invia(rapporto(3, 1));
    QCOMPARE(segnali, 0);
    QCOMPARE(b.caselleSpuntate(), QList<int>{2});
    QCOMPARE(b.stato(), StatoTest::NessunComando);
    QVERIFY(b.allaProssimaA().isEmpty());

    // The tick goes from set to clear, so this time state 0 raises the signal and prepares the
    // "off" command, unlike a first report with state 0.
    b.invia(rapporto(3, 0));
    QCOMPARE(segnali, 1);
    QVERIFY(b.caselleSpuntate().isEmpty());
    QCOMPARE(b.caselleAbilitate(), QList<int>{2}); // stays enabled
    QCOMPARE(b.allaProssimaA(), kUscita3Off);
}

void TestIngressiUsciteFinestra::scollegataERiprova_data() {
    QTest::addColumn<bool>("guastaDopo"); // false: the port does not open when the window loads
    QTest::newRow("porta che non si apre") << false;
    QTest::newRow("cavo staccato") << true;
}

void TestIngressiUsciteFinestra::scollegataERiprova() {
    QFETCH(bool, guastaDopo);
    Banco b;
    const auto visibile = [&](const char* nome) {
        return b.controllo<QWidget>(QString::fromLatin1(nome))->isVisible();
    };
    if (guastaDopo) {
        b.apri();
        QVERIFY(!visibile("lblStato") && !visibile("cmdRiprova"));
        b.invia(byte({'I', 3, 1})); // a report cut short by the failure
        b.porta.guasta();
        // A second failure on a port already down must not bring a second message; the count is
        // checked below for both rows.
        b.porta.guasta();
        QVERIFY(!b.porta.isOpen());
        QVERIFY(b.bufferRicezione().isEmpty());
    } else {
        b.porta.esitoProssimaApertura = comunicazione::EsitoApertura::InUso;
        // Opened by a busy command, the window and its question show the arrow.
        auto occupato = std::make_unique<finestre::Clessidra>();
        b.apri();
        occupato.reset();
        QCOMPARE(b.domande.forme, QList<Qt::CursorShape>{Qt::ArrowCursor});
        QCOMPARE(finestre::formaPuntatore(), Qt::ArrowCursor);
    }
    // One message, and the window stays, marked as disconnected, with a way to retry.
    QCOMPARE(b.domande.messaggi.size(), 1);
    const editor::Messaggio& m = b.domande.messaggi.first();
    QCOMPARE(m.testo, QStringLiteral("Impossibile accedere alla porta di comunicazione"));
    QCOMPARE(m.titolo, QStringLiteral("Messaggio di errore"));
    QCOMPARE(m.icona, editor::Icona::Critica);
    QVERIFY(b.finestra->isVisible() && b.finestra->isEnabled());
    // Losing the port does not end the test: the engine stays claimed until the window closes.
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Test);
    QVERIFY(visibile("lblStato") && visibile("cmdRiprova"));

    // A click meanwhile stays pending rather than vanishing.
    b.cmdUscita(3)->click();
    QCOMPARE(b.cmdUscita(3)->text(), disattiva(4));
    QCOMPARE(b.stato(), StatoTest::ComandoInAttesa);
    b.porta.esitoProssimaApertura = comunicazione::EsitoApertura::InUso;
    b.controllo<QPushButton>(QStringLiteral("cmdRiprova"))->click();
    QCOMPARE(b.domande.messaggi.size(), 2); // each retry that fails says so
    QVERIFY(visibile("cmdRiprova"));
    b.porta.esitoProssimaApertura = comunicazione::EsitoApertura::Aperta;
    b.controllo<QPushButton>(QStringLiteral("cmdRiprova"))->click();
    QCOMPARE(b.domande.messaggi.size(), 2);
    QVERIFY(b.porta.isOpen());
    QVERIFY(!visibile("lblStato") && !visibile("cmdRiprova"));
    // The click made while the port was down has survived the failed retry and goes out at the
    // first "A" after the good one.
    QCOMPARE(b.allaProssimaA(), kUscita4On);

    b.controllo<QPushButton>(QStringLiteral("cmdOk"))->click();
    QTRY_VERIFY(!b.finestra);
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Nessuna);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestIngressiUsciteFinestra::byteQualsiasi() {
    Banco b;
    b.apri();
    // A fixed seed makes the run repeatable, so a failure comes back with the same bytes.
    QRandomGenerator caso(59347);
    constexpr int kPezzoMassimo = 12;
    for (int n = 0; n < 3000; ++n) {
        // The upper bound is exclusive, hence the + 1: a chunk has from 1 to 12 bytes.
        QByteArray pezzo(caso.bounded(1, kPezzoMassimo + 1), '\0');
        for (char& c : pezzo) {
            // Plenty of "I", "A" and input numbers 0..9, so that reports do form.
            const int scelta = caso.bounded(6);
            // Out of six draws, one gives 'I', one 'A', two a number from 0 to 9 and two any byte.
            // Numbers 0 and 9 are there to try both sides of the valid range.
            c = static_cast<char>(scelta == 0   ? 'I'
                                  : scelta == 1 ? 'A'
                                  : scelta < 4  ? caso.bounded(10)
                                                : caso.bounded(256));
        }
        if (caso.bounded(20) == 0)
            b.cmdUscita(caso.bounded(8))->click();
        b.invia(pezzo);
        // Never more than a chunk and the start of a report is kept.
        QVERIFY(b.bufferRicezione().size() <
                kPezzoMassimo + TestIngressiUscite::kLunghezzaRapporto);
    }
    // Without a write the loop below would pass without checking anything.
    QVERIFY(!b.porta.scritti.isEmpty());
    for (const QByteArray& s : b.porta.scritti) {
        QVERIFY(comunicazione::VerificaCK(s) && s.size() == 6);
        // Index 3 is the output number, and the size check above makes it readable. Whatever noise
        // came in, no command may name an output outside 1 to 8.
        QVERIFY(s.at(3) >= 1 && s.at(3) <= 8);
    }
    // Shows that the noise did form valid reports for several inputs, so the run tested more than
    // the dropping of bytes.
    QVERIFY(b.caselleAbilitate().size() > 4);
}

QTEST_MAIN(TestIngressiUsciteFinestra)
#include "test_ingressi_uscite.moc"
