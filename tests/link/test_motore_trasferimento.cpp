#include "DomandeScriptate.h"
#include "FrameDiProva.h"
#include "IndicatoreFinto.h"
#include "MotoreTrasferimento.h"
#include "Pacchetti.h"
#include "PartiFinte.h"
#include "PortaFinta.h"
#include "TemporizzatoreManuale.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using comunicazione::MotoreTrasferimento;
using comunicazione::Operazione;
using image::ImmagineMemoria;
using Stato = comunicazione::StatoComunicazione;

namespace {

const QByteArray kA("A");
// 0xE4 is 228 in decimal, the number used in the row names. A written block is answered by this
// one byte, a read request by a data frame.
const QByteArray kAck("\xE4");

// Bar after each block 1..27.
const QList<int> kAvanzamento{5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 20, 25, 30,
                              35, 40, 45, 50, 55, 60, 65, 69, 71, 73, 77, 81, 82};

// Block n full of the byte seme + n.
char riempimentoDiProva(char seme, int n) {
    // The sum is made in int and cut back to a byte: 'k' + 27 is 134, past the range of a signed
    // char, and still yields the byte 0x86. Neighbouring blocks differ by one, so content filed
    // under the wrong block shows.
    return static_cast<char>(seme + n);
}

// Fills each block to its full length, so none needs padding. With the seeds 'a' and 'k' block 1
// holds 'b' in one image and 'l' in the other, which keeps data sent and data received apart.
ImmagineMemoria immagineDiProva(char seme) {
    ImmagineMemoria i;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        i[n] = QByteArray(image::blocco(n).lunghezza, riempimentoDiProva(seme, n));
    return i;
}

// Records, with every message, whether anything could still act on the run.
class DomandeOsservate : public DomandeScriptate {
public:
    // Both hooks may stay empty, and calling an empty std::function throws, hence the test before
    // each call. Banco sets tuttoFermo; durante is for a test that wants events to arrive while a
    // message is open.
    std::function<bool()> tuttoFermo;
    std::function<void()> durante;
    // Stays true once set, so one look at the end of a run covers each message asked during it.
    bool qualcosaAttivoAlMessaggio = false;

    editor::Risposta chiedi(const editor::Messaggio& m) override {
        // Looked at before durante runs, because durante may itself feed the port and fire timers;
        // the result has to show what the engine had left running when it asked.
        if (tuttoFermo && !tuttoFermo())
            qualcosaAttivoAlMessaggio = true;
        if (durante)
            durante();
        return DomandeScriptate::chiedi(m);
    }
};

// A second kind of line holder beside the engine. It stores each read as it came and counts port
// failures without regard to their kind, so a test can tell what was handed to it.
class TestRicevitore : public comunicazione::DetentoreLinea {
public:
    void ricevi(const QByteArray& dati) override { ricevuti.append(dati); }
    void portaGuasta(comunicazione::Guasto) override { ++guasti; }
    QList<QByteArray> ricevuti;
    int guasti = 0;
};

struct Banco {
    IndicatoreFinto statoFrm;
    DomandeOsservate domande;
    ImmagineMemoria daProgrammare = immagineDiProva('a');
    ImmagineMemoria memoriaUnita = immagineDiProva('k');
    QList<ImmagineMemoria> ripristini;
    // The first callback hands over a copy of daProgrammare as it is when the engine asks. The
    // second collects the images a read delivers, so the size of ripristini tells how often that
    // happened.
    comunicazione::Apparato apparato{statoFrm, domande, [this] { return daProgrammare; },
                                     [this](const ImmagineMemoria& i) { ripristini.append(i); },
                                     partiFinte()};
    PortaFinta& porta = parte<PortaFinta>(apparato.porta());
    TemporizzatoreManuale& timer1 = parte<TemporizzatoreManuale>(apparato.timer1());
    TemporizzatoreManuale& timer2 = parte<TemporizzatoreManuale>(apparato.timer2());
    comunicazione::Linea& linea = apparato.linea();
    MotoreTrasferimento& motore = apparato.motore();

    Banco() {
        motore.setCercaDetentori({}); // the system's holders are not these tests' business
        domande.tuttoFermo = [this] {
            return !porta.isOpen() && !timer1.attivo() && !timer2.attivo();
        };
    }

    void invia(const QByteArray& dati) { porta.ricevi(dati); }
    // Reads memoriaUnita at the time of the call, so a test may change a block's content after the
    // Banco has been built.
    QByteArray frameBlocco(int n) const {
        return prova::dati(image::blocco(n).indirizzo, memoriaUnita[n]);
    }
    // The unit's answer to the frame of block n in the current operation.
    QByteArray risposta(int n) const {
        // Meaningful only while a run is under way: once the operation is back to Nessuna this
        // gives the acknowledgement, whatever the run was.
        return motore.tipoOperazione() == Operazione::Lettura ? frameBlocco(n) : kAck;
    }
    void rispondi(int n) { invia(risposta(n)); }
    void inizia(Operazione tipo) {
        tipo == Operazione::Lettura ? motore.Leggi() : motore.Programma();
    }
    // Start, first "A", then blocks 1..ultimo answered at once.
    void avvia(Operazione tipo) {
        // Leaves the engine in Pronto with nothing written: this "A" only ends the wait for the
        // unit, and block 1 goes out at the next one.
        inizia(tipo);
        invia(kA);
    }
    void blocchiFinoA(int ultimo) {
        // Starts from the engine's own count, which steps back when a block fails: after two
        // failures on block 7 it is 6, so the loop asks for block 7 again. Call this with no frame
        // out, because the count then already includes the unanswered block and the loop would
        // pass over it.
        for (int n = motore.bloccoCorrente() + 1; n <= ultimo; ++n) {
            invia(kA);
            rispondi(n);
        }
    }
    QString ultimoMessaggio() const {
        return domande.messaggi.isEmpty() ? QString() : domande.messaggi.last().testo;
    }
    // The run has ended and left nothing behind.
    bool tuttoChiuso() const {
        // After a complete run the window stays open for the closing time, so this is false until
        // Timer1 has fired once more.
        return !porta.isOpen() && !timer1.attivo() && !timer2.attivo() && !statoFrm.aperto &&
               motore.tipoOperazione() == Operazione::Nessuna && !motore.inCorso();
    }
};

// The message for silence and for a failing port. Tests compare the whole text, so spaces and
// punctuation count.
const QString kNessunaPeriferica = QStringLiteral(
    "Errore di comunicazione. Non è stata riscontrata alcuna periferica collegata alla porta "
    "seriale. Verificare che la stessa sia correttamente collegata alla porta di "
    "comunicazione e, quindi, ritentare.");
// The message when the third failure is a wrong check: the unit does answer, but not correctly.
const QString kErrorePeriferica = QStringLiteral(
    "Errore di comunicazione con la periferica. Verificare che la stessa sia correttamente "
    "collegata alla porta di comunicazione e, quindi, ritentare.");

} // namespace

