/*
 * Builds a small tree of files in a temporary folder, imports it twice into one SQLite archive,
 * and checks both the returned counts and what the archive then answers. The second import relies
 * on the archive the first one filled, so the order of the steps matters. The database sits in the
 * same temporary folder, inside the tree being imported.
 */
#include "ArchivioProva.h"
#include "Importazione.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace archivio;

// A folder of programming files taken into the archive: one installation per customer and
// code, backups dated by their names, refused files listed and left out, a second import
// adding nothing.
class TestImportazione : public QObject {
    Q_OBJECT

private slots:
    void cartellaDueVolte() {
        QTemporaryDir cartella;
        QDir d(cartella.path());
        QVERIFY(d.mkpath("clienti/rossi") && d.mkpath("copie"));
        QVERIFY(prova::scriviFile(d.filePath("clienti/rossi/casa.krl"),
                                  prova::recordDi("Rossi", "1234")));
        // Customer and extension are in capitals here: the file must still be taken, and must join
        // the installation of casa.krl.
        QVERIFY(prova::scriviFile(d.filePath("clienti/rossi/casa2.KRL"),
                                  prova::recordDi("ROSSI", "1234", "5")));
        QVERIFY(prova::scriviFile(d.filePath("clienti/bianchi.krl"),
                                  prova::recordDi("Bianchi", "1234")));
        QVERIFY(prova::scriviFile(d.filePath("copie/periferica_2025-06-01_08-30-00.krl"),
                                  prova::recordDi("Rossi", "1234", "3")));
        QVERIFY(prova::scriviFile(d.filePath("clienti/rotto.krl"), QByteArray(300, 'x')));
        QVERIFY(prova::scriviFile(d.filePath("clienti/altro.txt"), prova::recordDi("Altro", "1")));

        Archivio a;
        QCOMPARE(a.apri(d.filePath("dati/archivio.sqlite")), Stato::Scrittura);
        int ultimo = 0;
        // "clienti/.." is the temporary folder itself, so copie is searched too. The second import
        // names the same folder plainly and must still recognise its files.
        const EsitoImportazione prima = importaCartella(a, d.filePath("clienti") + "/..",
                                                        [&](int fatti, int) { ultimo = fatti; });
        QCOMPARE(prima.registrati, 4);
        QCOMPARE(prima.giaPresenti, 0);
        QCOMPARE(prima.illeggibili.size(), 1);
        QVERIFY(prima.illeggibili[0].percorso.endsWith("rotto.krl"));
        QCOMPARE(prima.illeggibili[0].motivo, files::Esito::FormatoNonValido);
        // Progress counts the refused file as well: four registered plus rotto.krl. The .txt is
        // not counted, though its content is a valid record.
        QCOMPARE(ultimo, 5);

        const QList<Impianto> rossi = a.cerca("rossi");
        QCOMPARE(rossi.size(), 1);
        // Bianchi has the same code 1234 as Rossi, and the different customer keeps the two apart.
        QCOMPARE(a.numeroImpianti(), 2);
        const QList<Registrazione> storia = a.storia(rossi[0].id);
        QCOMPARE(storia.size(), 3);
        const auto copia = std::find_if(storia.begin(), storia.end(), [](const Registrazione& r) {
            return r.tipo == Tipo::CopiaSicurezza;
        });
        QVERIFY(copia != storia.end());
        // The time in the file name is read as local time, while the archive gives it back in UTC.
        QCOMPARE(copia->quando, QDateTime(QDate(2025, 6, 1), QTime(8, 30)).toUTC());

        const EsitoImportazione seconda = importaCartella(a, cartella.path());
        QCOMPARE(seconda.registrati, 0);
        QCOMPARE(seconda.giaPresenti, 4);
        QCOMPARE(a.numeroRegistrazioni(), 4);
    }
};

QTEST_GUILESS_MAIN(TestImportazione)
#include "test_importazione.moc"
