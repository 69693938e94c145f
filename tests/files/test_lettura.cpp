/*
 * Writes parameter sets to programming-file bytes, reads them back, and checks both the outcome
 * and the set that results. partenza gives what the editor holds before the read, contenuto what
 * the current-layout file holds, and fileVecchio builds an older-layout file by hand, with
 * daFileVecchio as its expected result. The table in casiLimite_data changes a few bytes at known
 * offsets and pairs them with an expected outcome; casiLimite runs each row over partenza, so a
 * rejected file must leave that set as it was. The remaining tests cover round trips, signals
 * during the read, a restore that stops halfway, and random bytes.
 */
#include "DatiProgrammazione.h"
#include "Generatore.h"
#include "Lettura.h"
#include "Scrittura.h"

#include <QSignalSpy>
#include <QTest>

using namespace editor;
using files::Esito;

Q_DECLARE_METATYPE(editor::Valori)

namespace {

// What the editor holds before "Apri...", and what the file holds.
Valori partenza() {
    // The seed is fixed so the set is the same in each call and each run; contenuto uses another
    // seed, so values left over from before the read can be told from values that came in.
    QRandomGenerator caso(1);
    Valori v = valoriCasuali(caso);
    seleziona(v, Opzione::optFormatoKoraline);
    seleziona(v, Opzione::optNormale);
    seleziona(v, Opzione::optScOn);
    setSpunta(v, Spunta::chkScarsoCredito, 0, Spuntato);
    // The older file has no place for these two texts. daFileVecchio expects them empty, so
    // filling them here proves that the read clears them.
    setTesto(v, Testo::txtCentrale, 3, QStringLiteral("0612345"));
    setTesto(v, Testo::txtNumeroInterrogazione, 0, QStringLiteral("3351234567"));
    return v;
}

Valori contenuto() {
    QRandomGenerator caso(2);
    Valori v = valoriCasuali(caso);
    // The choices the table rows rely on are pinned after the random fill. Credit off and the
    // standard format are the opposite of what partenza selects, so a read that skipped them would
    // show.
    seleziona(v, Opzione::optScOff);
    seleziona(v, Opzione::optRispostaAbilitata);
    seleziona(v, Opzione::optFormatoStandard);
    seleziona(v, Opzione::optNormale);
    setTesto(v, Testo::txtAttesaChiamata, 0, QStringLiteral("25"));
    setTesto(v, Testo::txtSMS, 0, QStringLiteral("Allarme zona uno: intrusione rilevata"));
    // Ticks alternate by number and box, so a box read one place off gives a wrong value. Only
    // states 0 and 1 appear here; the grayed state has its own row.
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            setSpunta(v, Spunta(s), n, StatoSpunta((n + s) % 2));
    return v;
}

QByteArray fileDi(const Valori& v) {
    return files::recordDa(v);
}

// The file is taken by value, so the caller's bytes stay intact and one base file can serve many
// rows.
QByteArray conByte(QByteArray file, int posizione, QByteArrayView byte) {
    metti(file, posizione, byte);
    return file;
}

// An older file, written by hand at the older offsets.
QByteArray fileVecchio() {
    // The last field, six bytes at 1960, ends exactly at 1966. This layout has three 18-byte
    // txtCentrale slots from 585 to 639 where the current one has four, so the fields after them
    // lie 18 bytes lower: the code is at 639 here and at 657 in the current file.
    QByteArray f = riempito(1966);
    metti(f, 0, "File di programmazione KORALINE M v. 2.1");
    metti(f, 50, "Impianto Rossi");
    metti(f, 285, "Riga uno\r\nRiga due");
    metti(f, 585, "0611");
    // Third slot of the group: 585 + 2 * 18 = 621. The second slot stays as fill and must read
    // back empty.
    metti(f, 621, "0633");
    metti(f, 639, "1234");
    metti(f, 643, "3");
    metti(f, 644, "120");
    metti(f, 647, "24");
    metti(f, 650, "5");
    metti(f, 651, "0");
    metti(f, 652, "1A2");
    metti(f, 718, "FFF");
    metti(f, 721, "4");
    metti(f, 722, "6");
    metti(f, 723, "7");
    metti(f, 724, "8");
    metti(f, 725, "9");
    metti(f, 727, "1");
    metti(f, 728, "30");
    metti(f, 730, "0");
    metti(f, 731, "0");
    metti(f, 732, "1");
    metti(f, 733, "3");
    metti(f, 734, "4");
    metti(f, 735, "111");
    metti(f, 825, "222");
    metti(f, 861, "333");
    // One digit for each of three lists; with the 3 at 643 they give the expected {3, 2, 0, 1}.
    metti(f, 897, "201");
    // Eight entries of 32 bytes: 18 for the number, then 14 one-digit boxes. The last one ends at
    // 900 + 8 * 32 = 1156, where the message texts begin.
    for (int k = 0; k < 8; ++k) {
        metti(f, 900 + 32 * k, QByteArray::number(5550 + k));
        metti(f, 900 + 32 * k + 18, k == 6 ? "10000000000012" : "00000000000000");
    }
    metti(f, 1156, "Allarme");
    // Tenth and last 80-byte message, at 1876; it ends at 1956, where the next code starts.
    metti(f, 1156 + 80 * 9, "Ultimo");
    metti(f, 1956, "4321");
    metti(f, 1960, "654321");
    return f;
}

// The older file read over `prima`.
Valori daFileVecchio(const Valori& prima) {
    Valori v = prima;
    // Clearing comes first: a text the older file leaves as fill, or does not have, must come back
    // empty and not keep its previous value.
    for (QString& s : v.testi)
        s.clear();
    const std::pair<Testo, const char*> testi[] = {
        {Testo::txtNome, "Impianto Rossi"}, {Testo::txtNote, "Riga uno\r\nRiga due"},
        {Testo::txtCodice, "1234"},         {Testo::txtTestPeriodico, "120"},
        {Testo::txtTestGsm, "24"},          {Testo::txtTentativiDati, "5"},
        {Testo::txtNumeroChiamate, "4"},    {Testo::txtNumeroChiamateTest, "6"},
        {Testo::txtNumeroRipetizioni, "7"}, {Testo::txtNumeroSms, "8"},
        {Testo::txtNumeroSquilli, "9"},     {Testo::txtAttesaChiamata, "30"},
        {Testo::txtAssenzaLinea, "3"},      {Testo::txtAvariaCellulare, "4"},
        {Testo::txtCodicePC, "4321"},       {Testo::txtCodiceBlocco, "654321"}};
    for (const auto& [t, s] : testi)
        setTesto(v, t, 0, QString::fromLatin1(s));
    setTesto(v, Testo::txtCentrale, 0, QStringLiteral("0611"));
    setTesto(v, Testo::txtCentrale, 2, QStringLiteral("0633"));
    setTesto(v, Testo::txtAllarme, 0, QStringLiteral("1A2"));
    setTesto(v, Testo::txtRipristino, 10, QStringLiteral("FFF"));
    setTesto(v, Testo::txtInterrogazioneRemota, 0, QStringLiteral("111"));
    setTesto(v, Testo::txtNumeroRemoto, 2, QStringLiteral("222"));
    setTesto(v, Testo::txtNumeroSopravvivenza, 1, QStringLiteral("333"));
    setTesto(v, Testo::txtSMS, 0, QStringLiteral("Allarme"));
    setTesto(v, Testo::txtSMS, 9, QStringLiteral("Ultimo"));
    v.liste = {3, 2, 0, 1};
    for (int k = 0; k < 8; ++k) {
        setTesto(v, Testo::txtNumero, k, QString::number(5550 + k));
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            setSpunta(v, Spunta(s), k, NonSpuntato);
    }
    // Entry 6 holds 10000000000012: the first digit ticks chkF1, the thirteenth ticks chkSB, and
    // the final 2 leaves chkSL grayed.
    setSpunta(v, Spunta::chkF1, 6, Spuntato);
    setSpunta(v, Spunta::chkSB, 6, Spuntato);
    setSpunta(v, Spunta::chkSL, 6, Grigio);
    // No format option is selected here, so the one in `prima` is expected to survive. partenza
    // has optScOn, so the row also shows that reading an older file switches it off.
    for (Opzione o : {Opzione::optLenta, Opzione::optRispostaAbilitata, Opzione::optPulse,
                      Opzione::optDisabilitato, Opzione::optTestSuCellulareSi, Opzione::optBackup,
                      Opzione::optScOff})
        seleziona(v, o);
    return v;
}

void riga(const char* nome, const QByteArray& file, Esito esito, const Valori& attesi) {
    // The values must follow the order and the exact types of the columns added in
    // casiLimite_data.
    QTest::newRow(nome) << file << esito << attesi;
}

} // namespace