// The frame the PC sends for block n: a write frame of the block's test content, or a read
// request of zeros.
QByteArray frameAtteso(Operazione tipo, int n) {
    // The content is the pattern with seed 'a', not the image held by a Banco, so the result fits
    // only tests that leave daProgrammare unchanged.
    return tipo == Operazione::Lettura ? prova::lettura(n)
                                       : prova::scrittura(n, riempimentoDiProva('a', n));
}

class TestMotoreTrasferimento : public QObject {
    Q_OBJECT
private slots:
    void corsaCompleta_data();
    void corsaCompleta();
    void avvioEPrimaRisposta_data();
    void avvioEPrimaRisposta();
    void portaInaccessibile();
    void annulla();
    void nessunaPeriferica();
    void bloccoMaiConfermato_data();
    void bloccoMaiConfermato();
    void silenzioDopoUnFallimento();
    void checkErrato_data();
    void checkErrato();
    void fallimentiSuBlocchiDiversi_data();
    void fallimentiSuBlocchiDiversi();
    void raccoltaDelFrame_data();
    void raccoltaDelFrame();
    void corsaConRisposteEAInsieme_data();
    void corsaConRisposteEAInsieme();
    void piuRisposteInUnaLettura_data();
    void piuRisposteInUnaLettura();
    void rispostaCheNonCorrisponde_data();
    void rispostaCheNonCorrisponde();
    void frameTroppoCortoScartato();
    void ecoAlterataInLettura_data();
    void ecoAlterataInLettura();
    void ecoAPezziInProgrammazione_data();
    void ecoAPezziInProgrammazione();
    void testaCheNonERisposta();
    void byteCheNonAppartengonoAlloStato();
    void guastoDellaPorta_data();
    void guastoDellaPorta();
    void riprovaDopoUnaProgrammazioneParziale_data();
    void riprovaDopoUnaProgrammazioneParziale();
    void altroLettoreEConcorrenti();
    void detentoriSparitiONascosti();
    void nienteAgisceDuranteLaChiusura();
    void nienteAgisceDuranteIlMessaggio();
    void lineaDelTest();
    void byteQualsiasiNonRompono();
};

// avvioEPrimaRisposta() runs on these rows too and leaves the column "fine" unread.
void TestMotoreTrasferimento::corsaCompleta_data() {
    QTest::addColumn<Operazione>("tipo");
    QTest::addColumn<comunicazione::Fase>("fase");
    QTest::addColumn<QString>("fine");
    QTest::newRow("programmazione")
        << Operazione::Programmazione << comunicazione::Fase::Programmazione
        << QStringLiteral("PROGRAMMAZIONE TERMINATA.");
    QTest::newRow("lettura") << Operazione::Lettura << comunicazione::Fase::Lettura
                             << QStringLiteral("LETTURA DATI TERMINATA.");
}

void TestMotoreTrasferimento::corsaCompleta() {
    QFETCH(Operazione, tipo);
    QFETCH(comunicazione::Fase, fase);
    QFETCH(QString, fine);
    Banco b;
    b.avvia(tipo);
    QCOMPARE(b.statoFrm.fase, fase);
    const bool lettura = tipo == Operazione::Lettura;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        b.invia(kA);
        QCOMPARE(b.motore.statoComunicazione(), Stato::Risposta);
        // Both timers run while a frame is out: Timer2 limits the wait for this answer, Timer1
        // goes on watching the line as a whole.
        QVERIFY(b.timer1.attivo() && b.timer2.attivo());
        // Compared as hex text so that a mismatch prints readable bytes.
        QCOMPARE(b.porta.scritti.last().toHex(' '), frameAtteso(tipo, n).toHex(' '));
        b.rispondi(n);
        QCOMPARE(b.motore.statoComunicazione(), Stato::Pronto);
        QCOMPARE(b.statoFrm.percento, kAvanzamento[n - 1]);
    }
    QCOMPARE(b.porta.scritti.size(), image::kNumeroBlocchi);
    // The second byte, 0x53, is 83: 80 content bytes, two address bytes and the check. With
    // address and content all zero, the check comes out equal to the length.
    if (lettura) // the request for block 1, byte for byte
        QCOMPARE(b.porta.scritti.first(),
                 QByteArray::fromHex("4c530000") + QByteArray(80, '\0') + "\x53");
    // The answer to the last block does not deliver the image; that waits for the closing "A".
    QVERIFY(b.ripristini.isEmpty());

    b.invia(kA);
    QCOMPARE(b.statoFrm.percento, 100);
    // The bar climbs from 82 to 100 one point at a time with a redraw for each, which makes 18.
    QCOMPARE(b.statoFrm.ridisegni, 100 - 82);
    QCOMPARE(b.statoFrm.testo, fine);
    QCOMPARE(b.motore.statoComunicazione(), Stato::Completato);
    QVERIFY(!b.porta.isOpen());
    QVERIFY(!b.timer2.attivo());
    // Timer1 has changed its role: with 2000 ms it keeps the window open on the final text, and
    // its next expiry closes the window instead of reporting a missing unit.
    QVERIFY(b.timer1.attivo());
    QCOMPARE(b.timer1.intervallo(), 2000);
    QVERIFY(b.statoFrm.aperto);
    QCOMPARE(b.ripristini.size(), lettura ? 1 : 0);
    if (lettura)
        QVERIFY(b.ripristini.first() == b.memoriaUnita);

    QVERIFY(b.timer1.scatta());
    QVERIFY(b.tuttoChiuso());
    QCOMPARE(b.porta.scritti.size(), image::kNumeroBlocchi);
    QVERIFY(b.domande.messaggi.isEmpty());
}

void TestMotoreTrasferimento::avvioEPrimaRisposta_data() {
    corsaCompleta_data();
}

