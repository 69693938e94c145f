// The transfer engine through the real serial port, against the simulated unit on a
// pseudo-terminal. Time-outs are shortened by kDivisore.

#include "DomandeScriptate.h"
#include "ErroriPorta.h"
#include "IndicatoreFinto.h"
#include "MotoreTrasferimento.h"
#include "PortaSeriale.h"
#include "SimulatorePty.h"
#include "TemporizzatoreQt.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

using image::ImmagineMemoria;
using link::MotoreTrasferimento;

namespace {

constexpr int kDivisore = 5;        // Timer1 1000 ms, Timer2 600 ms, closing 400 ms
constexpr int kAttesaCorsa = 30000; // a whole run takes a few seconds

const QString kNessunaPeriferica = QStringLiteral(
    "Errore di comunicazione. Non è stata riscontrata alcuna periferica collegata alla porta "
    "seriale. Verificare che la stessa sia correttamente collegata alla porta di "
    "comunicazione e, quindi, ritentare.");
const QString kErrorePeriferica = QStringLiteral(
    "Errore di comunicazione con la periferica. Verificare che la stessa sia correttamente "
    "collegata alla porta di comunicazione e, quindi, ritentare.");

simulatore::Opzioni opzioniRapide() {
    simulatore::Opzioni o;
    o.pausaMs = 60;
    o.intervalloProntoMs = 100;
    return o;
}

// Every byte value somewhere, the letters and the acknowledgement among them; some blocks
// shorter than their length so that the fill bytes travel too.
ImmagineMemoria immagineDiProva() {
    ImmagineMemoria i;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const int lunghezza = image::blocco(n).lunghezza - (n % 4 == 0 ? 5 : 0);
        for (int k = 0; k < lunghezza; ++k)
            i[n].append(static_cast<char>((n * 31 + k * 7) % 256));
    }
    i[2][0] = 'A';
    i[2][1] = 'S';
    i[3][0] = '\xE4';
    return i;
}

QByteArray bloccoInMemoria(const QByteArray& memoria, int n) {
    return memoria.mid(image::blocco(n).indirizzo, image::blocco(n).lunghezza);
}

QByteArray conRiempimento(QByteArray contenuto, int n) {
    contenuto.append(image::blocco(n).lunghezza - contenuto.size(),
                     static_cast<char>(image::kRiempimento));
    return contenuto;
}

struct Linea {
    simulatore::SimulatorePty unita;
    link::PortaSeriale porta;
    link::TemporizzatoreQt timer1{kDivisore};
    link::TemporizzatoreQt timer2{kDivisore};
    IndicatoreFinto statoFrm;
    DomandeScriptate domande;
    ImmagineMemoria daProgrammare = immagineDiProva();
    std::optional<ImmagineMemoria> letta;
    MotoreTrasferimento motore{porta,
                               timer1,
                               timer2,
                               statoFrm,
                               domande,
                               [this] { return daProgrammare; },
                               [this](const ImmagineMemoria& i) { letta = i; }};

    bool avvia(const simulatore::Opzioni& opzioni) {
        if (!unita.avvia(opzioni))
            return false;
        porta.setDispositivo(unita.percorsoDispositivo());
        return true;
    }
    QStringList messaggi() const {
        QStringList t;
        for (const editor::Messaggio& m : domande.messaggi)
            t << m.testo;
        return t;
    }
};

} // namespace

class TestLineaPty : public QObject {
    Q_OBJECT
private slots:
    void programmaLaPeriferica();
    void leggeLaPeriferica();
    void guasti_data();
    void guasti();
    void cavoStaccato_data();
    void cavoStaccato();
    void portaNonApribile();
    void esitiDellApertura();
};

void TestLineaPty::programmaLaPeriferica() {
    Linea l;
    QVERIFY2(l.avvia(opzioniRapide()), qPrintable(l.unita.errore()));
    QSignalSpy memorizzati(&l.unita, &simulatore::SimulatorePty::frameMemorizzato);
    l.motore.Programma();
    QTRY_VERIFY_WITH_TIMEOUT(!l.motore.inCorso(), kAttesaCorsa);
    QCOMPARE(l.messaggi(), QStringList());
    QCOMPARE(l.statoFrm.testo, QStringLiteral("PROGRAMMAZIONE TERMINATA."));
    QCOMPARE(l.statoFrm.percento, 100);
    QVERIFY(!l.porta.isOpen());
    QCOMPARE(memorizzati.size(), image::kNumeroBlocchi);

    const QByteArray memoria = l.unita.memoria();
    QCOMPARE(memoria.size(), 2020);
    QByteArray attesa(2020, static_cast<char>(image::kRiempimento));
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const QByteArray blocco = conRiempimento(l.daProgrammare[n], n);
        QVERIFY2(bloccoInMemoria(memoria, n) == blocco, qPrintable(QString::number(n)));
        attesa.replace(image::blocco(n).indirizzo, blocco.size(), blocco);
    }
    QVERIFY(memoria == attesa); // nothing written outside the blocks
}

void TestLineaPty::leggeLaPeriferica() {
    Linea l;
    QByteArray memoria(2020, '\0');
    for (int k = 0; k < memoria.size(); ++k)
        memoria[k] = static_cast<char>((k * 13 + 5) % 256);
    QVERIFY(l.avvia(opzioniRapide()));
    l.unita.setMemoria(memoria);
    l.motore.Leggi();
    QTRY_VERIFY_WITH_TIMEOUT(!l.motore.inCorso(), kAttesaCorsa);
    QCOMPARE(l.messaggi(), QStringList());
    QCOMPARE(l.statoFrm.testo, QStringLiteral("LETTURA DATI TERMINATA."));
    QVERIFY(l.letta.has_value());
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        QVERIFY2((*l.letta)[n] == bloccoInMemoria(memoria, n), qPrintable(QString::number(n)));
    QCOMPARE(l.unita.memoria(), memoria); // reading writes nothing
}