class TestLettura : public QObject {
    Q_OBJECT
private slots:
    // Saved and read back, every parameter returns; saved again, the same bytes.
    void andataERitorno() {
        // A fixed seed makes a failing set come back on the next run.
        QRandomGenerator caso(59347);
        for (int n = 0; n < 200; ++n) {
            const Valori v = valoriCasuali(caso);
            const QByteArray file = fileDi(v);
            DatiProgrammazione letti;
            QCOMPARE(files::leggiRecord(letti, file), Esito::Ok);
            QCOMPARE(letti.valori(), v);
            // Equal values alone would not show a byte written differently, so the bytes are
            // compared too; -1 means no difference was found.
            QCOMPARE(primaDifferenza(fileDi(letti.valori()), file), -1);
        }
    }

    void casiLimite_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Esito>("esito");
        QTest::addColumn<Valori>("attesi");
        const Valori prima = partenza();
        const Valori f = contenuto();
        const QByteArray file = fileDi(f);

        riga("formato vecchio", fileVecchio(), Esito::Ok, daFileVecchio(prima));
        // The header text is padded with spaces to its full 50 bytes. Although it says 3.0, the
        // file is expected to be read at the older offsets.
        riga("intestazione con spazi",
             conByte(fileVecchio(), 0,
                     QByteArrayLiteral("File di programmazione KORALINE M v. 3.0          ")),
             Esito::Ok, daFileVecchio(prima));
        // The header is matched with case: "Koraline" for "KORALINE" is enough to refuse the file.
        riga("intestazione vecchia in altro caso",
             conByte(fileVecchio(), 0, "File di programmazione Koraline M v. 2.1"),
             Esito::FormatoNonValido, prima);
        riga("intestazione attuale in altro caso",
             conByte(file, 0, "File di programmazione KORALINE m v. 3.0"), Esito::FormatoNonValido,
             prima);
        riga("intestazione estranea", conByte(file, 0, "File di configurazione"),
             Esito::FormatoNonValido, prima);
        riga("file vuoto", QByteArray(), Esito::FormatoNonValido, prima);
        riga("solo l'intestazione", file.left(50), Esito::FormatoNonValido, prima);
        // Bytes after the record's end are ignored, not refused.
        riga("byte oltre la fine", file + "\r\n" + QByteArray(3000, '7'), Esito::Ok, f);

