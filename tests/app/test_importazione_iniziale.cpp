// The first start's offer to take the backup copies and the recent files into the archive:
// made only by the start that makes the archive, imported with the refused files named, and
// waiting in the status bar when a file the user named has the window.

#include "Archivio.h"
#include "ArchivioProva.h"
#include "BancoProva.h"
#include "CopieSicurezza.h"
#include "DomandeScriptate.h"
#include "ImportazioneIniziale.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestImportazioneIniziale : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dati_;

private slots:
    // Each test a user of its own, with no archive yet.
    void init() {
        dati_ = std::make_unique<QTemporaryDir>();
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_->path()));
    }

    // The first start of a new user has nothing to offer, and makes the archive: the file
    // saved in that session is no reason for an offer at the next start.
    void soloAllAvvioCheFaLArchivio() {
        const QString recente = dati_->filePath("salvato.krl");
        QVERIFY(!app::preparaImportazioneIniziale({recente}).offerta);
        QVERIFY(QFileInfo(archivio::percorsoPredefinito()).isFile());
        QVERIFY(prova::scriviFile(recente, prova::recordDi("Rossi", "1234")));
        QVERIFY(QDir().mkpath(app::cartellaCopie()));
        QVERIFY(prova::scriviFile(app::cartellaCopie() + "/periferica_1234_2025-06-01_08-30-00.krl",
                                  prova::recordDi("Rossi", "1234", "3")));
        QVERIFY(!app::preparaImportazioneIniziale({recente}).offerta);
    }

    // Work from before the archive: offered, with the recent files that are still there.
    void offertaConIlLavoroDiPrima() {
        const QString recente = dati_->filePath("bianchi.krl");
        QVERIFY(prova::scriviFile(recente, prova::recordDi("Bianchi", "2222")));
        const app::ImportazioneIniziale i =
            app::preparaImportazioneIniziale({recente, dati_->filePath("manca.krl")});
        QVERIFY(i.offerta);
        QCOMPARE(i.recenti, QStringList{recente});
    }

    void chiedeEImporta() {
        QTemporaryDir altrove;
        QVERIFY(QDir().mkpath(app::cartellaCopie()));
        const QString copia = app::cartellaCopie() + "/periferica_1234_2025-06-01_08-30-00.krl";
        QVERIFY(prova::scriviFile(copia, prova::recordDi("Rossi", "1234", "3")));
        const QString recente = altrove.filePath("bianchi.krl");
        const QString rotto = altrove.filePath("rotto.krl");
        QVERIFY(prova::scriviFile(recente, prova::recordDi("Bianchi", "2222")));
        QVERIFY(prova::scriviFile(rotto, QByteArray(300, 'x')));

        DomandeScriptate domande;
        domande.rispondi(editor::Risposta::Si);
        // A copy opened from the list of copies is a recent file too: taken once.
        app::offriImportazioneIniziale(domande, {recente, rotto, copia});
        QVERIFY(domande.tuttoRisposto());
        QCOMPARE(domande.messaggi.size(), 2);
        QCOMPARE(domande.messaggi[0].pulsanti, editor::Pulsanti::SiNo);
        const QString resoconto = domande.messaggi[1].testo;
        QVERIFY2(resoconto.contains("importati nell'archivio: 2; già presenti: 0."),
                 qPrintable(resoconto));
        QVERIFY2(resoconto.contains(rotto), qPrintable(resoconto));

        archivio::Archivio a;
        QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        QCOMPARE(a.numeroImpianti(), 2);
        QCOMPARE(a.numeroRegistrazioni(), 2);
    }

    // In front of a file the user named, nothing is asked: the offer waits in the status bar
    // and asks once taken up.
    void inAttesaNellaBarraDiStato() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().attendiImportazioneIniziale({});
        QVERIFY(b.domande.messaggi.isEmpty());
        auto* offerta = b.controllo<QPushButton>("cmdImportazioneIniziale");
        QVERIFY(offerta && offerta->isVisible());
        b.domande.rispondi(editor::Risposta::No);
        offerta->click();
        QCOMPARE(b.domande.messaggi.size(), 1);
        QVERIFY(b.domande.messaggi[0].testo.startsWith("Importare nell'archivio"));
        QTRY_VERIFY(!b.controllo<QPushButton>("cmdImportazioneIniziale"));
    }
};

QTEST_MAIN(TestImportazioneIniziale)
#include "test_importazione_iniziale.moc"