void TestLineaPty::guasti_data() {
    QTest::addColumn<link::Operazione>("tipo");
    QTest::addColumn<simulatore::Opzioni>("opzioni");
    QTest::addColumn<QString>("messaggio"); // empty: the run completes
    const auto programma = link::Operazione::Programmazione;
    const auto leggi = link::Operazione::Lettura;
    simulatore::Opzioni o = opzioniRapide();
    o.muta = true;
    QTest::newRow("nessuna periferica") << programma << o << kNessunaPeriferica;
    o = opzioniRapide();
    o.rispostaMancante = {5, 2};
    QTest::newRow("due conferme mancanti") << programma << o << QString();
    o.rispostaMancante = {1, 3};
    QTest::newRow("blocco 1 mai confermato") << programma << o << kNessunaPeriferica;
    o = opzioniRapide();
    o.checkErrato = {7, 1};
    QTest::newRow("check errato una volta") << leggi << o << QString();
    o.checkErrato = {7, 3};
    QTest::newRow("check errato tre volte") << leggi << o << kErrorePeriferica;
    o = opzioniRapide();
    o.byteInPiu = {3, 1};
    QTest::newRow("byte in più dopo la conferma") << programma << o << QString();
    QTest::newRow("byte in più dopo il frame") << leggi << o << QString();
    o = opzioniRapide();
    o.velocitaLinea = true;
    o.pezzi = 3;
    QTest::newRow("in pezzi alla velocità della linea") << leggi << o << QString();
}

void TestLineaPty::guasti() {
    QFETCH(link::Operazione, tipo);
    QFETCH(simulatore::Opzioni, opzioni);
    QFETCH(QString, messaggio);
    Linea l;
    QVERIFY(l.avvia(opzioni));
    tipo == link::Operazione::Lettura ? l.motore.Leggi() : l.motore.Programma();
    QTRY_VERIFY_WITH_TIMEOUT(!l.motore.inCorso(), kAttesaCorsa);
    QCOMPARE(l.messaggi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
    QVERIFY(!l.porta.isOpen());
    QVERIFY(!l.timer1.attivo() && !l.timer2.attivo());
    QCOMPARE(l.letta.has_value(), messaggio.isEmpty() && tipo == link::Operazione::Lettura);
    if (messaggio.isEmpty() && tipo == link::Operazione::Programmazione) {
        for (int n = 1; n <= image::kNumeroBlocchi; ++n)
            QCOMPARE(bloccoInMemoria(l.unita.memoria(), n), conRiempimento(l.daProgrammare[n], n));
    }
}

void TestLineaPty::cavoStaccato_data() {
    QTest::addColumn<link::Operazione>("tipo");
    QTest::newRow("programmazione") << link::Operazione::Programmazione;
    QTest::newRow("lettura") << link::Operazione::Lettura;
}

void TestLineaPty::cavoStaccato() {
    QFETCH(link::Operazione, tipo);
    Linea l;
    simulatore::Opzioni o = opzioniRapide();
    o.scollegaDopoBlocco = 10;
    QVERIFY(l.avvia(o));
    QSignalSpy guasti(&l.porta, &link::Porta::guasto);
    tipo == link::Operazione::Lettura ? l.motore.Leggi() : l.motore.Programma();
    QTRY_VERIFY_WITH_TIMEOUT(!l.motore.inCorso(), kAttesaCorsa);
    QCOMPARE(l.messaggi(), QStringList{kNessunaPeriferica});
    QCOMPARE(guasti.size(), 1); // the port's own report ended the run, not the watchdog
    QVERIFY(!l.porta.isOpen());
    QVERIFY(!l.statoFrm.aperto);
    QVERIFY(!l.letta.has_value());
    QTest::qWait(200); // nothing keeps reporting afterwards
    QCOMPARE(l.messaggi().size(), 1);
    QCOMPARE(guasti.size(), 1);
}

void TestLineaPty::portaNonApribile() {
    Linea l;
    l.porta.setDispositivo(QStringLiteral("/dev/nessuna-porta-59347"));
    l.motore.Leggi();
    QCOMPARE(l.messaggi(),
             QStringList{QStringLiteral("Impossibile accedere alla porta di comunicazione")});
    QVERIFY(!l.motore.inCorso());
    QVERIFY(!l.statoFrm.aperto);
}

void TestLineaPty::esitiDellApertura() {
    simulatore::SimulatorePty unita;
    QVERIFY(unita.avvia(opzioniRapide()));
    link::PortaSeriale prima;
    prima.setDispositivo(unita.percorsoDispositivo());
    QCOMPARE(prima.apri(), link::EsitoApertura::Aperta);
    QCOMPARE(prima.apri(), link::EsitoApertura::GiaAperta);
    link::PortaSeriale seconda;
    seconda.setDispositivo(unita.percorsoDispositivo());
    QCOMPARE(seconda.apri(), link::EsitoApertura::InUso);
    QSignalSpy guasti(&prima, &link::Porta::guasto);
    QTest::qWait(400); // "A" arrives; the modem lines' complaints are no failure
    QVERIFY(!prima.leggiTutto().isEmpty());
    QCOMPARE(guasti.size(), 0);
    prima.chiudi();
    QCOMPARE(seconda.apri(), link::EsitoApertura::Aperta);

    link::PortaSeriale assente;
    assente.setDispositivo(QStringLiteral("/dev/nessuna-porta-59347"));
    QCOMPARE(assente.apri(), link::EsitoApertura::NonPresente);
}

QTEST_GUILESS_MAIN(TestLineaPty)
#include "test_linea_pty.moc"
