/*
 * Drives a simulated serial unit by plain calls: line bytes go in through ricevi, waiting ticks
 * through attesa and input changes through ingresso. Each call returns a Reazione, which holds the
 * writes to send, with their delays, and the events to report; the cases compare these with frames
 * built by the helpers. Faults and timing are set in an Opzioni before the unit is constructed.
 * Memory, half-received frames, fault counters and output states live on in the unit between
 * calls, so the order of calls within a case matters and each case builds its own unit.
 */
#include "FrameDiProva.h"
#include "Periferica.h"

#include <QTest>

using namespace simulatore;
using namespace prova;

namespace {

// Builds an output command: 'T', length 4, 'U', output, state and the check byte. The length
// counts the bytes after itself, check included. Output 3 with state 1 gives 54 04 55 03 01 53,
// where 53 is the XOR of 04 55 03 01; the leading letter stays out of the check.
QByteArray comando(int uscita, int stato) {
    return conCheck(QByteArray("TU").insert(1, char(4)).append(char(uscita)).append(char(stato)));
}

// Joins the bytes of several writes, so a case can check the content sent without fixing delays or
// write boundaries.
QByteArray concatena(const QList<Invio>& invii) {
    QByteArray tutto;
    for (const Invio& i : invii)
        tutto.append(i.dati);
    return tutto;
}

const QByteArray kA("A");
const QByteArray kConferma(1, char(228));

// The short pause gives the cases a known delay, 30 ms, to expect before the next "A"; the other
// options keep their defaults.
Opzioni rapide() {
    Opzioni o;
    o.pausaMs = 30;
    return o;
}

bool haEvento(const Reazione& r, Evento::Tipo tipo) {
    for (const Evento& e : r.eventi)
        if (e.tipo == tipo)
            return true;
    return false;
}

} // namespace

class TestPeriferica : public QObject {
    Q_OBJECT
private slots:
    void scritturaMemorizzataEConfermata() {
        Periferica p(rapide());
        QByteArray dati;
        // Gives 0, 13, ... 247: twenty different values, none equal to the 255 of untouched
        // memory.
        for (int i = 0; i < 20; ++i)
            dati.append(char(i * 13));
        const Reazione r = p.ricevi(frame('S', 256, dati));

        QCOMPARE(p.memoria().mid(256, 20), dati);
        // The cells on both sides of 256..275 must keep their initial 255, which catches a write
        // that is shifted or one byte too long.
        QCOMPARE(p.memoria().at(255), char(255));
        QCOMPARE(p.memoria().at(276), char(255));
        QCOMPARE(r.eventi.size(), 1);
        QCOMPARE(r.eventi.first().blocco, 4);
        // The acknowledgement alone in its write, the next "A" only after the pause.
        const QList<Invio> attesi{{0, kConferma, Invio::Azione::Scrivi, 4}, {30, kA}};
        QCOMPARE(r.invii, attesi);
    }

    void scritturaDelBlocco27ComeSullaLinea() {
        // 53 17 07 D0, twenty FF, C0: the write frame of block 27 with fill bytes.
        QByteArray linea = QByteArray::fromHex("531707d0") + QByteArray(20, char(255));
        linea.append(char(0xC0));
        Periferica p;
        // The frame carries 255, the value fresh memory already holds, so memory is zeroed first;
        // otherwise a lost write would pass the comparison.
        QByteArray memoria(Periferica::kDimensioneMemoria, 0);
        QVERIFY(p.setMemoria(memoria));
        const Reazione r = p.ricevi(linea);
        QCOMPARE(p.memoria().mid(2000), QByteArray(20, char(255)));
        QCOMPARE(r.invii.first().dati, kConferma);
    }