void TestMotoreTrasferimento::avvioEPrimaRisposta() {
    QFETCH(Operazione, tipo);
    QFETCH(comunicazione::Fase, fase);
    Banco b;
    b.inizia(tipo);
    QCOMPARE(b.motore.statoComunicazione(), Stato::Avvio);
    QCOMPARE(b.motore.tipoOperazione(), tipo);
    QVERIFY(b.statoFrm.aperto);
    QCOMPARE(b.statoFrm.testo, QStringLiteral("ATTENDERE..."));
    QVERIFY(b.statoFrm.annullaAbilitato);
    QVERIFY(!b.statoFrm.fase.has_value());
    QVERIFY(b.porta.isOpen());
    // Only Timer1 runs during the wait for the unit. Timer2 already has its interval, but there is
    // no frame yet whose answer it could limit.
    QVERIFY(b.timer1.attivo() && !b.timer2.attivo());
    QCOMPARE(b.timer1.intervallo(), 5000);
    QCOMPARE(b.timer2.intervallo(), 3000);
    QVERIFY(b.porta.scritti.isEmpty());
    // A read starts from zeros at each block's full length, so a block never stored can be
    // recognised later. Programming starts from the caller's image.
    if (tipo == Operazione::Lettura) {
        for (int n = 1; n <= image::kNumeroBlocchi; ++n)
            QCOMPARE(b.motore.immagine()[n], QByteArray(image::blocco(n).lunghezza, '\0'));
    } else {
        QVERIFY(b.motore.immagine() == b.daProgrammare);
    }

    b.invia("xA"); // not an "A" at the head
    QCOMPARE(b.motore.statoComunicazione(), Stato::Avvio);
    // Timer1 is running before and after the "A", so attivo() cannot show a restart; the number of
    // starts has to grow by exactly one.
    const int conteggi = b.timer1.conteggi;
    b.invia(kA);
    QCOMPARE(b.motore.statoComunicazione(), Stato::Pronto);
    QCOMPARE(b.timer1.conteggi, conteggi + 1); // restarted
    QCOMPARE(b.statoFrm.testo, tipo == Operazione::Lettura
                                   ? QStringLiteral("LETTURA DATI IN CORSO...")
                                   : QStringLiteral("PROGRAMMAZIONE IN CORSO..."));
    QCOMPARE(b.statoFrm.fase, fase);
    QVERIFY(!b.statoFrm.annullaAbilitato);
    QVERIFY(b.porta.scritti.isEmpty()); // the first block goes out at the next "A"

    b.motore.Annulla(); // disabled by now: no effect
    QVERIFY(b.statoFrm.aperto);
    QVERIFY(b.porta.isOpen());
}

// A refused opening ends the run inside Programma() itself: one message, the window closed once,
// the operation released and no byte written.
void TestMotoreTrasferimento::portaInaccessibile() {
    Banco b;
    b.porta.esitoProssimaApertura = comunicazione::EsitoApertura::InUso;
    b.motore.Programma();
    QCOMPARE(b.domande.messaggi.size(), 1);
    const editor::Messaggio m = b.domande.messaggi.first();
    QCOMPARE(m.testo, QStringLiteral("Impossibile accedere alla porta di comunicazione"));
    QCOMPARE(m.titolo, QStringLiteral("Messaggio di errore"));
    QCOMPARE(m.icona, editor::Icona::Critica);
    QVERIFY(b.tuttoChiuso());
    QVERIFY(b.porta.scritti.isEmpty());
    QCOMPARE(b.statoFrm.chiusure, 1);
}

// Cancelling during the wait for the first "A" is no failure, so no message appears. Once the unit
// has answered, Annulla() has no effect, as avvioEPrimaRisposta() checks.
void TestMotoreTrasferimento::annulla() {
    Banco b;
    b.motore.Leggi();
    b.motore.Annulla();
    QVERIFY(b.tuttoChiuso());
    QVERIFY(b.domande.messaggi.isEmpty());
    b.invia(kA); // the unit answers late: nothing happens
    QVERIFY(b.porta.scritti.isEmpty());
    QVERIFY(b.tuttoChiuso());
}

// A single expiry of Timer1 ends the run, whereas Timer2 has to expire three times on the same
// block.
void TestMotoreTrasferimento::nessunaPeriferica() {
    Banco b;
    b.motore.Programma();
    QVERIFY(b.timer1.scatta());
    QCOMPARE(b.domande.messaggi.size(), 1);
    const editor::Messaggio m = b.domande.messaggi.first();
    QCOMPARE(m.testo, kNessunaPeriferica);
    QCOMPARE(m.titolo, QStringLiteral("Attenzione!"));
    QCOMPARE(m.icona, editor::Icona::Esclamazione);
    QVERIFY(b.tuttoChiuso());
    QVERIFY(!b.domande.qualcosaAttivoAlMessaggio);
}

void TestMotoreTrasferimento::bloccoMaiConfermato_data() {
    QTest::addColumn<Operazione>("tipo");
    QTest::newRow("programmazione") << Operazione::Programmazione;
    QTest::newRow("lettura") << Operazione::Lettura;
}

// Each expiry of Timer2 takes the current block from 1 back to 0, so the next "A" sends the same
// frame again. Failures 1 and 2 leave the engine ready with that count; failure 3 ends the run
// with the message.
void TestMotoreTrasferimento::bloccoMaiConfermato() {
    QFETCH(Operazione, tipo);
    Banco b;
    b.avvia(tipo);
    for (int fallimento = 1; fallimento <= 3; ++fallimento) {
        b.invia(kA);
        QCOMPARE(b.motore.bloccoCorrente(), 1);
        QCOMPARE(b.porta.scritti.size(), fallimento);
        QCOMPARE(b.porta.scritti.last(), b.porta.scritti.first());
        QVERIFY(b.timer2.scatta());
        // The third failure leaves no ready state to look at; its outcome is checked after the
        // loop.
        if (fallimento < 3) {
            QCOMPARE(b.motore.contatoreErrori(), fallimento);
            QCOMPARE(b.motore.statoComunicazione(), Stato::Pronto);
            QCOMPARE(b.motore.bloccoCorrente(), 0);
            QVERIFY(b.timer1.attivo() && !b.timer2.attivo());
            QVERIFY(b.domande.messaggi.isEmpty());
        }
    }
    QCOMPARE(b.domande.messaggi.size(), 1);
    QCOMPARE(b.ultimoMessaggio(), kNessunaPeriferica);
    QVERIFY(b.tuttoChiuso());
    QVERIFY(!b.domande.qualcosaAttivoAlMessaggio);
}

void TestMotoreTrasferimento::silenzioDopoUnFallimento() {
    Banco b;
    b.avvia(Operazione::Programmazione);
    b.blocchiFinoA(3);
    b.invia(kA);
    QVERIFY(b.timer2.scatta());
    QVERIFY(b.timer1.scatta()); // no "A" within the watchdog's time
    QCOMPARE(b.ultimoMessaggio(),
             kNessunaPeriferica +
                 QStringLiteral("\nLa periferica è stata programmata solo in parte "
                                "(blocchi 1–3 di 27): ripetere la "
                                "programmazione."));
    QVERIFY(b.tuttoChiuso());
}

void TestMotoreTrasferimento::checkErrato_data() {
    // What happens to block 7 before it is answered properly: 'c' a wrong check byte, 't' a
    // time-out. The run ends with the third failure, with the message of that failure's kind.
    QTest::addColumn<QString>("fallimenti");
    // An empty text marks a run that recovers and goes on to its end.
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("una volta") << QStringLiteral("c") << QString();
    QTest::newRow("due volte") << QStringLiteral("cc") << QString();
    QTest::newRow("tre volte") << QStringLiteral("ccc") << kErrorePeriferica;
    QTest::newRow("tempo, tempo, check") << QStringLiteral("ttc") << kErrorePeriferica;
    QTest::newRow("check, check, tempo") << QStringLiteral("cct") << kNessunaPeriferica;
}

