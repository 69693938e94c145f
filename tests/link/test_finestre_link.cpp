/*
 * Drives the link's windows on screen and checks what a user and the engine see of them: the
 * progress window, the port dialog, the pointer's shape and the return of the keyboard focus. The
 * port dialog mostly runs on Banco, which hands it a line in memory, scripted answers and a port
 * list the test can change while the dialog is open. Clicks and typed text go in through widgets
 * found by object name; results come back through signals, the stored settings and the fake ports.
 * The settings store is shared by the tests, so init empties it before each one.
 */
#include "ApriTest.h"
#include "ArchivioImpostazioni.h"
#include "BarraPercentuale.h"
#include "Collegamento.h"
#include "Configurazione.h"
#include "DomandeCheNotanoIlPuntatore.h"
#include "DomandeScriptate.h"
#include "ImpostazioniPorta.h"
#include "NomeTecnico.h"
#include "PortaFinta.h"
#include "Puntatore.h"
#include "frmTest.h"
#include "statoFrm.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The dialog looks at the system's ports once a second; a loaded machine may be late.
constexpr int kAttesaElenco = 30000;

template <typename T> T* figlio(QWidget& w, const QString& nome) {
    return w.findChild<T*>(nome);
}

// Notes the pointer's shape while the port is tried and while a question is asked.
struct PortaCheNotaIlPuntatore : PortaFinta {
    // Starts as a shape that no check expects, so a port that was not tried cannot pass for one
    // tried under the hourglass.
    Qt::CursorShape durante = Qt::BlankCursor;
    comunicazione::EsitoApertura apri() override {
        durante = finestre::formaPuntatore();
        return PortaFinta::apri();
    }
};

// The port dialog on a port in memory, with the system's ports as the test lists them and the
// ports "Cerca periferica" opens kept for the test to answer on.
struct Banco {
    // Members are destroyed in reverse order, so the dialog, declared last, goes first; its
    // callbacks capture this and use the line, the questions and the lists above it.
    PortaFinta porta;
    comunicazione::Linea linea{porta};
    DomandeScriptate domande;
    // The dialog gets this list through a function that returns a fresh copy, so a test that
    // appends to it changes what the dialog finds at its next look.
    QList<comunicazione::PortaDiSistema> sistema{
        {QStringLiteral("/dev/ttyS0"), QStringLiteral("ttyS0")}};
    // QPointer, because the ports belong to the dialog once handed over and may be deleted by it;
    // the entry then reads as null instead of dangling.
    QList<QPointer<PortaFinta>> ascoltate;
    std::unique_ptr<comunicazione::Configurazione> c;

    explicit Banco(int corrente) {
        c = std::make_unique<comunicazione::Configurazione>(
            corrente,
            [this](int n, const QString& d) {
                return comunicazione::provaPortaEAvvisa(linea, domande, n, d);
            },
            [this] {
                auto p = std::make_unique<PortaFinta>();
                ascoltate.append(p.get());
                return p;
            },
            nullptr, [this] { return sistema; });
        c->show();
    }
    template <typename T> T* w(const char* nome) {
        return figlio<T>(*c, QString::fromLatin1(nome));
    }
};

} // namespace

class TestFinestreLink : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init before each test function and each data row, so a port number, device or
    // name saved by one cannot become another's starting state.
    void init() { impostazioni::archivioUtente().clear(); }
    void statoFrmSiChiudeSoloDalMotore();
    void coloriDellaBarra_data();
    void coloriDellaBarra();
    void configurazioneAllApertura();
    void configurazioneOkFallito();
    void configurazioneOkRiuscito();
    void configurazioneAnnulla();
    void porteDelSistema();
    void cercaPeriferica();
    void frecciaSulleFinestreInAttesa();
    void fuocoDiNuovoSulCampo();
};