    void letturaRispostaConIDatiDellaMemoria() {
        Periferica p(rapide());
        QByteArray memoria(Periferica::kDimensioneMemoria, char(255));
        for (int i = 0; i < 80; ++i)
            memoria[i] = char(i + 100);
        QVERIFY(p.setMemoria(memoria));
        // 76 83 0 0, eighty bytes 0, 83: the first request of a reading run.
        QByteArray richiesta = QByteArray::fromHex("4c530000") + QByteArray(80, 0);
        // The check byte equals the length byte, 83 = 80 data + 2 address + 1 check, because the
        // zero address and data change nothing in the XOR.
        richiesta.append(char(83));
        const Reazione r = p.ricevi(richiesta);

        QCOMPARE(r.invii.size(), 2);
        QCOMPARE(r.invii.at(0),
                 (Invio{0, frame('S', 0, memoria.left(80)), Invio::Azione::Scrivi, 1}));
        QCOMPARE(r.invii.at(1), (Invio{30, kA}));
        QCOMPARE(p.memoria(), memoria); // a read stores nothing
        QVERIFY(r.eventi.isEmpty());
    }

    void letturaDiUnBloccoFuoriTabella() {
        // The unit answers by address and length, whatever the block table says.
        Periferica p;
        const Reazione r = p.ricevi(frame('L', 130, QByteArray(5, 0)));
        // Five bytes at 130 match no block of the table: the answer is complete, but its
        // bloccoRisposto is 0.
        QCOMPARE(r.invii.first(),
                 (Invio{0, frame('S', 130, QByteArray(5, char(255))), Invio::Azione::Scrivi, 0}));
    }

    void frameScartati_data() {
        QTest::addColumn<QByteArray>("linea");
        QByteArray s = scrittura(3, 7);
        // Index 10 is a data byte, as the header takes four: letter, length and two address bytes.
        // The check byte is left as it was and no longer matches.
        s[10] = char(s.at(10) ^ 0x10);
        QByteArray l = lettura(3);
        l.back() = char(l.back() ^ 1);
        QByteArray t = comando(3, 1);
        // The output changes from 3 to 4 after the check was computed. Since 4 is within 1..8, the
        // check is the one thing that can reject this frame.
        t[3] = char(4);
        QTest::newRow("scrittura, check errato") << s;
        QTest::newRow("lettura, check errato") << l;
        QTest::newRow("uscita, check errato") << t;
        // The explicit size keeps the NUL, at which a plain literal would end. A length of 0
        // leaves no room even for the check byte.
        QTest::newRow("lunghezza 0") << QByteArray("S\0", 2);
        // Length 2 covers one byte and the check, one byte short of a full address; the check
        // itself is right.
        QTest::newRow("lunghezza 2, senza indirizzo") << conCheck(QByteArray("S\x02\x07"));
        // The start address is inside memory, but 2010 + 20 = 2030 runs past its 2020 bytes. The
        // read in the next row misses by one: 2019 + 2 = 2021.
        QTest::newRow("oltre la memoria") << frame('S', 2010, QByteArray(20, 1));
        QTest::newRow("lettura oltre la memoria") << frame('L', 2019, QByteArray(2, 0));
        QTest::newRow("uscita 0") << comando(0, 1);
        QTest::newRow("uscita 9") << comando(9, 1);
        QTest::newRow("stato 2") << comando(2, 2);
        // The length of 5 agrees with the bytes sent and the check is right, so the row tests that
        // a 'T' frame is accepted with length 4 alone.
        QTest::newRow("uscita di lunghezza sbagliata")
            << conCheck(QByteArray("T\x05U\x01\x01\x00", 6));
    }
    void frameScartati() {
        QFETCH(QByteArray, linea);
        Periferica p;
        const QByteArray prima = p.memoria();
        const Reazione r = p.ricevi(linea);
        // A rejected frame brings neither an answer nor an "A": the sender sees just silence, and
        // the Scartato event is the only trace.
        QVERIFY(r.invii.isEmpty());
        QCOMPARE(r.eventi.size(), 1);
        QCOMPARE(r.eventi.first().tipo, Evento::Tipo::Scartato);
        QCOMPARE(p.memoria(), prima);
        QVERIFY(p.comandiUscita().isEmpty());
        // The unit is not thrown off: the next intact frame is answered.
        QCOMPARE(p.ricevi(scrittura(1, 9)).invii.first().dati, kConferma);
    }