        Valori credito = f;
        seleziona(credito, Opzione::optScOn);
        setSpunta(credito, Spunta::chkScarsoCredito, 0, Spuntato);
        // At 1984 a 2 means credit check on with the box ticked, and a fill byte gives the same
        // result. A 1 only switches the check on and leaves the box as it was.
        riga("credito 2", conByte(file, 1984, "2"), Esito::Ok, credito);
        riga("credito vuoto", conByte(file, 1984, "\x80"), Esito::Ok, credito);
        Valori acceso = f;
        seleziona(acceso, Opzione::optScOn);
        riga("credito 1", conByte(file, 1984, "1"), Esito::Ok, acceso);

        Valori risposta = f;
        seleziona(risposta, Opzione::optRispostaDisabilitata);
        // The record reads the flag before the text, so the file's text stays.
        setTesto(risposta, Testo::txtAttesaChiamata, 0, f.testo(Testo::txtAttesaChiamata));
        riga("risposta al primo squillo 0", conByte(file, 745, "0"), Esito::Ok, risposta);
        Valori lenta = f;
        seleziona(lenta, Opzione::optLenta);
        // A flag byte that is not a digit does not reject the file; it selects optLenta, as the 0
        // at the matching older offset does.
        riga("flag con altro", conByte(file, 669, "x"), Esito::Ok, lenta);