// The chiuso signal tells the two ways of closing apart: close(), as the window system asks for
// it, leaves the window up and emits nothing, while chiudi() hides it and emits chiuso once. The
// cancel button emits annullaPremuto and leaves the window open.
void TestFinestreLink::statoFrmSiChiudeSoloDalMotore() {
    comunicazione::statoFrm f;
    QSignalSpy annulla(&f, &comunicazione::statoFrm::annullaPremuto);
    QSignalSpy chiuso(&f, &comunicazione::statoFrm::chiuso);
    f.mostra();
    QVERIFY(f.isVisible());
    // A title bar that shows nothing, not one the system fills with the program's name.
    QVERIFY(!f.windowTitle().isEmpty() && f.windowTitle().trimmed().isEmpty());
    QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
    auto* Command1 = figlio<QPushButton>(f, QStringLiteral("Command1"));
    QVERIFY(Command1 && Command1->isEnabled());
    QCOMPARE(Command1->text(), QStringLiteral("Annulla"));
    QVERIFY(figlio<QLabel>(f, QStringLiteral("Label1")));
    auto* barra = figlio<comunicazione::BarraPercentuale>(f, QStringLiteral("SSPanel1"));
    QVERIFY(barra && !barra->testoVisibile() && barra->percentuale() == 0);

    f.setPercentuale(40); // a screen reader reads the bar's value
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(barra);
    QVERIFY(accessibile && accessibile->valueInterface());
    QCOMPARE(accessibile->role(), QAccessible::ProgressBar);
    QCOMPARE(accessibile->valueInterface()->currentValue().toInt(), 40);
    QCOMPARE(accessibile->valueInterface()->maximumValue().toInt(), 100);
    QCOMPARE(accessibile->text(QAccessible::Value), QStringLiteral("40%"));
    // Values past the end are held at 100: 130 in, 100 out.
    f.setPercentuale(130);
    QCOMPARE(f.percentuale(), 100);
    Command1->click();
    QCOMPARE(annulla.size(), 1);
    f.close(); // Alt+F4 and the like
    QVERIFY(f.isVisible());
    QCOMPARE(chiuso.size(), 0);
    f.chiudi();
    QVERIFY(!f.isVisible());
    QCOMPARE(chiuso.size(), 1);
}

void TestFinestreLink::coloriDellaBarra_data() {
    // Colours with red in the low byte. The percentage text takes the fill's colour, and the
    // background's once the fill reaches the middle of the bar.
    QTest::addColumn<comunicazione::Fase>("fase");
    QTest::addColumn<int>("percentuale");
    // Red in the low byte makes 255 pure red (255, 0, 0) for programming, and 0x8000 a mid green
    // (0, 128, 0) for reading.
    QTest::addColumn<int>("riempimento");
    QTest::addColumn<bool>("testoSulRiempimento");
    QTest::newRow("programmazione all'inizio")
        << comunicazione::Fase::Programmazione << 0 << 255 << false;
    // 45 and 49 fall short of the middle and 50 reaches it, so the rows pin the change of text
    // colour to 50 itself, the limit included.
    QTest::newRow("programmazione al 45")
        << comunicazione::Fase::Programmazione << 45 << 255 << false;
    QTest::newRow("programmazione al 50")
        << comunicazione::Fase::Programmazione << 50 << 255 << true;
    QTest::newRow("lettura al 49") << comunicazione::Fase::Lettura << 49 << 0x8000 << false;
    QTest::newRow("lettura al 100") << comunicazione::Fase::Lettura << 100 << 0x8000 << true;
}

void TestFinestreLink::coloriDellaBarra() {
    QFETCH(comunicazione::Fase, fase);
    QFETCH(int, percentuale);
    QFETCH(int, riempimento);
    QFETCH(bool, testoSulRiempimento);
    comunicazione::statoFrm f;
    f.mostra();
    auto* barra = figlio<comunicazione::BarraPercentuale>(f, QStringLiteral("SSPanel1"));
    f.setFase(fase);
    QVERIFY(barra->testoVisibile());
    f.setPercentuale(percentuale);
    QCOMPARE(barra->coloreRiempimento(), riempimento);
    QCOMPARE(barra->coloreTesto(), testoSulRiempimento ? barra->coloreSfondo() : riempimento);
    f.chiudi();
}