    void frameAPezzi() {
        const QByteArray linea = scrittura(2, 5);
        // The 27-byte frame is cut at every point from 1 to 26, with a fresh unit each time so
        // that no leftover bytes carry over.
        for (qsizetype taglio = 1; taglio < linea.size(); ++taglio) {
            Periferica p;
            QVERIFY2(p.ricevi(linea.left(taglio)).invii.isEmpty(),
                     qPrintable(QString::number(taglio)));
            const Reazione r = p.ricevi(linea.mid(taglio));
            QCOMPARE(r.invii.first().dati, kConferma);
            QCOMPARE(p.memoria().mid(84, 22), QByteArray(22, 5));
        }
        // Byte by byte, with line noise in front and two frames in one go.
        Periferica p;
        // Four writes are due: acknowledgement and "A" for block 5, then data frame and "A" for
        // block 6. The two noise bytes must neither be answered nor spoil the frame behind them.
        int risposte = 0;
        const QByteArray tutto = QByteArray("\x00\xff", 2) + scrittura(5, 1) + lettura(6);
        for (char c : tutto)
            risposte += int(p.ricevi(QByteArray(1, c)).invii.size());
        QCOMPARE(risposte, 4);
        // The read of block 5 returns the ones stored during the byte-by-byte run above, so this
        // call depends on that loop.
        QCOMPARE(concatena(p.ricevi(scrittura(7, 2) + lettura(5)).invii),
                 kConferma + kA + frame('S', 276, QByteArray(20, 1)) + kA);
    }

    void attesaRipeteASalvoFrameInArrivo() {
        Periferica p;
        QCOMPARE(concatena(p.attesa().invii), kA);
        QCOMPARE(concatena(p.attesa().invii), kA);
        // Half a frame holds the "A" back for one interval; if no more comes, it is dropped.
        const QByteArray linea = scrittura(4, 3);
        p.ricevi(linea.left(10));
        QVERIFY(p.attesa().invii.isEmpty());
        QCOMPARE(concatena(p.attesa().invii), kA);
        // The first ten bytes are gone by now, so the other 15 do not complete the frame and block
        // 4 keeps its initial 255.
        QVERIFY(p.ricevi(linea.mid(10)).invii.isEmpty());
        QCOMPARE(p.memoria().mid(256, 20), QByteArray(20, char(255)));
    }

    void mutaNonDiceNulla() {
        Opzioni o;
        o.muta = true;
        Periferica p(o);
        QVERIFY(p.attesa().invii.isEmpty());
        QVERIFY(p.ricevi(scrittura(1, 0)).invii.isEmpty());
        QVERIFY(p.ricevi(lettura(1)).invii.isEmpty());
        QVERIFY(p.ingresso(1, 1).invii.isEmpty());
        // Muteness goes further than a lost answer: the zeros sent for block 1 are not even
        // stored.
        QCOMPARE(p.memoria(), QByteArray(Periferica::kDimensioneMemoria, char(255)));
    }

    void rispostaMancante_data() {
        QTest::addColumn<bool>("scrivendo");
        QTest::newRow("conferma") << true;
        QTest::newRow("frame dati") << false;
    }
    void rispostaMancante() {
        QFETCH(bool, scrivendo);
        Opzioni o;
        // The pair is block and number of times: block 5 goes unanswered twice and is answered
        // from the third request on, while blocks 4 and 6 are not affected.
        o.rispostaMancante = {5, 2};
        Periferica p(o);
        const auto invia = [&](int blocco) {
            return p.ricevi(scrivendo ? scrittura(blocco, char(blocco)) : lettura(blocco));
        };
        QVERIFY(!invia(4).invii.isEmpty());
        QVERIFY(invia(5).invii.isEmpty());
        QVERIFY(invia(5).invii.isEmpty());
        QVERIFY(!invia(5).invii.isEmpty());
        QVERIFY(!invia(5).invii.isEmpty());
        QVERIFY(!invia(6).invii.isEmpty());
        if (scrivendo) // the frame got through; only its acknowledgement was lost
            QCOMPARE(p.memoria().mid(276, 20), QByteArray(20, 5));
    }