        Valori corto = f;
        // The first message starts at 1174, so a file cut at 1200 keeps 26 characters of it:
        // "Allarme zona uno: intrusio".
        setTesto(corto, Testo::txtSMS, 0, f.testo(Testo::txtSMS).left(1200 - 1174));
        for (int i = 1; i < 10; ++i)
            setTesto(corto, Testo::txtSMS, i, QString());
        for (Testo t : {Testo::txtCodicePC, Testo::txtCodiceBlocco, Testo::txtNumeroInterrogazione})
            setTesto(corto, t, 0, QString());
        // Flags beyond the cut are not taken from the previous set: they read as these options,
        // with the credit box ticked just as for an empty credit byte.
        for (Opzione o : {Opzione::optScOn, Opzione::optFormatoKoraline, Opzione::optBackup})
            seleziona(corto, o);
        setSpunta(corto, Spunta::chkScarsoCredito, 0, Spuntato);
        riga("finisce negli sms", file.left(1200), Esito::Ok, corto);
        // The cut at 930 falls inside the first number (918 to 935), so the boxes are missing, and
        // a missing box is not accepted as unticked. The cut at 1200 passes because the last box
        // is at 1173.
        riga("finisce prima dei numeri", file.left(930), Esito::FormatoNonValido, prima);

        // 1014 is the fourth number's entry (918 + 3 * 32); skipping its 18 text bytes and four
        // boxes reaches chkS1. Only 0, 1 and 2 are box states, so 7, a letter or a fill byte
        // rejects the whole file.
        riga("spunta 7", conByte(file, 1014 + 18 + 4, "7"), Esito::FormatoNonValido, prima);
        riga("spunta non cifra", conByte(file, 918 + 18, "s"), Esito::FormatoNonValido, prima);
        riga("spunta vuota", conByte(file, 1173, "\x80"), Esito::FormatoNonValido, prima);
        Valori grigio = f;
        setSpunta(grigio, Spunta::chkS1, 3, Grigio);
        riga("spunta grigia", conByte(file, 1014 + 18 + 4, "2"), Esito::Ok, grigio);

        // A digit beyond the end of a list rejects the file, while a character that is not a digit
        // is read as entry 0.
        riga("formato dati 9", conByte(file, 661, "9"), Esito::FormatoNonValido, prima);
        riga("segnalazione 3", conByte(file, 916, "3"), Esito::FormatoNonValido, prima);
        Valori nessuno = f;
        nessuno.liste[int(Lista::cmbFormatoDati)] = 0;
        riga("formato dati non cifra", conByte(file, 661, "-"), Esito::Ok, nessuno);

        // A text field's padding is its fill bytes only: spaces before them are text, and so
        // is a NUL, which no field kept as text takes; the unit's own texts keep theirs.
        const auto campo = [](QByteArrayView testo, int larghezza) {
            // The text must fit in `larghezza`: a longer one would get no padding and would
            // overwrite the field that follows.
            return testo.toByteArray() + QByteArray(larghezza - testo.size(), '\x80');
        };
        // The explicit length is needed because a QByteArray built from a plain literal stops at
        // the first NUL.
        riga("NUL nel nome", conByte(file, 50, campo(QByteArray("Ros\0si", 6), 40)),
             Esito::FormatoNonValido, prima);
        riga("NUL in fondo all'indirizzo", conByte(file, 120, campo(QByteArray("Via\0\0", 5), 40)),
             Esito::FormatoNonValido, prima);
        riga("NUL nel codice", conByte(file, 657, QByteArray("12\0\x80", 4)),
             Esito::FormatoNonValido, prima);
        riga("vecchio con NUL nelle note", conByte(fileVecchio(), 285, QByteArray("a\0", 2)),
             Esito::FormatoNonValido, prima);
        Valori spazi = f;
        setTesto(spazi, Testo::txtNome, 0, QStringLiteral("Rossi   "));
        riga("spazi in fondo", conByte(file, 50, campo("Rossi   ", 40)), Esito::Ok, spazi);
        Valori smsConNul = f;
        setTesto(smsConNul, Testo::txtSMS, 0, QStringLiteral("Zona") + QChar(QChar::Null));
        riga("NUL in un sms", conByte(file, 1174, campo(QByteArray("Zona\0", 5), 80)), Esito::Ok,
             smsConNul);

