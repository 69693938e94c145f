// What the installer does with an archive's record, every question and file dialog through the
// question interface: export, compare, restore.

#include "ArchivioProva.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "DomandeScriptate.h"
#include "ImmagineArchiviata.h"
#include "OperazioniRegistrazione.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace archivio;

// Runs export, comparison and restore against one archive of two records of the same installation.
// The setup slot fills that archive once, and the test slots share it, looking records up by id
// and adding none. Every test makes its own scripted questions, queues an answer before the call
// that needs it, then checks both the result and what was asked.
class TestOperazioniRegistrazione : public QObject {
    Q_OBJECT

    QTemporaryDir cartella_;
    Archivio a_;
    // Kept without a unit image, so the restore test can use it as the refused case.
    Registrazione prima_;
    // Differs from the first record in one programming value, the ring count, and carries an
    // image.
    Registrazione dopo_;

private slots:
    // Qt Test calls this before the other slots; a failed check here keeps them from running.
    void initTestCase() {
        QCOMPARE(a_.apri(cartella_.filePath("archivio.sqlite")), Stato::Scrittura);
        const Impianto i = *a_.creaImpianto(prova::cliente("Rossi"), "4711");
        prima_ = prova::registrazione(i.id, prova::recordDi("Rossi", "4711"));
        QVERIFY(a_.aggiungi(prima_));
        editor::DatiProgrammazione dati;
        dati.setTesto(editor::Testo::txtNome, "Rossi");
        dati.setTesto(editor::Testo::txtNumeroSquilli, "7");
        dopo_ = prova::registrazione(i.id, prova::recordDi("Rossi", "4711", "7"),
                                     Tipo::ProgrammazioneVerificata);
        // Set before the record is added, since the restore test reads the image back from the
        // archive.
        dopo_.immagine = immagineInByte(image::costruisciImmagine(dati));
        QVERIFY(a_.aggiungi(dopo_));
    }

    // The file asked through the dialog gets the record's programming; a folder that is not
    // there is told and writes nothing; a cancelled dialog does nothing.
    void esporta() {
        DomandeScriptate domande;
        const QString file = cartella_.filePath("esportato.krl");
        domande.scegliFile(file);
        QCOMPARE(app::esportaRegistrazione(a_, dopo_.id, domande), file);
        QCOMPARE(domande.dialoghi.size(), 1);
        QVERIFY(domande.dialoghi[0].filtro.contains("*.krl"));
        QCOMPARE(prova::contenutoDi(file), dopo_.record);

        domande.scegliFile(cartella_.filePath("manca/esportato.krl"));
        QVERIFY(!app::esportaRegistrazione(a_, dopo_.id, domande));
        QCOMPARE(domande.messaggi.size(), 1);
        domande.scegliFile(std::nullopt);
        QVERIFY(!app::esportaRegistrazione(a_, dopo_.id, domande));
        QVERIFY(!app::esportaRegistrazione(a_, QUuid::createUuid(), domande)); // nothing asked
        // Four calls but three dialogs: the written file, the missing folder and the cancelled
        // choice. The unknown id fails before a dialog opens.
        QCOMPARE(domande.dialoghi.size(), 3);
        QVERIFY(domande.tuttoRisposto());
    }

    void confronta() {
        const std::optional<app::ConfrontoRegistrazioni> c =
            app::confrontaRegistrazioni(a_, prima_.id, dopo_.id);
        QVERIFY(c);
        // The records also differ in type and image, yet only the ring count is listed: 15 in the
        // first id's record, 7 in the second's.
        QCOMPARE(c->differenze.size(), 1);
        QCOMPARE(c->differenze[0].valoreA, "15");
        QCOMPARE(c->differenze[0].valoreB, "7");
        QVERIFY(c->lato.colonna.startsWith("Registrazione del "));
        QVERIFY(!app::confrontaRegistrazioni(a_, prima_.id, QUuid::createUuid()));
    }

    // Only a record with the unit's image, and only after a yes.
    void ripristino() {
        DomandeScriptate domande;
        // No answer is queued: without an image the user gets a message, not a question.
        QVERIFY(!app::ripristinoChiesto(*a_.registrazione(prima_.id), domande));
        QCOMPARE(domande.messaggi.size(), 1);
        QVERIFY(domande.messaggi[0].testo.contains("non contiene l'immagine"));

        domande.rispondi(editor::Risposta::No);
        QVERIFY(!app::ripristinoChiesto(*a_.registrazione(dopo_.id), domande));
        domande.rispondi(editor::Risposta::Si);
        const std::optional<app::RipristinoRegistrazione> r =
            app::ripristinoChiesto(*a_.registrazione(dopo_.id), domande);
        QVERIFY(r);
        QCOMPARE(r->impianto, dopo_.impianto);
        QCOMPARE(immagineInByte(r->immagine), dopo_.immagine);
        // The last message is the accepted question; the missing image notice and the refused
        // question come before it.
        QCOMPARE(domande.messaggi.last().pulsanti, editor::Pulsanti::SiNo);
        QVERIFY(domande.tuttoRisposto());
    }
};

// Starts a QCoreApplication, without widget support, so the questions have to go through the
// scripted interface.
QTEST_GUILESS_MAIN(TestOperazioniRegistrazione)
#include "test_operazioni_registrazione.moc"