    void checkErratoPerUnBlocco() {
        Opzioni o;
        o.checkErrato = {3, 2};
        Periferica p(o);
        // Drops the last byte, computes the check again and compares. It needs the bare frame, so
        // it relies on the default options, which send the "A" in a write of its own.
        const auto intatto = [](const QByteArray& f) { return conCheck(f.chopped(1)) == f; };
        QVERIFY(!intatto(p.ricevi(lettura(3)).invii.first().dati));
        QVERIFY(intatto(p.ricevi(lettura(2)).invii.first().dati));
        // The read of block 2 in between did not use up a fault, so this is the second of the two
        // set for block 3.
        QVERIFY(!intatto(p.ricevi(lettura(3)).invii.first().dati));
        QVERIFY(intatto(p.ricevi(lettura(3)).invii.first().dati));
        QCOMPARE(p.ricevi(scrittura(3, 1)).invii.first().dati, kConferma);
    }

    void byteInPiuNellaStessaScrittura() {
        Opzioni o;
        // Writes and reads share the count: the acknowledgement takes the first extra zero byte,
        // the data frame the second, and the third answer is clean again.
        o.byteInPiu = {2, 2};
        Periferica p(o);
        QCOMPARE(p.ricevi(scrittura(2, 0)).invii.first().dati, kConferma + QByteArray(1, 0));
        const QByteArray dati = p.ricevi(lettura(2)).invii.first().dati;
        QCOMPARE(dati, frame('S', 84, QByteArray(22, 0)) + QByteArray(1, 0));
        QCOMPARE(p.ricevi(lettura(2)).invii.first().dati, frame('S', 84, QByteArray(22, 0)));
    }

    // A cell that keeps another value than the one written: acknowledged, stored wrong, read
    // back wrong; the rest of the block and the other blocks are sound.
    void byteMemorizzatoErrato() {
        Opzioni o;
        // The pair is block and position, counted from 0: 19 is the last of the 20 bytes of block
        // 4, at address 275. The cell keeps the complement of what was written, 0xCA for 0x35.
        o.memorizzaErrato = {4, 19};
        Periferica p(o);
        QCOMPARE(p.ricevi(scrittura(4, 0x35)).invii.first().dati, kConferma);
        QByteArray atteso(20, 0x35);
        atteso[19] = char(~0x35);
        QCOMPARE(p.memoria().mid(256, 20), atteso);
        // The check is computed over the wrong value, so the frame itself is valid and the fault
        // shows only when the data is compared with what was written.
        QCOMPARE(p.ricevi(lettura(4)).invii.first().dati, frame('S', 256, atteso));
        p.ricevi(scrittura(5, 0x35));
        QCOMPARE(p.memoria().mid(276, 20), QByteArray(20, 0x35));
    }

    void frameDatiAPezzi() {
        Opzioni o;
        o.pezzi = 3;
        o.intervalloPezziMs = 7;
        o.pausaMs = 40;
        Periferica p(o);
        const Reazione r = p.ricevi(lettura(1)); // 85 bytes in pieces of 29, 29 and 27
        QCOMPARE(r.invii.size(), 4);
        QCOMPARE(r.invii.at(0).ritardoMs, 0);
        QCOMPARE(r.invii.at(1).ritardoMs, 7);
        QCOMPARE(r.invii.at(2).ritardoMs, 7);
        // A piece before the last carries -1 and the last one the block number, so the block
        // counts as answered only when the whole frame is out.
        QCOMPARE(r.invii.at(0).bloccoRisposto, -1);
        QCOMPARE(r.invii.at(2).bloccoRisposto, 1);
        // The piece size is 85 / 3 rounded up, 29, which leaves 85 - 58 = 27 for the last.
        QCOMPARE(r.invii.at(2).dati.size(), 27);
        QCOMPARE(concatena(r.invii.mid(0, 3)), frame('S', 0, QByteArray(80, char(255))));
        QCOMPARE(r.invii.at(3), (Invio{40, kA}));
        // The single acknowledgement byte has nothing to split.
        QCOMPARE(p.ricevi(scrittura(1, 0)).invii.size(), 2);
    }