// Opens the dialog on port 3 and checks the state a user finds. The buttons count from zero and
// the ports from one: Option1(2) is COM3, the one that must be checked.
void TestFinestreLink::configurazioneAllApertura() {
    Banco b(3);
    comunicazione::Configurazione& c = *b.c;
    QCOMPARE(c.windowTitle(), QStringLiteral("Configurazione Parametri"));
    auto* tab = figlio<QTabWidget>(c, QStringLiteral("SSTab1"));
    QCOMPARE(tab->tabText(0), QStringLiteral("Comunicazione"));
    QCOMPARE(figlio<QGroupBox>(c, QStringLiteral("Frame1"))->title(),
             QStringLiteral(" Porta di comunicazione: "));
    for (int i = 0; i < 6; ++i) {
        auto* o = figlio<QRadioButton>(c, QStringLiteral("Option1(%1)").arg(i));
        QVERIFY(o);
        QCOMPARE(o->text(), QStringLiteral("COM%1").arg(i + 1));
        QCOMPARE(o->isChecked(), i == 2);
        // Odd indexes are the right-hand column: Option1(3), COM4, must sit level with Option1(2),
        // COM3, and to its right.
        if (i % 2) { // two columns: COM1 beside COM2, ...
            auto* sinistra = figlio<QRadioButton>(c, QStringLiteral("Option1(%1)").arg(i - 1));
            QCOMPARE(o->y(), sinistra->y());
            QVERIFY(o->x() > sinistra->x());
        }
    }
    QCOMPARE(figlio<QPushButton>(c, QStringLiteral("Command1(1)"))->text(), QStringLiteral("Ok"));
    QCOMPARE(figlio<QPushButton>(c, QStringLiteral("Command1(0)"))->text(),
             QStringLiteral("Annulla"));
    QCOMPARE(c.dispositivoScelto(), comunicazione::dispositivoPorta(3));
    // Bound after the dialog opened, so picking Option1(4), which is COM5, passes only if the
    // binding is looked up from then on and not copied at opening.
    comunicazione::legaDispositivo(5, QStringLiteral("/dev/ttyUSB1"));
    figlio<QRadioButton>(c, QStringLiteral("Option1(4)"))->setChecked(true);
    QCOMPARE(c.dispositivoScelto(), QStringLiteral("/dev/ttyUSB1"));
}

// A failed trial must leave nothing changed: one message, the dialog still open, no portaScelta
// signal, COM2 still stored, and the line back on its former device and closed.
void TestFinestreLink::configurazioneOkFallito() {
    comunicazione::salvaPortaCom(2);
    Banco b(2);
    b.porta.setDispositivo(QStringLiteral("vecchio"));
    b.porta.esitoProssimaApertura = comunicazione::EsitoApertura::NonPresente;
    QSignalSpy scelta(b.c.get(), &comunicazione::Configurazione::portaScelta);
    b.w<QRadioButton>("Option1(5)")->setChecked(true);
    b.w<QPushButton>("Command1(1)")->click();
    QCOMPARE(b.domande.messaggi.size(), 1);
    QCOMPARE(b.domande.messaggi.first().testo,
             QStringLiteral("Porta di comunicazione non presente nel sistema"));
    QCOMPARE(b.domande.messaggi.first().titolo, QStringLiteral("Errore di comunicazione"));
    QVERIFY(b.c->isVisible());
    QCOMPARE(scelta.size(), 0);
    QCOMPARE(comunicazione::caricaPortaCom(), 2);
    QCOMPARE(b.porta.dispositivo(), QStringLiteral("vecchio"));
    QVERIFY(!b.porta.isOpen());
}

// "Ok" keeps the port and the technician's name, which the dialog showed as stored.
void TestFinestreLink::configurazioneOkRiuscito() {
    impostazioni::setNomeTecnico(QStringLiteral("Anna Bianchi"));
    Banco b(1);
    QCOMPARE(b.w<QLineEdit>("txtTecnico")->text(), QStringLiteral("Anna Bianchi"));
    b.w<QLineEdit>("txtTecnico")->setText(QStringLiteral("  Mario Verdi "));
    QSignalSpy scelta(b.c.get(), &comunicazione::Configurazione::portaScelta);
    // Number first, device after: picking a number brings in the device bound to it, which could
    // replace a path typed earlier. Option1(3) is COM4, hence the 4 in the signal and in the
    // store.
    b.w<QRadioButton>("Option1(3)")->setChecked(true);
    b.w<QComboBox>("cmbDispositivo")->setEditText(QStringLiteral(" /dev/pts/7 "));
    // The trial must see "/dev/pts/7" and the store "Mario Verdi": the blanks around both entries
    // are stripped on acceptance.
    b.w<QPushButton>("Command1(1)")->click();
    QVERIFY(b.domande.messaggi.isEmpty());
    QCOMPARE(b.porta.aperture, 1);
    QCOMPARE(b.porta.dispositivo(), QStringLiteral("/dev/pts/7"));
    QVERIFY(!b.porta.isOpen());
    QCOMPARE(scelta.size(), 1);
    QCOMPARE(scelta.first().first().toInt(), 4);
    QVERIFY(!b.c->isVisible());
    QCOMPARE(impostazioni::archivioUtente().value(QStringLiteral("Default/COM port")).toString(),
             QStringLiteral("4"));
    QCOMPARE(comunicazione::dispositivoPorta(4), QStringLiteral("/dev/pts/7"));
    QCOMPARE(impostazioni::nomeTecnico(), QStringLiteral("Mario Verdi"));
}