// Wrong checks and time-outs feed one counter: in "ttc" the time-outs count 1 and 2 and the wrong
// check makes 3. Only the kind of that last failure chooses the message.
void TestMotoreTrasferimento::checkErrato() {
    QFETCH(QString, fallimenti);
    QFETCH(QString, messaggio);
    Banco b;
    b.avvia(Operazione::Lettura);
    b.blocchiFinoA(6);
    for (const QChar f : fallimenti) {
        b.invia(kA);
        QCOMPARE(b.motore.bloccoCorrente(), 7);
        if (f == QLatin1Char('c')) {
            QByteArray guasto = b.frameBlocco(7);
            // Flips one bit of the content: positions 0 to 3 hold the mark, the length and the
            // address, and the 20 bytes of block 7 follow at 4 to 23. The length stays right, so
            // the frame is collected whole and fails only at its check.
            guasto[10] = static_cast<char>(guasto[10] ^ 0x40);
            b.invia(guasto);
        } else {
            QVERIFY(b.timer2.scatta());
        }
    }
    if (!messaggio.isEmpty()) {
        QCOMPARE(b.domande.messaggi.size(), 1);
        QCOMPARE(b.ultimoMessaggio(), messaggio);
        QVERIFY(b.tuttoChiuso());
        // A failed read delivers nothing, not even the six blocks that arrived in order.
        QVERIFY(b.ripristini.isEmpty());
        QVERIFY(!b.domande.qualcosaAttivoAlMessaggio);
        return;
    }
    QCOMPARE(b.motore.contatoreErrori(), fallimenti.size());
    QVERIFY(b.motore.immagine()[7] == QByteArray(20, '\0')); // nothing stored
    b.blocchiFinoA(image::kNumeroBlocchi);
    b.invia(kA);
    QVERIFY(b.timer1.scatta());
    QVERIFY(b.domande.messaggi.isEmpty());
    QCOMPARE(b.ripristini.size(), 1);
    QVERIFY(b.ripristini.first() == b.memoriaUnita);
}

void TestMotoreTrasferimento::fallimentiSuBlocchiDiversi_data() {
    bloccoMaiConfermato_data();
}

// Four failures in all, yet the run goes through: a good answer sets the count back to 0, so the
// limit of three applies to one block at a time.
void TestMotoreTrasferimento::fallimentiSuBlocchiDiversi() {
    QFETCH(Operazione, tipo);
    Banco b;
    b.avvia(tipo);
    b.blocchiFinoA(4);
    for (int n : {5, 6}) {
        for (int i = 0; i < 2; ++i) {
            b.invia(kA);
            QVERIFY(b.timer2.scatta());
        }
        b.invia(kA);
        b.rispondi(n);
        QCOMPARE(b.motore.contatoreErrori(), 0);
    }
    b.blocchiFinoA(image::kNumeroBlocchi);
    b.invia(kA);
    QCOMPARE(b.statoFrm.percento, 100);
    QVERIFY(b.domande.messaggi.isEmpty());
}

void TestMotoreTrasferimento::raccoltaDelFrame_data() {
    QTest::addColumn<QByteArray>("prima");
    QTest::addColumn<int>("pezzo");
    QTest::newRow("intero") << QByteArray() << 1000;
    // The length is given because the first byte is zero and would end a plain literal at once. A
    // piece of 1000 exceeds the whole data, so it arrives in one read.
    QTest::newRow("byte prima della S") << QByteArray("\x00\xE4xy", 4) << 1000;
    QTest::newRow("a un byte per volta") << QByteArray() << 1;
    QTest::newRow("in pezzi di 7, dopo rumore") << QByteArray("A\x01") << 7;
}

void TestMotoreTrasferimento::raccoltaDelFrame() {
    QFETCH(QByteArray, prima);
    QFETCH(int, pezzo);
    Banco b;
    b.avvia(Operazione::Lettura);
    b.invia(kA);
    const QByteArray tutto = prima + b.frameBlocco(1);
    for (qsizetype i = 0; i < tutto.size(); i += pezzo) {
        // Gathering begins once the frame's start is there and fits the request.
        QCOMPARE(b.motore.statoComunicazione(),
                 i >= prima.size() + 4 ? Stato::Raccolta : Stato::Risposta);
        b.invia(tutto.mid(i, pezzo));
    }
    QCOMPARE(b.motore.statoComunicazione(), Stato::Pronto);
    QCOMPARE(b.motore.immagine()[1], b.memoriaUnita[1]);
    QCOMPARE(b.statoFrm.percento, 5);
    QVERIFY(b.timer1.attivo() && !b.timer2.attivo());
}

void TestMotoreTrasferimento::corsaConRisposteEAInsieme_data() {
    bloccoMaiConfermato_data();
}

void TestMotoreTrasferimento::corsaConRisposteEAInsieme() {
    // An adapter that hands over each answer together with the unit's next "A": every run
    // goes through, and the first "A" may come with the second.
    QFETCH(Operazione, tipo);
    Banco b;
    b.inizia(tipo);
    // The first "A" makes the engine ready and the second, from the same read, sends block 1, so
    // one frame is already out when the loop begins.
    b.invia("AA");
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        QCOMPARE(b.porta.scritti.size(), n);
        QCOMPARE(b.porta.scritti.last(), frameAtteso(tipo, n));
        // For n = 27 the "A" behind the answer finds no block left and closes the run, so no
        // further frame is written.
        b.invia(b.risposta(n) + kA);
    }
    QCOMPARE(b.statoFrm.percento, 100);
    QCOMPARE(b.motore.statoComunicazione(), Stato::Completato);
    QCOMPARE(b.ripristini.size(), tipo == Operazione::Lettura ? 1 : 0);
    if (tipo == Operazione::Lettura)
        QVERIFY(b.ripristini.first() == b.memoriaUnita);
    QVERIFY(b.timer1.scatta());
    QVERIFY(b.tuttoChiuso());
    QVERIFY(b.domande.messaggi.isEmpty());
}