    void scollegaDopoUnBlocco() {
        Opzioni o;
        o.scollegaDopoBlocco = 2;
        Periferica p(o);
        QCOMPARE(p.ricevi(scrittura(1, 0)).invii.last().dati, kA);
        const Reazione r = p.ricevi(scrittura(2, 0));
        QCOMPARE(r.invii.size(), 2);
        QCOMPARE(r.invii.first().dati, kConferma);
        // The disconnection takes the place of the "A" and waits the same pause, so the
        // acknowledgement of block 2 still goes out first.
        QCOMPARE(r.invii.last().azione, Invio::Azione::Scollega);
        QCOMPARE(r.invii.last().ritardoMs, o.pausaMs);
        // Once disconnected, the unit answers neither a tick nor a further write.
        QVERIFY(p.scollegata());
        QVERIFY(p.attesa().invii.isEmpty());
        QVERIFY(p.ricevi(scrittura(3, 0)).invii.isEmpty());
    }

    void velocitaDellaLinea() {
        Opzioni o;
        o.velocitaLinea = true;
        o.pausaMs = 50;
        Periferica p(o);
        const Reazione r = p.ricevi(lettura(12));
        // 85 bytes in, 85 bytes out at 9600 bit/s: about 88.5 ms each way, in small writes.
        int totale = 0;
        // Each delay counts from the write before it, so the sum is the time until the frame is
        // complete. The last write is the "A" and is left out.
        for (const Invio& i : r.invii.mid(0, r.invii.size() - 1)) {
            QVERIFY(i.dati.size() <= 8);
            totale += i.ritardoMs;
        }
        // At ten bits a byte, 85 bytes take 85 * 10 / 9600 s = 88.5 ms. Request and answer
        // together make 177 ms, with 1 ms either way for rounding.
        QVERIFY2(totale >= 176 && totale <= 178, qPrintable(QString::number(totale)));
        QCOMPARE(concatena(r.invii.mid(0, r.invii.size() - 1)),
                 frame('S', 600, QByteArray(80, char(255))));
        // The 50 ms pause plus about 1 ms that the "A" itself takes on the line.
        QCOMPARE(r.invii.last(), (Invio{51, kA}));
    }

    void comandiUscitaRegistrati() {
        Periferica p;
        // 54 04 55 03 01 53 and 54 04 55 03 00 52: output 3 on, then off.
        QVERIFY(p.ricevi(QByteArray::fromHex("540455030153")).invii.isEmpty());
        // Outputs are numbered from 1 and their states indexed from 0, so output 3 is at index 2.
        QCOMPARE(p.statoUscite()[2], 1);
        const Reazione r = p.ricevi(QByteArray::fromHex("540455030052") + comando(8, 1));
        QVERIFY(haEvento(r, Evento::Tipo::Uscita));
        QCOMPARE(p.statoUscite()[2], 0);
        QCOMPARE(p.statoUscite()[7], 1);
        const QList<ComandoUscita> attesi{{3, 1}, {3, 0}, {8, 1}};
        // The list of commands grows across calls, while r holds just the events of the second
        // call.
        QCOMPARE(p.comandiUscita(), attesi);
        QCOMPARE(r.eventi.last().comando, (ComandoUscita{8, 1}));
    }