// Changes the number and the name, then leaves by Escape, which a QDialog treats as reject: no
// port is tried and neither the name nor a port number reaches the store.
void TestFinestreLink::configurazioneAnnulla() {
    Banco b(1);
    b.w<QRadioButton>("Option1(1)")->setChecked(true);
    b.w<QLineEdit>("txtTecnico")->setText(QStringLiteral("Mario Verdi"));
    QTest::keyClick(b.c.get(), Qt::Key_Escape);
    QVERIFY(!b.c->isVisible());
    QCOMPARE(b.porta.aperture, 0);
    QVERIFY(impostazioni::nomeTecnico().isEmpty());
    QVERIFY(!impostazioni::archivioUtente().contains(QStringLiteral("Default/COM port")));
}

void TestFinestreLink::porteDelSistema() {
    Banco b(1);
    auto* elenco = b.w<QComboBox>("cmbDispositivo");
    QCOMPARE(elenco->count(), 1);
    elenco->setEditText(QStringLiteral("/dev/ttyS0"));
    // The description follows the edited text when it matches a listed device. "ttyS0" differs
    // from "/dev/ttyS0" and is shown; further down, "COM3" for "COM3" is left blank.
    QCOMPARE(b.w<QLabel>("lblDescrizione")->text(), QStringLiteral("ttyS0"));
    elenco->setEditText(QStringLiteral("/dev/scritto-a-mano"));
    // An adapter plugged in while the dialog is open appears, and what is typed stays.
    const QString byId = QStringLiteral("/dev/serial/by-id/usb-Fabbrica_Adattatore_A1-port0");
    b.sistema.append({byId, QStringLiteral("Fabbrica, Adattatore, n/s A1 (ttyUSB0)")});
    QTRY_COMPARE_WITH_TIMEOUT(elenco->count(), 2, kAttesaElenco);
    QCOMPARE(elenco->itemText(1), byId);
    QCOMPARE(elenco->currentText(), QStringLiteral("/dev/scritto-a-mano"));
    elenco->setCurrentIndex(1);
    QCOMPARE(b.w<QLabel>("lblDescrizione")->text(),
             QStringLiteral("Fabbrica, Adattatore, n/s A1 (ttyUSB0)"));
    // A port known by its name alone says nothing that its line does not.
    b.sistema.append({QStringLiteral("COM3"), QStringLiteral("COM3")});
    QTRY_COMPARE_WITH_TIMEOUT(elenco->count(), 3, kAttesaElenco);
    elenco->setCurrentIndex(2);
    QCOMPARE(elenco->currentText(), QStringLiteral("COM3"));
    QCOMPARE(b.w<QLabel>("lblDescrizione")->text(), QString());
}

