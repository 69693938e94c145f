#include "ArchivioProva.h"
#include "CopiaEsatta.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "ImmagineArchiviata.h"
#include "Importazione.h"
#include "Lettura.h"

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
    // A file whose customer's name holds a NUL stays out, its field named, and so does its
    // customer: the archive never holds a text that would stop a sync.
    void testoNonAmmesso() {
        QTemporaryDir cartella;
        QDir d(cartella.path());
        QByteArray record = prova::recordDi("Verdi", "1234");
        record[52] = '\0';
        QVERIFY(prova::scriviFile(d.filePath("verdi.krl"), record));
        Archivio a;
        QCOMPARE(a.apri(d.filePath("archivio.sqlite")), Stato::Scrittura);
        const EsitoImportazione esito = importaCartella(a, cartella.path());
        QCOMPARE(esito.registrati, 0);
        QCOMPARE(esito.illeggibili.size(), 1);
        QCOMPARE(esito.illeggibili[0].motivo, files::Esito::FormatoNonValido);
        QVERIFY(esito.illeggibili[0].campo.has_value());
        QCOMPARE(editor::nomeControllo(*esito.illeggibili[0].campo), "txtNome");
        QCOMPARE(a.numeroImpianti(), 0);
    }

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

    // Copies the program recorded when it made them, into the installation of the programming
    // written over them (another code): found by their image, or by their bytes when the image
    // is gone, and not added again; a copy not recorded yet is.
    void copieGiaRegistrate() {
        QTemporaryDir cartella;
        Archivio a;
        QCOMPARE(a.apri(cartella.filePath("archivio.sqlite")), Stato::Scrittura);
        const Impianto impianto = *a.creaImpianto(prova::cliente("Rossi"), "4711");
        const auto registrata = [&](const QByteArray& record, const QByteArray& immagine) {
            Registrazione r = prova::registrazione(impianto.id, record, Tipo::CopiaSicurezza);
            r.immagine = immagine;
            return a.aggiungi(r);
        };
        editor::DatiProgrammazione conImmagine;
        QCOMPARE(files::leggiRecord(conImmagine, prova::recordDi("Rossi", "0042", "4")),
                 files::Esito::Ok);
        const image::ImmagineMemoria immagine = image::costruisciImmagine(conImmagine);
        const QString prima = cartella.filePath("periferica_0042_2025-06-01_08-30-00.krl");
        QCOMPARE(files::salvaCopiaEsatta(immagine, prima, nullptr, &conImmagine.valori()),
                 files::Esito::Ok);
        // Recorded with other bytes (the window's values then), the same image.
        QVERIFY(registrata(prova::recordDi("Rossi", "0042", "5"), immagineInByte(immagine)));
        const QByteArray senzaImmagine = prova::recordDi("Rossi", "0042", "6");
        QVERIFY(prova::scriviFile(cartella.filePath("periferica_0042_2025-06-02_08-30-00.krl"),
                                  senzaImmagine));
        QVERIFY(registrata(senzaImmagine, QByteArray()));
        QVERIFY(prova::scriviFile(cartella.filePath("periferica_0042_2025-06-03_08-30-00.krl"),
                                  prova::recordDi("Rossi", "0042", "7")));

        const EsitoImportazione esito = importaCartella(a, cartella.path());
        QCOMPARE(esito.giaPresenti, 2);
        QCOMPARE(esito.registrati, 1);
        QCOMPARE(a.numeroRegistrazioni(), 3);
    }
};

QTEST_GUILESS_MAIN(TestImportazione)
#include "test_importazione.moc"