    void reportDiIngresso() {
        Opzioni o = rapide();
        Periferica p(o);
        const Reazione r = p.ingresso(3, 1);
        QCOMPARE(r.invii.size(), 2);
        const QByteArray report = r.invii.first().dati;
        // The five bytes are 'I', input, state, a zero and the check byte.
        QCOMPARE(report.size(), 5);
        QCOMPARE(report.left(3), QByteArray("I\x03\x01"));
        QCOMPARE(r.invii.last(), (Invio{30, kA}));
        QCOMPARE(p.statoIngressi()[2], 1);
        // The size must be given because the state byte 0 would end the literal.
        QCOMPARE(p.ingresso(3, 0).invii.first().dati.left(3), QByteArray("I\x03\x00", 3));
        QCOMPARE(p.statoIngressi()[2], 0);
        // Numbers the PC must reject still go out, for the PC's sake; non-bytes do not.
        QCOMPARE(p.ingresso(9, 1).invii.first().dati.at(1), char(9));
        // Neither 256 nor -1 fits in one byte of the report, so nothing is sent, not even the "A".
        QVERIFY(p.ingresso(256, 1).invii.isEmpty());
        QVERIFY(p.ingresso(1, -1).invii.isEmpty());

        o.pezzi = 5;
        Periferica aPezzi(o);
        const Reazione r5 = aPezzi.ingresso(2, 1);
        // Five pieces of one byte each, then the "A".
        QCOMPARE(r5.invii.size(), 6);
        QCOMPARE(concatena(r5.invii.mid(0, 5)).left(3), QByteArray("I\x02\x01"));
    }

    void comeUnAdattatore_data() {
        // The writes that follow a write frame of block 1 ('S'), a read request of block 1
        // ('L'), an input report ('I') or a waiting tick ('W').
        QTest::addColumn<bool>("conPronto");
        QTest::addColumn<int>("raffica");
        QTest::addColumn<char>("evento");
        QTest::addColumn<QList<Invio>>("invii");
        const QByteArray dati = frame('S', 0, QByteArray(80, char(255)));
        const QByteArray report = conCheck(QByteArray("I\x03\x01\x00", 4));
        const QByteArray a4(4, 'A');
        using A = Invio::Azione;
        // With conPronto the "A" travels in the same write as the answer, so no second write
        // follows and the 30 ms pause disappears. raffica sets how many "A" bytes are sent
        // together.
        QTest::newRow("conferma con A")
            << true << 1 << 'S' << QList<Invio>{{0, kConferma + kA, A::Scrivi, 1}};
        QTest::newRow("frame dati con A")
            << true << 1 << 'L' << QList<Invio>{{0, dati + kA, A::Scrivi, 1}};
        QTest::newRow("ingresso con A") << true << 1 << 'I' << QList<Invio>{{0, report + kA}};
        QTest::newRow("raffica di A in attesa") << false << 4 << 'W' << QList<Invio>{{0, a4}};
        QTest::newRow("raffica dopo la conferma")
            << false << 4 << 'S' << QList<Invio>{{0, kConferma, A::Scrivi, 1}, {30, a4}};
        QTest::newRow("raffica con la conferma")
            << true << 4 << 'S' << QList<Invio>{{0, kConferma + a4, A::Scrivi, 1}};
    }
    void comeUnAdattatore() {
        QFETCH(bool, conPronto);
        QFETCH(int, raffica);
        QFETCH(char, evento);
        QFETCH(QList<Invio>, invii);
        Opzioni o = rapide();
        o.rispostaConPronto = conPronto;
        o.raffica = raffica;
        Periferica p(o);
        const Reazione r = evento == 'S'   ? p.ricevi(scrittura(1, char(255)))
                           : evento == 'L' ? p.ricevi(lettura(1))
                           : evento == 'I' ? p.ingresso(3, 1)
                                           : p.attesa();
        QCOMPARE(r.invii, invii);
    }

    void memoriaDiAltraDimensioneRifiutata() {
        Periferica p;
        // One byte short of 2020: the refusal must leave the old memory in place.
        QVERIFY(!p.setMemoria(QByteArray(2019, 0)));
        QCOMPARE(p.memoria(), QByteArray(Periferica::kDimensioneMemoria, char(255)));
    }
};

// No application object is created: delays are compared as numbers and never waited for, so no
// event loop is needed.
QTEST_APPLESS_MAIN(TestPeriferica)
#include "test_periferica.moc"
