// The test window opened as the main window opens it, over a real serial port, against the
// simulated unit on a pseudo-terminal.

#include "ApriTest.h"
#include "ArchivioImpostazioni.h"
#include "Collegamento.h"
#include "Configurazione.h"
#include "DomandeScriptate.h"
#include "ImpostazioniPorta.h"
#include "Porta.h"
#include "Puntatore.h"
#include "SimulatorePty.h"
#include "frmTest.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using simulatore::ComandoUscita;

namespace {
// What a loaded machine may take for the unit to answer over the pseudo-terminal.
constexpr int kAttesa = 30000;
} // namespace

class TestIngressiUscitePty : public QObject {
    Q_OBJECT
private slots:
    void ingressiUsciteECavoStaccato();
};

void TestIngressiUscitePty::ingressiUsciteECavoStaccato() {
    impostazioni::archivioUtente().clear();
    simulatore::SimulatorePty unita;
    simulatore::Opzioni opzioni;
    opzioni.pausaMs = 20;
    opzioni.intervalloProntoMs = 40;
    opzioni.pezzi = 2; // reports reach the PC in pieces
    QVERIFY2(unita.avvia(opzioni), qPrintable(unita.errore()));
    comunicazione::legaDispositivo(3, unita.percorsoDispositivo());
    comunicazione::salvaPortaCom(3);

    QWidget principale;
    principale.show();
    DomandeScriptate domande;
    comunicazione::Collegamento c(&principale, domande, {}, {});
    c.caricaPortaCom();

    QPointer<comunicazione::frmTest> f = comunicazione::apriTest(c, &principale);
    QVERIFY(f && f->isVisible() && f->isEnabled());
    QVERIFY(!principale.isEnabled());
    QCOMPARE(finestre::formaPuntatore(), Qt::ArrowCursor); // the window waits for the user
    QVERIFY(c.linea().isOpen());
    QVERIFY(!comunicazione::apriTest(c, &principale)); // one test at a time
    const auto uscita = [&](int i) {
        return f->findChild<QPushButton*>(QStringLiteral("cmdUscita(%1)").arg(i));
    };

    // An input reported by the unit shows, and its output follows it.
    unita.inviaIngresso(3, 1);
    auto* ingresso3 = f->findChild<QCheckBox*>(QStringLiteral("chkIngresso(2)"));
    QTRY_VERIFY_WITH_TIMEOUT(ingresso3->isChecked(), kAttesa);
    QVERIFY(ingresso3->isEnabledTo(f->findChild<QWidget*>(QStringLiteral("Picture1"))));
    QTRY_COMPARE_WITH_TIMEOUT(unita.statoUscite().at(2), 1, kAttesa);

    // Clicked outputs reach the unit.
    uscita(5)->click();
    QTRY_COMPARE_WITH_TIMEOUT(unita.statoUscite().at(5), 1, kAttesa);
    uscita(5)->click();
    QTRY_COMPARE_WITH_TIMEOUT(unita.statoUscite().at(5), 0, kAttesa);
    const QList<ComandoUscita> attesi{{3, 1}, {6, 1}, {6, 0}};
    QCOMPARE(unita.comandiUscita(), attesi);

    // The cable comes out: the port is closed, the user is told once, the window goes on and
    // offers to retry.
    unita.scollega();
    QTRY_VERIFY_WITH_TIMEOUT(!c.linea().isOpen(), kAttesa);
    QTRY_COMPARE_WITH_TIMEOUT(domande.messaggi.size(), 1, kAttesa);
    QCOMPARE(domande.messaggi.first().testo,
             QStringLiteral("Impossibile accedere alla porta di comunicazione"));
    QVERIFY(f->isVisible() && f->isEnabled());
    QVERIFY(f->findChild<QPushButton*>(QStringLiteral("cmdRiprova"))->isVisible());
    uscita(0)->click();
    QCOMPARE(uscita(0)->text(), QStringLiteral("Disattiva Uscita 1"));

    // Another unit is bound to the number meanwhile: "Riprova" opens what the number stands
    // for now, and the command clicked while the port was down reaches it.
    simulatore::SimulatorePty altra;
    QVERIFY(altra.avvia(opzioni));
    comunicazione::legaDispositivo(3, altra.percorsoDispositivo());
    f->findChild<QPushButton*>(QStringLiteral("cmdRiprova"))->click();
    QVERIFY(c.linea().isOpen());
    QCOMPARE(c.linea().dispositivo(), altra.percorsoDispositivo());
    QTRY_COMPARE_WITH_TIMEOUT(altra.statoUscite().at(0), 1, kAttesa);

    f->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!f, kAttesa);
    QVERIFY(principale.isEnabled());
    QCOMPARE(principale.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(c.motore().tipoOperazione(), comunicazione::Operazione::Nessuna);
    QCOMPARE(domande.messaggi.size(), 1);

    // Plugged in again, the next opening works from a clean start.
    QVERIFY(unita.avvia(opzioni));
    comunicazione::legaDispositivo(3, unita.percorsoDispositivo());
    f = comunicazione::apriTest(c, &principale);
    QVERIFY(f && c.linea().isOpen());
    QCOMPARE(uscita(0)->text(), QStringLiteral("Attiva Uscita 1"));
    unita.inviaIngresso(8, 0);
    auto* ingresso8 = f->findChild<QCheckBox*>(QStringLiteral("chkIngresso(7)"));
    QTRY_VERIFY_WITH_TIMEOUT(
        ingresso8->isEnabledTo(f->findChild<QWidget*>(QStringLiteral("Picture1"))), kAttesa);
    QVERIFY(!ingresso8->isChecked());
    f->close();
    QTRY_VERIFY_WITH_TIMEOUT(!f, kAttesa);
    QVERIFY(!c.linea().isOpen());
    QVERIFY(principale.isEnabled());
}

QTEST_MAIN(TestIngressiUscitePty)
#include "test_ingressi_uscite_pty.moc"
