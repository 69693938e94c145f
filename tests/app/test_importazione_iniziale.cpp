// The first start's offer to take the backup copies and the recent files into the archive:
// asked once, imported with the refused files named, never asked again.

#include "Archivio.h"
#include "ArchivioImpostazioni.h"
#include "ArchivioProva.h"
#include "CopieSicurezza.h"
#include "DomandeScriptate.h"
#include "ImportazioneIniziale.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestImportazioneIniziale : public QObject {
    Q_OBJECT

    QTemporaryDir dati_;

private slots:
    void initTestCase() { qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_.path())); }
    void init() { impostazioni::archivioUtente().clear(); }

    void nienteDaImportareNonChiede() {
        DomandeScriptate domande;
        QVERIFY(!app::offriImportazioneIniziale(domande, {dati_.filePath("manca.krl")}));
        QVERIFY(domande.messaggi.isEmpty());
    }

    void chiedeUnaVoltaEImporta() {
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
        QVERIFY(app::offriImportazioneIniziale(domande, {recente, rotto, copia}));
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
        a.chiudi();

        // The next starts ask nothing, whatever there is to import.
        DomandeScriptate dopo;
        QVERIFY(!app::offriImportazioneIniziale(dopo, {recente}));
        QVERIFY(dopo.messaggi.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestImportazioneIniziale)
#include "test_importazione_iniziale.moc"
