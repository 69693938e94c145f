/*
 * Checks how a command line becomes the simulator's start settings, by passing whole lines of text
 * to leggiRigaComando and looking at the optional result, the message and the error flag it hands
 * back. An accepted line gives a result; a refused one gives none, sets the flag and explains
 * itself in the message. Help and version also give no result, but clear the flag and leave the
 * text to show in the message. Wherever a test checks the flag, it held the opposite value
 * beforehand, so a parser that left it untouched would fail.
 */
#include "RigaComando.h"

#include <QRegularExpression>
#include <QTest>

using namespace simulatore;

class TestRigaComando : public QObject {
    Q_OBJECT
private:
    // The program's name goes first, as in a real argument list. The line is cut at spaces with no
    // regard for quotes, so a value holding a space cannot be tested this way; an empty line
    // leaves the name alone.
    static std::optional<Avvio> leggi(const QString& riga, QString& messaggio, bool& errore) {
        QStringList argomenti{QStringLiteral("simulatore-periferica")};
        argomenti += riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return leggiRigaComando(argomenti, messaggio, errore);
    }

private slots:
    void predefinite() {
        QString messaggio;
        bool errore = true;
        const auto a = leggi({}, messaggio, errore);
        QVERIFY(a);
        QVERIFY(!errore);
        // Compared with a fresh Opzioni rather than a number, so the default can change without
        // touching this test.
        QCOMPARE(a->opzioni.pausaMs, Opzioni{}.pausaMs);
        QCOMPARE(a->opzioni.rispostaMancante.blocco, 0);
        QVERIFY(!a->opzioni.muta);
        QVERIFY(a->fileMemoria.isEmpty());
    }

    void opzioni() {
        QString messaggio;
        bool errore = true;
        // Both ways of giving a value are covered, after a space and after "=", as in
        // --check-errato=3:1.
        const auto a = leggi(
            QStringLiteral("--senza-risposta 5:2 --check-errato=3:1 "
                           "--byte-in-piu 27:4 --memorizza-errato 2:21 --pezzi 3 --scollega-dopo 4 "
                           "--velocita-linea --pausa 0 --intervallo 10 --muta "
                           "--memoria /tmp/m.bin --dimostrazione 500 --silenzioso "
                           "--risposta-con-a --latenza 16 --inonda 40 --eco --eco-alterata 3"),
            messaggio, errore);
        // Stops here with the parser's own message if the line is refused, before the empty
        // optional is dereferenced below.
        QVERIFY2(a, qPrintable(messaggio));
        const Opzioni& o = a->opzioni;
        QCOMPARE(o.rispostaMancante.blocco, 5);
        QCOMPARE(o.rispostaMancante.volte, 2);
        QCOMPARE(o.checkErrato.blocco, 3);
        QCOMPARE(o.checkErrato.volte, 1);
        // 27 is the last block accepted: errori_data() has 28 refused.
        QCOMPARE(o.byteInPiu.blocco, 27);
        QCOMPARE(o.byteInPiu.volte, 4);
        QCOMPARE(o.memorizzaErrato.blocco, 2);
        // Here the number after the colon is a position, not a count; 21 passes and 22 is refused.
        QCOMPARE(o.memorizzaErrato.posizione, 21);
        QCOMPARE(o.pezzi, 3);
        QCOMPARE(o.scollegaDopoBlocco, 4);
        QVERIFY(o.velocitaLinea);
        // Zero is a valid pause, unlike --latenza, --pezzi and --inonda, which refuse it.
        QCOMPARE(o.pausaMs, 0);
        QCOMPARE(o.intervalloProntoMs, 10);
        QVERIFY(o.muta);
        QCOMPARE(a->fileMemoria, QStringLiteral("/tmp/m.bin"));
        QCOMPARE(a->dimostrazioneMs, 500);
        QVERIFY(a->silenzioso);
        QVERIFY(o.rispostaConPronto);
        QVERIFY(o.eco);
        QCOMPARE(o.ecoAlterataOgni, 3);
        QCOMPARE(o.latenzaMs, 16);
        QCOMPARE(o.raffica, 40);
    }