void TestMotoreTrasferimento::piuRisposteInUnaLettura_data() {
    // One read after block 1's frame has gone out; what it holds behind a complete answer is
    // handled as a read of its own.
    QTest::addColumn<Operazione>("tipo");
    QTest::addColumn<QByteArray>("lettura");
    QTest::addColumn<int>("inviati");  // frames the PC has sent afterwards
    QTest::addColumn<int>("percento"); // the bar afterwards
    QTest::addColumn<Stato>("stato");
    const Operazione p = Operazione::Programmazione;
    const Operazione l = Operazione::Lettura;
    const QByteArray frame1 = prova::dati(0, QByteArray(80, 'k'));
    QTest::newRow("228 e A") << p << kAck + kA << 2 << 5 << Stato::Risposta;
    // What follows the "A" that sent block 2 was on its way before that frame: no answer to it.
    QTest::newRow("228, A, 228") << p << kAck + kA + kAck << 2 << 5 << Stato::Risposta;
    QTest::newRow("228 e rumore") << p << kAck + "x" << 1 << 5 << Stato::Pronto;
    QTest::newRow("A tardiva, 228, A") << p << kA + kAck + kA << 2 << 5 << Stato::Risposta;
    QTest::newRow("due A tardive e 228") << p << kA + kA + kAck << 1 << 5 << Stato::Pronto;
    QTest::newRow("frame e A") << l << frame1 + kA << 2 << 5 << Stato::Risposta;
    QTest::newRow("frame e un byte") << l << frame1 + '\0' << 1 << 5 << Stato::Pronto;
    QTest::newRow("rumore, frame, A") << l << "\x01\x02" + frame1 + kA << 2 << 5 << Stato::Risposta;
    QTest::newRow("frame e inizio del seguente")
        << l << frame1 + kA + prova::dati(80, QByteArray(80, 'k')) << 2 << 5 << Stato::Risposta;
}

void TestMotoreTrasferimento::piuRisposteInUnaLettura() {
    QFETCH(Operazione, tipo);
    QFETCH(QByteArray, lettura);
    QFETCH(int, inviati);
    QFETCH(int, percento);
    QFETCH(Stato, stato);
    Banco b;
    b.memoriaUnita[1] = QByteArray(80, 'k');
    b.avvia(tipo);
    b.invia(kA);
    b.invia(lettura);
    QCOMPARE(b.porta.scritti.size(), inviati);
    QCOMPARE(b.statoFrm.percento, percento);
    QCOMPARE(b.motore.statoComunicazione(), stato);
    if (tipo == Operazione::Lettura)
        QCOMPARE(b.motore.immagine()[1], QByteArray(80, 'k'));
    if (inviati == 2)
        QCOMPARE(b.porta.scritti.last(), frameAtteso(tipo, 2));
    QVERIFY(b.domande.messaggi.isEmpty());
}

void TestMotoreTrasferimento::rispostaCheNonCorrisponde_data() {
    // Block 1's answer, every time it is asked for, with a start that fits no request of it: a
    // unit that answers, just never right. Nothing is stored, and the run ends with the
    // unit-error message at the third attempt.
    QTest::addColumn<QByteArray>("risposta");
    const QByteArray k80(80, 'k');
    QByteArray lunga = prova::dati(0, k80);
    lunga[1] = char(200);
    QTest::newRow("lunghezza maggiore") << lunga;
    QTest::newRow("lunghezza minore") << prova::dati(0, QByteArray(37, 'k'));
    QTest::newRow("altro indirizzo") << prova::dati(0x100, k80);
    QTest::newRow("indirizzo spostato di un byte") << prova::dati(0x5300, k80);
}

void TestMotoreTrasferimento::rispostaCheNonCorrisponde() {
    QFETCH(QByteArray, risposta);
    Banco b;
    b.avvia(Operazione::Lettura);
    for (int tentativo = 1; tentativo <= 3; ++tentativo) {
        b.invia(kA);
        b.invia(risposta + kA);
        QCOMPARE(b.motore.statoComunicazione(), Stato::Risposta);
        QVERIFY(b.timer2.scatta());
    }
    QCOMPARE(b.domande.messaggi.size(), 1);
    QCOMPARE(b.ultimoMessaggio(), kErrorePeriferica);
    QVERIFY(b.tuttoChiuso());
    QVERIFY(b.motore.immagine()[1] == QByteArray(80, '\0'));
}

void TestMotoreTrasferimento::frameTroppoCortoScartato() {
    Banco b;
    b.avvia(Operazione::Lettura);
    b.blocchiFinoA(2);
    b.invia(kA);
    // Complete frames with lengths 2, 0 and 1, below the 3 that address and check take up. They
    // are dropped without counting as failures, and Timer2 keeps running for the real answer.
    for (const QByteArray& corto :
         {QByteArray("S\x02\x00\x02", 4), QByteArray("S\x00", 2), QByteArray("S\x01\x01", 3)}) {
        b.invia(corto);
        QCOMPARE(b.motore.statoComunicazione(), Stato::Risposta);
        QCOMPARE(b.motore.contatoreErrori(), 0);
        QVERIFY(b.motore.immagine()[3] == QByteArray(23, '\0'));
        QVERIFY(b.timer2.attivo());
    }
    b.rispondi(3); // a proper frame still completes the block
    QCOMPARE(b.motore.immagine()[3], b.memoriaUnita[3]);
    QVERIFY(b.domande.messaggi.isEmpty());
}

