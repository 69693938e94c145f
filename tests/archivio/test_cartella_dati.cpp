#include "ArchivioProva.h"
#include "CartellaDati.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace archivio;

// The data an earlier version kept in Windows' roaming profile move to the local folder once:
// the archive whole, with its records, and the copies beside it.
class TestCartellaDati : public QObject {
    Q_OBJECT

private slots:
    void spostaUnaVolta() {
        QTemporaryDir radice;
        const QString vecchia = radice.filePath("Roaming/programmatore");
        const QString nuova = radice.filePath("Local/programmatore");
        QVERIFY(QDir().mkpath(vecchia + "/copie"));
        QUuid impianto;
        {
            Archivio a;
            QCOMPARE(a.apri(vecchia + "/archivio.sqlite"), Stato::Scrittura);
            impianto = a.creaImpianto(prova::cliente("Roaming"), "4321")->id;
            Registrazione r = prova::registrazione(impianto, prova::recordDi("Roaming", "4321"));
            QVERIFY(a.aggiungi(r));
        }
        QVERIFY(prova::scriviFile(vecchia + "/copie/periferica_4321.krl", "copia"));

        const QString riga = impostazioni::spostaDatiPrecedenti(vecchia, nuova);
        QVERIFY2(riga.contains(QDir::toNativeSeparators(vecchia)) &&
                     riga.contains(QDir::toNativeSeparators(nuova)),
                 qPrintable(riga));
        QVERIFY(!QFile::exists(vecchia + "/archivio.sqlite"));
        QCOMPARE(prova::contenutoDi(nuova + "/copie/periferica_4321.krl"), "copia");
        Archivio a;
        QCOMPARE(a.apri(nuova + "/archivio.sqlite"), Stato::Scrittura);
        QCOMPARE(a.storia(impianto).size(), 1);

        // Nothing to move the next time; nor over an archive already in the new place.
        QCOMPARE(impostazioni::spostaDatiPrecedenti(vecchia, nuova), QString());
        QVERIFY(prova::scriviFile(vecchia + "/archivio.sqlite.versione-1.bak", ""));
        QVERIFY(QFile::copy(nuova + "/copie/periferica_4321.krl", vecchia + "/archivio.sqlite"));
        QCOMPARE(impostazioni::spostaDatiPrecedenti(vecchia, nuova), QString());
        QVERIFY(QFile::exists(vecchia + "/archivio.sqlite.versione-1.bak"));
    }
};

QTEST_GUILESS_MAIN(TestCartellaDati)
#include "test_cartella_dati.moc"
