// The facade the main window uses, with its real windows, against the simulated unit.

#include "ApriTest.h"
#include "ArchivioImpostazioni.h"
#include "Collegamento.h"
#include "Configurazione.h"
#include "DomandeScriptate.h"
#include "Porta.h"
#include "SimulatorePty.h"
#include "frmTest.h"
#include "statoFrm.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using image::ImmagineMemoria;

namespace {

// Gives each block its own fill byte, 09 for block 1 up to F3 for block 27, so a block stored at
// another's address is noticed. Blocks have their full length, so the unit's memory can be
// compared without regard to fill.
ImmagineMemoria immagineDiProva() {
    ImmagineMemoria i;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        i[n] = QByteArray(image::blocco(n).lunghezza, static_cast<char>(n * 9));
    return i;
}

} // namespace

class TestCollegamentoPty : public QObject {
    Q_OBJECT
private slots:
    void configuraProgrammaECavoStaccato();
    void laCausaNellaFinestra();
};

// Takes one Collegamento through its whole use: choosing a port, a programming that succeeds, and
// a reading cut off halfway. Each stage relies on the one before, as the port bound in the dialog
// serves both transfers.
void TestCollegamentoPty::configuraProgrammaECavoStaccato() {
    // Settings kept from an earlier run could name another port, and the test expects to start
    // from COM1.
    impostazioni::archivioUtente().clear();
    simulatore::SimulatorePty unita;
    simulatore::Opzioni opzioni;
    opzioni.pausaMs = 60;
    opzioni.intervalloProntoMs = 100;
    QVERIFY(unita.avvia(opzioni));

    QWidget principale;
    principale.show();
    DomandeScriptate domande;
    const ImmagineMemoria immagine = immagineDiProva();
    // Counts the images handed back by a reading; it must still be 0 at the end, because a broken
    // reading may not deliver a partial image.
    int ripristini = 0;
    comunicazione::Collegamento c(
        &principale, domande, [&] { return immagine; },
        [&](const ImmagineMemoria&) { ++ripristini; }, 5);
    QSignalSpy stato(&c, &comunicazione::Collegamento::testoStatoCambiato);
    c.caricaPortaCom();
    QCOMPARE(stato.last().first().toString(), QStringLiteral(" Porta seriale COM1"));

    // Bind COM2 to the simulator's device.
    c.configura();
    comunicazione::Configurazione* dialogo = c.configurazione();
    // configura() returns with the dialog open, so the test can work its controls while the main
    // window is disabled.
    QVERIFY(dialogo && dialogo->isVisible() && dialogo->isEnabled());
    QVERIFY(!principale.isEnabled());
    // The button index counts from 0, so Option1(1) is COM2.
    dialogo->findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->setChecked(true);
    dialogo->findChild<QComboBox*>(QStringLiteral("cmbDispositivo"))
        ->setEditText(unita.percorsoDispositivo());
    dialogo->findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
    QVERIFY(domande.messaggi.isEmpty());
    QVERIFY(principale.isEnabled());
    QCOMPARE(c.portaCom(), 2);
    QCOMPARE(stato.last().first().toString(), QStringLiteral(" Porta seriale COM2"));
    QTRY_VERIFY(!c.configurazione()); // deleted once closed

    c.programma();
    QVERIFY(!principale.isEnabled());
    QVERIFY(c.finestraAvanzamento().isVisible() && c.finestraAvanzamento().isEnabled());
    // The transfer runs in the event loop, which this wait keeps turning.
    QTRY_VERIFY_WITH_TIMEOUT(!c.motore().inCorso(), 30000);
    QVERIFY(domande.messaggi.isEmpty());
    QVERIFY(!c.finestraAvanzamento().isVisible());
    QVERIFY(principale.isEnabled());
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        QCOMPARE(unita.memoria().mid(image::blocco(n).indirizzo, image::blocco(n).lunghezza),
                 immagine[n]);

    // The cable comes out in the middle of a reading.
    connect(&unita, &simulatore::SimulatorePty::frameRisposto, &unita, [&](int blocco) {
        // Block 8 of 27: the reading has begun and cannot be complete.
        if (blocco == 8)
            unita.scollega();
    });
    c.carica();
    QTRY_VERIFY_WITH_TIMEOUT(!c.motore().inCorso(), 30000);
    // No message had appeared before, so this one comes from the lost cable, and it must be
    // reported once only.
    QCOMPARE(domande.messaggi.size(), 1);
    QVERIFY(domande.messaggi.first().testo.startsWith(
        QStringLiteral("Errore di comunicazione. Non è stata riscontrata")));
    // After the failure the port must be closed and the main window usable again.
    QVERIFY(!c.linea().isOpen());
    QVERIFY(!c.finestraAvanzamento().isVisible());
    QVERIFY(principale.isEnabled());
    QCOMPARE(ripristini, 0);
}

void TestCollegamentoPty::laCausaNellaFinestra() {
    // "Programma", "Carica" and "Test ingressi uscite" on a port that does not open: the
    // message's first line stays, the second says why, as the command line does.
    QWidget principale;
    principale.show();
    DomandeScriptate domande;
    // No callbacks are given: the port never opens, so there is no image to send or receive.
    comunicazione::Collegamento c(&principale, domande, {}, {});
    c.sostituisciDispositivo(QStringLiteral("/dev/nessuna-porta-59347"), {});
    const QString atteso = QStringLiteral("Impossibile accedere alla porta di comunicazione\n"
                                          "/dev/nessuna-porta-59347: Porta di comunicazione non "
                                          "presente nel sistema");
    c.programma();
    c.carica();
    // The window is expected even though the port did not open, and has to be closed at the end.
    // QPointer becomes null if the window deletes itself.
    QPointer<comunicazione::frmTest> test = comunicazione::apriTest(c, &principale);
    QVERIFY(test);
    // One message for each of the three attempts, all with the same text.
    QCOMPARE(domande.messaggi.size(), 3);
    for (const editor::Messaggio& m : domande.messaggi)
        QCOMPARE(m.testo, atteso);
    test->close();
}

QTEST_MAIN(TestCollegamentoPty)
#include "test_collegamento_pty.moc"