// What the trace of a run on `b` says, from the moment this is made until testo() is asked.
class TracciaDiProva {
public:
    explicit TracciaDiProva(comunicazione::Linea& linea) : linea_(linea) {
        linea_.traccia().setFile(dir_.filePath(QStringLiteral("traccia.txt")));
    }
    QString testo() {
        linea_.traccia().setFile({});
        QFile f(dir_.filePath(QStringLiteral("traccia.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    comunicazione::Linea& linea_;
    QTemporaryDir dir_;
};

// `dati` as an echoing cable gives them back: in pieces of `pezzo`, with the byte at
// `alterato` (when there is one) changed in one bit.
QList<QByteArray> eco(QByteArray dati, int pezzo, int alterato = -1) {
    if (alterato >= 0)
        dati[alterato] = char(dati[alterato] ^ 0x04);
    QList<QByteArray> pezzi;
    for (qsizetype i = 0; i < dati.size(); i += pezzo)
        pezzi.append(dati.mid(i, pezzo));
    return pezzi;
}

void TestMotoreTrasferimento::ecoAlterataInLettura_data() {
    // A blank unit read through an echoing cable: the request's echo arrives with one byte
    // changed, and the unit's frame behind it in the same read. The request for block 1 ends
    // in 53, an "S": taken as the frame's start, the frame shifted by one byte still has a
    // right check byte.
    QTest::addColumn<int>("blocco");
    QTest::addColumn<int>("alterato"); // the echo's damaged byte
    QTest::addColumn<int>("pezzo");    // the echo's pieces
    QTest::newRow("blocco 1, un byte del contenuto") << 1 << 40 << 1000;
    QTest::newRow("blocco 1, la lettera") << 1 << 0 << 1000;
    QTest::newRow("blocco 1, a pezzi di 5") << 1 << 12 << 5;
    QTest::newRow("blocco 2, cavo già riconosciuto, la lettera") << 2 << 0 << 1000;
    QTest::newRow("blocco 2, il byte di controllo") << 2 << 26 << 7;
}

void TestMotoreTrasferimento::ecoAlterataInLettura() {
    QFETCH(int, blocco);
    QFETCH(int, alterato);
    QFETCH(int, pezzo);
    Banco b;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        b.memoriaUnita[n] = QByteArray(image::blocco(n).lunghezza, '\xFF');
    TracciaDiProva traccia(b.linea);
    b.avvia(Operazione::Lettura);
    for (int n = 1; n < blocco; ++n) { // an exact echo shows the cable for what it is
        b.invia(kA);
        b.invia(b.porta.scritti.last() + b.frameBlocco(n));
    }
    b.invia(kA);
    QList<QByteArray> pezzi = eco(b.porta.scritti.last(), pezzo, alterato);
    pezzi.last() += b.frameBlocco(blocco);
    for (const QByteArray& p : pezzi)
        b.invia(p);
    QCOMPARE(b.motore.immagine()[blocco].toHex(), b.memoriaUnita[blocco].toHex());
    QCOMPARE(b.motore.statoComunicazione(), Stato::Pronto);
    QCOMPARE(b.motore.contatoreErrori(), 0);
    // A damaged echo is line noise: noted, never handed on. Before the cable has shown an
    // echo, a damaged letter makes it no echo, and the request fits no data frame.
    const bool riconosciuta = alterato > 0 || blocco > 1;
    QCOMPARE(traccia.testo().count(QStringLiteral("# eco alterata: ")), riconosciuta ? 1 : 0);
}

void TestMotoreTrasferimento::ecoAPezziInProgrammazione_data() {
    // Block 1's frame holds 228 (an "ä" of a text) at its sixth byte, so that its echo in pieces
    // of 5 leaves a piece that begins with it. The frame is damaged on its way and the unit
    // answers nothing: the block must not count as written.
    QTest::addColumn<int>("alterato"); // the echo's damaged byte, -1 for none
    QTest::newRow("eco intatta") << -1;
    QTest::newRow("eco alterata") << 8;
    QTest::newRow("eco con la lettera alterata") << 0;
}

void TestMotoreTrasferimento::ecoAPezziInProgrammazione() {
    QFETCH(int, alterato);
    Banco b;
    b.daProgrammare[1][1] = '\xE4';
    b.avvia(Operazione::Programmazione);
    b.invia(kA);
    QCOMPARE(b.porta.scritti.last().at(5), '\xE4');
    for (const QByteArray& p : eco(b.porta.scritti.last(), 5, alterato))
        b.invia(p);
    QCOMPARE(b.statoFrm.percento, 0);
    QCOMPARE(b.motore.bloccoCorrente(), alterato == 0 ? 0 : 1);
    if (b.motore.statoComunicazione() == Stato::Risposta)
        QVERIFY(b.timer2.scatta());
    QCOMPARE(b.motore.contatoreErrori(), 1);
    b.invia(kA); // the same block again, echoed whole and acknowledged
    QCOMPARE(b.porta.scritti.size(), 2);
    QCOMPARE(b.porta.scritti.last(), b.porta.scritti.first());
    b.invia(b.porta.scritti.last() + kAck);
    QCOMPARE(b.statoFrm.percento, 5);
    QCOMPARE(b.motore.contatoreErrori(), 0);
}

void TestMotoreTrasferimento::testaCheNonERisposta() {
    // A read whose head is no answer is dropped whole, the "A" behind it too.
    Banco b;
    b.avvia(Operazione::Programmazione);
    b.invia(kA);
    b.rispondi(1);
    // The literal is split because "A" is also a hex digit: written in one piece, the escape would
    // run on and swallow it.
    b.invia("\xE4"
            "A"); // in state 0 the head is not "A"
    QCOMPARE(b.porta.scritti.size(), 1);
    b.invia("Axyz\xE4"); // after the "A", "x" is no acknowledgement
    QCOMPARE(b.porta.scritti.size(), 2);
    QCOMPARE(b.motore.statoComunicazione(), Stato::Risposta);
    QCOMPARE(b.statoFrm.percento, 5);
}

void TestMotoreTrasferimento::byteCheNonAppartengonoAlloStato() {
    Banco b;
    b.avvia(Operazione::Programmazione);
    b.blocchiFinoA(2);
    // Neither the stray bytes nor the "A" that sends block 3 may start Timer1 again; otherwise
    // such traffic could put off the watchdog without end.
    const int conteggi1 = b.timer1.conteggi;
    b.invia(kAck);             // a second acknowledgement
    b.invia(b.frameBlocco(3)); // a data frame while programming
    b.invia(kA);
    b.invia(kA); // a second "A" while the frame is out
    QCOMPARE(b.porta.scritti.size(), 3);
    QCOMPARE(b.motore.statoComunicazione(), Stato::Risposta);
    QCOMPARE(b.motore.bloccoCorrente(), 3);
    QCOMPARE(b.timer1.conteggi, conteggi1); // Timer1 goes on counting
    b.invia(kAck);
    QCOMPARE(b.statoFrm.percento, 7);
}

void TestMotoreTrasferimento::guastoDellaPorta_data() {
    QTest::addColumn<Operazione>("tipo");
    QTest::addColumn<int>("blocchi");
    QTest::addColumn<QString>("parziale"); // the line that follows the message
    QTest::newRow("in attesa della periferica") << Operazione::Programmazione << -1 << QString();
    QTest::newRow("programmazione, nessun blocco scritto")
        << Operazione::Programmazione << 0 << QString();
    QTest::newRow("programmazione")
        << Operazione::Programmazione << 12
        << QStringLiteral("La periferica è stata programmata solo in parte (blocchi 1–12 di 27): "
                          "ripetere la programmazione.");
    QTest::newRow("lettura") << Operazione::Lettura << 20 << QString();
}

void TestMotoreTrasferimento::guastoDellaPorta() {
    QFETCH(Operazione, tipo);
    QFETCH(int, blocchi);
    QFETCH(QString, parziale);
    Banco b;
    b.inizia(tipo);
    if (blocchi >= 0) {
        b.invia(kA);
        b.blocchiFinoA(blocchi);
        b.invia(kA);
    }
    for (int i = 0; i < 5; ++i)
        b.porta.guasta();
    QCOMPARE(b.domande.messaggi.size(), 1);
    QCOMPARE(b.ultimoMessaggio(),
             parziale.isEmpty() ? kNessunaPeriferica : kNessunaPeriferica + '\n' + parziale);
    QCOMPARE(b.domande.messaggi.last().pulsanti, editor::Pulsanti::Ok);
    QVERIFY(!b.domande.qualcosaAttivoAlMessaggio);
    QVERIFY(b.tuttoChiuso());
    QCOMPARE(b.statoFrm.chiusure, 1);
    QVERIFY(b.ripristini.isEmpty());
    // How the unit was left, for the archive.
    QCOMPARE(b.motore.ultimoBloccoScritto(), parziale.isEmpty() ? 0 : blocchi);
    QCOMPARE(b.motore.interruzione(),
             parziale.isEmpty()
                 ? QString()
                 : QStringLiteral("Ultimo blocco scritto: 12 di 27. ") + kNessunaPeriferica);
    QVERIFY(!b.motore.riprovaChiesta());
}

void TestMotoreTrasferimento::riprovaDopoUnaProgrammazioneParziale_data() {
    QTest::addColumn<editor::Risposta>("risposta");
    QTest::newRow("Riprova") << editor::Risposta::Riprova;
    QTest::newRow("Annulla") << editor::Risposta::Annulla;
}

void TestMotoreTrasferimento::riprovaDopoUnaProgrammazioneParziale() {
    // Offered, a programming cut short asks whether to start again; the engine only notes the
    // answer, for whoever started the run. The next run forgets it.
    QFETCH(editor::Risposta, risposta);
    Banco b;
    b.motore.setRiprovaOfferta(true);
    b.avvia(Operazione::Programmazione);
    b.blocchiFinoA(3);
    b.domande.rispondi(risposta);
    for (int i = 0; i < 3; ++i) { // not the acknowledgement: a failed attempt, three times
        b.invia(kA);
        b.invia("\x01");
    }
    QVERIFY(b.tuttoChiuso());
    QCOMPARE(b.domande.messaggi.size(), 1);
    QCOMPARE(b.domande.messaggi.last().pulsanti, editor::Pulsanti::RiprovaAnnulla);
    QVERIFY(b.ultimoMessaggio().startsWith(kErrorePeriferica + '\n'));
    QCOMPARE(b.motore.riprovaChiesta(), risposta == editor::Risposta::Riprova);
    b.motore.Programma();
    QVERIFY(!b.motore.riprovaChiesta());
    QCOMPARE(b.motore.ultimoBloccoScritto(), 0);
}

void TestMotoreTrasferimento::altroLettoreEConcorrenti() {
    // Another program reading the port: said as such, never as a missing unit.
    Banco b;
    b.porta.setDispositivo(QStringLiteral("/dev/ttyUSB0"));
    b.avvia(Operazione::Lettura);
    b.porta.guasta(comunicazione::Guasto::AltroLettore);
    QCOMPARE(b.domande.messaggi.size(), 1);
    QCOMPARE(b.ultimoMessaggio(),
             QStringLiteral("Errore di comunicazione. Un altro programma sta leggendo la porta di "
                            "comunicazione /dev/ttyUSB0 (per esempio ModemManager, brltty o un "
                            "terminale) e ne prende i dati. Chiudere l'altro programma e, quindi, "
                            "ritentare."));
    QVERIFY(b.tuttoChiuso());

    // A service known to take ports that may hold it unseen adds its line to the no-unit
    // message; a process seen holding the port turns silence into the other-reader message.
    const QString kRigaModemManager =
        QStringLiteral("\nÈ in esecuzione ModemManager, che può occupare la porta seriale: "
                       "fermarlo con «sudo systemctl stop ModemManager» prima di ritentare.");
    Banco c;
    // No process is found here, only a service in the second list, so the message stays the
    // no-unit one with a line added.
    c.motore.setCercaDetentori([](const QString&) {
        return comunicazione::Detentori{{}, {QStringLiteral("ModemManager")}};
    });
    c.motore.Programma();
    QVERIFY(c.timer1.scatta());
    QCOMPARE(c.ultimoMessaggio(), kNessunaPeriferica + kRigaModemManager);

    Banco d;
    QString cercato;
    d.porta.setDispositivo(QStringLiteral("ttyUSB0"));
#ifdef Q_OS_WIN
    const QString percorso = QStringLiteral("ttyUSB0"); // Windows names a port as it is given
#else
    const QString percorso = QStringLiteral("/dev/ttyUSB0"); // the bare name is under /dev
#endif
    // Keeps the name the engine searched for, to be compared with percorso: the search has to use
    // the full path even where the port was given a bare name.
    d.motore.setCercaDetentori([&cercato](const QString& dispositivo) {
        cercato = dispositivo;
        return comunicazione::Detentori{
            {{812, QStringLiteral("minicom")}, {44, QStringLiteral("ModemManager")}}, {}};
    });
    d.avvia(Operazione::Programmazione);
    QVERIFY(d.timer1.scatta());
    QCOMPARE(cercato, percorso);
    QVERIFY2(d.ultimoMessaggio().startsWith(
                 QStringLiteral("Errore di comunicazione. Un altro programma sta leggendo")),
             qPrintable(d.ultimoMessaggio()));
    // Holders are listed in the order the search returned them. ModemManager is among the
    // processes here, not in the second list, and its advice line follows all the same.
    QVERIFY(d.ultimoMessaggio().endsWith(
        QStringLiteral("\nLa porta ") + percorso +
        QStringLiteral(" è aperta anche da: minicom (processo 812), ModemManager (processo 44).") +
        kRigaModemManager));
}

void TestMotoreTrasferimento::detentoriSparitiONascosti() {
    // A holder that ends as soon as the run sets the port up is named as seen at the open.
    Banco b;
    b.porta.setDispositivo(QStringLiteral("/dev/ttyUSB0"));
    int ricerche = 0;
    b.motore.setCercaDetentori([&ricerche](const QString&) {
        return ++ricerche == 1 ? comunicazione::Detentori{{{900, QStringLiteral("cat")}}, {}}
                               : comunicazione::Detentori{};
    });
    b.motore.Programma();
    QVERIFY(b.timer1.scatta());
    QVERIFY(ricerche >= 2);
    QVERIFY2(b.ultimoMessaggio().endsWith(
                 QStringLiteral("\nLa porta /dev/ttyUSB0 è aperta anche da: cat (processo 900).")),
             qPrintable(b.ultimoMessaggio()));

    // One whose files cannot be looked at is another user's program.
    Banco c;
    c.porta.setDispositivo(QStringLiteral("/dev/ttyUSB0"));
    c.motore.setCercaDetentori([](const QString&) {
        return comunicazione::Detentori{{}, {QStringLiteral("systemd")}};
    });
    c.avvia(Operazione::Lettura);
    c.porta.guasta(comunicazione::Guasto::AltroLettore);
    QVERIFY2(c.ultimoMessaggio().endsWith(QStringLiteral(
                 "\nLa porta /dev/ttyUSB0 è aperta anche da un programma di un altro utente.")),
             qPrintable(c.ultimoMessaggio()));
}

void TestMotoreTrasferimento::nienteAgisceDuranteLaChiusura() {
    Banco b;
    b.avvia(Operazione::Lettura);
    b.blocchiFinoA(image::kNumeroBlocchi);
    const qsizetype scritti = b.porta.scritti.size();
    // Called while the bar climbs from 82 to 100, that is in the middle of handling the closing
    // "A". Bytes, both timers and a port failure arriving at that point must not send, report or
    // close anything.
    b.statoFrm.allaRidisegna = [&] {
        b.invia(kA);
        b.timer2.scatta();
        b.timer1.scatta();
        b.porta.guasta();
    };
    b.invia(kA + kA); // the "A" behind the closing one finds the run complete
    QCOMPARE(b.porta.scritti.size(), scritti);
    QCOMPARE(b.motore.statoComunicazione(), Stato::Completato);
    QVERIFY(b.statoFrm.aperto);
    QCOMPARE(b.ripristini.size(), 1);
    QVERIFY(b.domande.messaggi.isEmpty());
    b.statoFrm.allaRidisegna = nullptr;
    b.invia(kA); // the port is closed, but even a stray read changes nothing now
    b.timer2.scatta();
    QCOMPARE(b.motore.statoComunicazione(), Stato::Completato);
    // The expiries during the redraws had no effect and did not use up the closing time: this one
    // closes the window.
    QVERIFY(b.timer1.scatta());
    QVERIFY(b.tuttoChiuso());
}

void TestMotoreTrasferimento::nienteAgisceDuranteIlMessaggio() {
    Banco b;
    b.motore.Programma();
    // While the message box is open the window's buttons and the line still deliver events.
    b.domande.durante = [&] {
        // The run must already count as over when the message opens. Otherwise the failure or the
        // expiry below would ask again from inside the first message, and the window would be
        // closed twice.
        b.motore.Annulla();
        b.invia(kA);
        b.porta.guasta();
        b.timer1.scatta();
    };
    QVERIFY(b.timer1.scatta());
    QCOMPARE(b.domande.messaggi.size(), 1);
    QCOMPARE(b.statoFrm.chiusure, 1);
    QVERIFY(b.tuttoChiuso());
    QVERIFY(b.porta.scritti.isEmpty());
}

// Engine and test compete for one line. While the test holds it tipoOperazione() reports Test and
// Programma() does nothing; while a run holds it the test is refused. Only the current holder can
// give it back.
void TestMotoreTrasferimento::lineaDelTest() {
    Banco b;
    TestRicevitore ricevitore;
    TestRicevitore altro;
    QVERIFY(b.linea.prendi(ricevitore, Operazione::Test, {}));
    QVERIFY(!b.linea.prendi(altro, Operazione::Test, {})); // one holder at a time
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Test);
    b.motore.Programma(); // the test holds the line: no run starts meanwhile
    QVERIFY(!b.statoFrm.aperto);
    b.porta.apri();
    b.invia("I\x03\x01\x00\x00");
    b.invia("AA");
    // The test's reads reach it whole: how it splits them is its own business.
    QCOMPARE(ricevitore.ricevuti, (QList<QByteArray>{"I\x03\x01\x00\x00", "AA"}));
    QVERIFY(b.porta.scritti.isEmpty());
    // The failure goes to the holder: the port is closed and the engine adds no message of its
    // own.
    b.porta.guasta();
    QCOMPARE(ricevitore.guasti, 1);
    QVERIFY(!b.porta.isOpen());
    QVERIFY(b.domande.messaggi.isEmpty());

    b.linea.lascia(altro); // not the holder: nothing changes
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Test);
    b.linea.lascia(ricevitore);
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Nessuna);
    b.motore.Leggi();
    QCOMPARE(b.motore.tipoOperazione(), Operazione::Lettura);
    QVERIFY(!b.linea.prendi(ricevitore, Operazione::Test, {})); // nor can the test take over a run
}

// The seed is fixed, so each execution draws the same events and a failure can be repeated. Runs
// alternate between programming and reading and stop early when the engine ends them.
void TestMotoreTrasferimento::byteQualsiasiNonRompono() {
    // Whatever the line brings, in whatever chunks, the engine ends in a sound state.
    QRandomGenerator caso(59347);
    // Bytes the engine reacts to, so that random chunks often reach its half-finished states
    // instead of being dropped at the head. The length 8 is needed because one of them is zero.
    const QByteArray utili = QByteArray("ASL\xE4\x03\x00\x02\x17", 8);
    for (int corsa = 0; corsa < 400; ++corsa) {
        Banco b;
        b.avvia(corsa % 2 ? Operazione::Lettura : Operazione::Programmazione);
        for (int evento = 0; evento < 200 && b.motore.inCorso(); ++evento) {
            // Of the ten values, 0 fires Timer2 and 5 to 9 send random bytes. A 1 fires Timer1
            // only once in twenty, since that ends the run; otherwise it falls through to the
            // branch it shares with 2 to 4, which sends a plausible answer.
            const quint32 scelta = caso.bounded(10);
            if (scelta == 0) {
                b.timer2.scatta();
            } else if (scelta == 1 && caso.bounded(20) == 0) {
                b.timer1.scatta();
            } else if (scelta < 5) {
                QByteArray lettura = kA;
                // The leading "A" makes a ready engine send the block after the current one, so
                // that is the one to answer. The limit of 27 keeps the index inside the image once
                // the blocks are finished.
                if (b.motore.bloccoCorrente() >= 0 && b.motore.bloccoCorrente() < 27)
                    lettura += b.risposta(b.motore.bloccoCorrente() + 1);
                if (caso.bounded(2)) // answers and "A" in one read, or one by one
                    lettura += kA;
                b.invia(lettura);
            } else {
                QByteArray pezzo;
                const int lunghezza = int(caso.bounded(1, 100));
                // Two bytes in three come from utili and the rest from all 256 values. bounded()
                // excludes its upper limit, so a chunk has 1 to 99 bytes.
                for (int i = 0; i < lunghezza; ++i)
                    pezzo.append(caso.bounded(3) ? utili[caso.bounded(int(utili.size()))]
                                                 : char(caso.bounded(256)));
                b.invia(pezzo);
            }
            // 0 stands before the first block and 28 is one past the last.
            QVERIFY(b.motore.bloccoCorrente() >= 0 && b.motore.bloccoCorrente() <= 28);
            // The third failure ends the run; a run under way has had two at most.
            QVERIFY(b.motore.contatoreErrori() >= 0 && b.motore.contatoreErrori() <= 3);
            QVERIFY(b.motore.contatoreErrori() < 3 || !b.motore.inCorso());
            QVERIFY(b.statoFrm.percento <= 100);
        }
        // Brings to an end whatever the events left open, be it a run still waiting or a window in
        // its closing time. The results are not checked, because a run already over has no timer
        // left to fire.
        b.timer1.scatta();
        b.timer1.scatta();
        QVERIFY(b.tuttoChiuso());
        QVERIFY(b.domande.messaggi.size() <= 1);
    }
}

QTEST_GUILESS_MAIN(TestMotoreTrasferimento)
#include "test_motore_trasferimento.moc"