    // Each row is a whole line that must be refused; the numeric ones sit just outside the
    // accepted range.
    void errori_data() {
        QTest::addColumn<QString>("riga");
        QTest::newRow("blocco 28") << QStringLiteral("--senza-risposta 28:1");
        QTest::newRow("blocco 0") << QStringLiteral("--check-errato 0:1");
        QTest::newRow("senza volte") << QStringLiteral("--byte-in-piu 5");
        QTest::newRow("volte 0") << QStringLiteral("--byte-in-piu 5:0");
        QTest::newRow("byte oltre il blocco") << QStringLiteral("--memorizza-errato 2:22");
        QTest::newRow("pezzi 0") << QStringLiteral("--pezzi 0");
        QTest::newRow("pausa negativa") << QStringLiteral("--pausa -1");
        QTest::newRow("non un numero") << QStringLiteral("--intervallo tanto");
        QTest::newRow("opzione sconosciuta") << QStringLiteral("--boh");
        QTest::newRow("valore mancante") << QStringLiteral("--pausa");
        QTest::newRow("argomento in piu") << QStringLiteral("/dev/ttyS0");
        QTest::newRow("latenza 0") << QStringLiteral("--latenza 0");
        QTest::newRow("inonda 0") << QStringLiteral("--inonda 0");
    }
    void errori() {
        QFETCH(QString, riga);
        QString messaggio;
        bool errore = false;
        QVERIFY(!leggi(riga, messaggio, errore));
        QVERIFY(errore);
        QVERIFY(!messaggio.isEmpty());
    }

    // An unknown option is named as it was written; --version answers as other programs do.
    void sconosciutaEVersione() {
        QString messaggio;
        bool errore = false;
        // The valid --muta comes first, so the message must pick out the wrong argument, with its
        // "=1" still attached.
        QVERIFY(!leggi(QStringLiteral("--muta -x=1"), messaggio, errore));
        QVERIFY(errore);
        QCOMPARE(messaggio, QStringLiteral("Opzione sconosciuta: -x=1 (vedere --aiuto)."));
        // The flag is still true from the refusal above, so this also checks that --version clears
        // it.
        QVERIFY(!leggi(QStringLiteral("--version"), messaggio, errore));
        QVERIFY(!errore);
        QVERIFY2(messaggio.startsWith(QStringLiteral("simulatore-periferica versione ")),
                 qPrintable(messaggio));
    }

    void aiuto_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("--aiuto") << QStringLiteral("--aiuto");
        QTest::newRow("--help") << QStringLiteral("--help");
        QTest::newRow("-h") << QStringLiteral("-h");
    }

    void aiuto() {
        QFETCH(QString, nome);
        QString messaggio;
        bool errore = true;
        QVERIFY(!leggi(nome, messaggio, errore));
        QVERIFY(!errore);
        QVERIFY(messaggio.startsWith(QStringLiteral("Uso: simulatore-periferica")));
        QVERIFY(messaggio.contains(QStringLiteral("--senza-risposta BLOCCO:VOLTE")));
        QVERIFY(messaggio.contains(QStringLiteral("ingresso N S")));
        // Every description in one column, apart from its option.
        qsizetype colonna = -1;
        for (const QString& riga : messaggio.split(QLatin1Char('\n'))) {
            if (!riga.startsWith(QStringLiteral("  --")))
                continue;
            // The search starts after the two spaces of indentation and finds the gap that ends
            // the option. In "  --muta   Testo" the gap starts at 8 and the description at 11.
            const qsizetype spazio = riga.indexOf(QStringLiteral("  "), 2);
            QVERIFY2(spazio > 2, qPrintable(riga));
            const qsizetype inizio =
                riga.indexOf(QRegularExpression(QStringLiteral("\\S")), spazio);
            // The first option line sets the column, and each later one must match it.
            QVERIFY2(colonna < 0 || inizio == colonna, qPrintable(riga));
            colonna = inizio;
        }
    }
};

QTEST_APPLESS_MAIN(TestRigaComando)
#include "test_riga_comando.moc"