void TestFinestreLink::cercaPeriferica() {
    Banco b(2);
    b.sistema = {{QStringLiteral("/dev/ttyS0"), {}},
                 {QStringLiteral("/dev/ttyUSB0"), {}},
                 {QStringLiteral("/dev/ttyUSB1"), {}}};
    QTRY_COMPARE_WITH_TIMEOUT(b.w<QComboBox>("cmbDispositivo")->count(), 3, kAttesaElenco);
    b.w<QPushButton>("cmdCerca")->click();
    QCOMPARE(b.ascoltate.size(), 3);
    QVERIFY(!b.w<QPushButton>("cmdCerca")->isEnabled());
    for (const auto& p : b.ascoltate)
        QVERIFY(p->isOpen() && p->scritti.isEmpty()); // it listens, and sends nothing
    b.ascoltate[0]->ricevi("\x00\x13");               // a port with line noise is not the unit
    b.ascoltate[1]->ricevi("A");
    // The unit's second "A" comes at its waiting interval.
    QTest::qWait(comunicazione::CercaPeriferica::kIntervalloMinimo + 10);
    // The extra ten milliseconds keep the second "A" from falling short of kIntervalloMinimo; the
    // two together, on the same port, settle the search.
    b.ascoltate[1]->ricevi("A");
    QCOMPARE(b.c->dispositivoScelto(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(b.w<QLabel>("lblRicerca")->text(),
             QStringLiteral("La periferica ha risposto su /dev/ttyUSB0."));
    QVERIFY(b.w<QPushButton>("cmdCerca")->isEnabled());
    // The listening ports have to be released, since "Ok" will open the chosen device itself: each
    // is closed or already deleted.
    for (const auto& p : b.ascoltate)
        QVERIFY(!p || !p->isOpen());
    QVERIFY(b.c->isVisible()); // the choice still waits for "Ok"
    QVERIFY(b.domande.messaggi.isEmpty());
}

// The main window opens these windows in a busy command; the installer then meets the arrow
// over them and over their questions, the hourglass only while the port is tried.
void TestFinestreLink::frecciaSulleFinestreInAttesa() {
    PortaCheNotaIlPuntatore porta;
    porta.esitoProssimaApertura = comunicazione::EsitoApertura::InUso;
    comunicazione::Linea linea{porta};
    DomandeCheNotanoIlPuntatore domande;
    comunicazione::statoFrm stato;
    // Stands for the busy command; held by pointer so the test can end it at a chosen moment,
    // after the window is up, as when the command returns.
    auto occupato = std::make_unique<finestre::Clessidra>();
    // On the heap and not owned here, because WA_DeleteOnClose has the dialog delete itself; c
    // must not be used after close().
    auto* c = new comunicazione::Configurazione(
        1,
        [&](int n, const QString& d) {
            return comunicazione::provaPortaEAvvisa(linea, domande, n, d);
        },
        [] { return std::make_unique<PortaFinta>(); });
    c->setAttribute(Qt::WA_DeleteOnClose);
    c->show();
    occupato.reset();
    QCOMPARE(finestre::formaPuntatore(), Qt::ArrowCursor);
    figlio<QPushButton>(*c, QStringLiteral("Command1(1)"))->click();
    QCOMPARE(porta.durante, Qt::WaitCursor);
    // Exactly one question, asked with the arrow: the hourglass of the trial must be lifted before
    // the message appears.
    QCOMPARE(domande.forme, QList<Qt::CursorShape>{Qt::ArrowCursor});
    QCOMPARE(finestre::formaPuntatore(), Qt::ArrowCursor);
    c->close();
    // No override cursor may stay on the application's stack once the window has closed, or it
    // would cover the windows that remain.
    QVERIFY(!QGuiApplication::overrideCursor());

    occupato = std::make_unique<finestre::Clessidra>();
    stato.mostra();
    occupato.reset();
    QCOMPARE(finestre::formaPuntatore(), Qt::ArrowCursor);
    stato.chiudi();
    QVERIFY(!QGuiApplication::overrideCursor());
}

// After each window the main window disables itself for, the focus is back in the field the
// user was in, not on the first button of the window.
void TestFinestreLink::fuocoDiNuovoSulCampo() {
    QTemporaryDir cartella;
    comunicazione::legaDispositivo(1, cartella.filePath(QStringLiteral("nessuna-porta")));
    QWidget principale;
    // Created first, so first in Qt's default tab order: it is where the focus would go if the
    // window merely took its first candidate.
    auto* nuovo = new QPushButton(QStringLiteral("Nuovo"), &principale);
    auto* primo = new QLineEdit(&principale);
    auto* campo = new QLineEdit(&principale);
    auto* colonna = new QVBoxLayout(&principale);
    for (QWidget* w : std::initializer_list<QWidget*>{nuovo, primo, campo})
        colonna->addWidget(w);
    principale.show();
    principale.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&principale));
    DomandeScriptate domande;
    comunicazione::Collegamento c(&principale, domande, {}, {});
    c.caricaPortaCom();
    // focusWidget() tells which child holds the window's focus, also while another window is
    // active; the enabled state is checked too, as a disabled window could not be typed in.
    const auto fuocoSulCampo = [&] {
        return principale.isEnabled() && principale.focusWidget() == campo;
    };

    campo->setFocus();
    c.configura();
    QVERIFY(c.configurazione());
    c.configurazione()->reject();
    QTRY_VERIFY(fuocoSulCampo());
    QTRY_VERIFY(!c.configurazione()); // deleted once closed

    // The port cannot be opened: the test window stays, told so, until closed.
    QPointer<comunicazione::frmTest> test = comunicazione::apriTest(c, &principale);
    QVERIFY(test);
    test->close();
    QTRY_VERIFY(fuocoSulCampo());

    // Both commands fail on the missing port. The field is not given the focus again between them,
    // so the second run also relies on the first having restored it.
    for (void (comunicazione::Collegamento::*comando)() :
         {&comunicazione::Collegamento::programma, &comunicazione::Collegamento::carica}) {
        (c.*comando)();
        QTRY_VERIFY_WITH_TIMEOUT(!c.motore().inCorso(), 30000);
        QTRY_VERIFY(fuocoSulCampo());
    }
    QVERIFY(!domande.messaggi.isEmpty()); // each failed opening told
}

QTEST_MAIN(TestFinestreLink)
#include "test_finestre_link.moc"