        // The euro sign is 0x80 in Windows-1252, the same byte that fills the fields, and the name
        // is expected to come back ending just before it.
        Valori euro = f;
        setTesto(euro, Testo::txtNome, 0, QStringLiteral("Costo 5 "));
        Valori conEuro = f;
        setTesto(conEuro, Testo::txtNome, 0, QStringLiteral("Costo 5 \u20AC al mese"));
        riga("euro", fileDi(conEuro), Esito::Ok, euro);
    }

    void casiLimite() {
        QFETCH(QByteArray, file);
        QFETCH(Esito, esito);
        QFETCH(Valori, attesi);
        DatiProgrammazione dati;
        // Starting from a filled set matters: on an empty one, a rejected file that had cleared
        // something could go unnoticed.
        dati.assegna(partenza());
        QCOMPARE(files::leggiRecord(dati, file), esito);
        QCOMPARE(dati.valori(), attesi);
    }

    // The editor's reactions run while the fields come in: the wait for a second call follows
    // its option, and the lists that came last keep the focus.
    void reazioniDurante() {
        QByteArray file = fileDi(contenuto());
        // Entries 1, 2 and 0 for the three lists stored from 915 on; the middle byte is
        // cmbSegnalazione2, checked below.
        metti(file, 915, "120");
        DatiProgrammazione dati;
        // The spy must exist before the read, since it records only signals emitted after it is
        // connected.
        QSignalSpy fuoco(&dati, &DatiProgrammazione::fuocoRichiesto);
        QCOMPARE(files::leggiRecord(dati, file), Esito::Ok);
        QVERIFY(dati.modificato());
        QCOMPARE(dati.indice(Lista::cmbSegnalazione2), 2);
        QVERIFY(!fuoco.isEmpty());
        QCOMPARE(fuoco.last().at(0).value<Testo>(), Testo::txtAssenzaLinea);
    }

    // A restore in place stops at the field and keeps what came before it; read as a file,
    // nothing of it reaches the parameter set, not even the modified flag.
    void fermataSenzaTracce() {
        // The bad list byte at 661 comes right after the code at 657 and before the periodic test
        // text. The in-place restore therefore takes the code from the file and leaves the test
        // text as partenza had it.
        const QByteArray file = conByte(fileDi(contenuto()), 661, "9");

        DatiProgrammazione sulPosto;
        sulPosto.assegna(partenza());
        QVERIFY(!files::ripristinaSulPosto(sulPosto, file, files::Formato::Attuale));
        QCOMPARE(sulPosto.testo(Testo::txtCodice), contenuto().testo(Testo::txtCodice));
        QCOMPARE(sulPosto.testo(Testo::txtTestPeriodico),
                 partenza().testo(Testo::txtTestPeriodico));

        DatiProgrammazione dati;
        dati.assegna(partenza());
        // The flag is cleared and the spies are created after assegna, so whatever they count
        // comes from the read alone.
        dati.setModificato(false);
        QSignalSpy testi(&dati, &DatiProgrammazione::testoCambiato);
        QSignalSpy modificato(&dati, &DatiProgrammazione::modificatoCambiato);
        QCOMPARE(files::leggiRecord(dati, file), Esito::FormatoNonValido);
        QCOMPARE(dati.valori(), partenza());
        QVERIFY(!dati.modificato());
        QCOMPARE(testi.count(), 0);
        QCOMPARE(modificato.count(), 0);
    }

    // Whatever the bytes, the reader gives an answer and a rejected file changes nothing.
    void byteQualsiasi() {
        QRandomGenerator caso(4);
        const QByteArray buono = fileDi(contenuto());
        for (int n = 0; n < 2000; ++n) {
            QByteArray file;
            if (n % 2 == 0) {
                // Half of the cases are a good file cut at a random length with up to 19 bytes
                // overwritten. The cut may leave nothing, and the loop then stops before indexing
                // an empty array.
                file = buono.left(caso.bounded(2100));
                for (int k = caso.bounded(20); k > 0 && !file.isEmpty(); --k)
                    file[caso.bounded(int(file.size()))] = char(caso.bounded(256));
            } else {
                file.resize(caso.bounded(2100));
                for (char& c : file)
                    c = char(caso.bounded(256));
                // Random bytes would almost never form a valid header, so every other random file
                // gets a real one, letting the reader go on into the fields. The copy is shortened
                // when the file has fewer than 50 bytes.
                if (n % 4 == 1)
                    metti(file, 0, buono.left(std::min<qsizetype>(50, file.size())));
            }
            DatiProgrammazione dati;
            dati.assegna(partenza());
            // An accepted file may hold any values, so the set is compared only after a rejection.
            if (files::leggiRecord(dati, file) != Esito::Ok)
                QCOMPARE(dati.valori(), partenza());
        }
    }
};

// The reader and its signals need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestLettura)
#include "test_lettura.moc"
