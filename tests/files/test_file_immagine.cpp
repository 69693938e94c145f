// The exact image kept beside a backup: written and read back unchanged, refused when it is
// not an image or is damaged; and the names that lead to one file.

#include "CopiaEsatta.h"
#include "FileImmagine.h"
#include "LinkSimbolico.h"
#include "StessoFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <functional>

using files::Esito;
using image::ImmagineMemoria;

namespace {

// Every byte value, blocks at their full length but one short block and one empty one.
ImmagineMemoria insolita() {
    // The fixed seed gives the same bytes at every call, so a test can compare what it read with a
    // fresh insolita() instead of keeping the first one.
    QRandomGenerator caso(59347);
    ImmagineMemoria im;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        for (int i = 0; i < image::blocco(n).lunghezza; ++i)
            im[n].append(static_cast<char>(caso.bounded(256)));
    // Together with the empty block 20, this shows whether the file keeps each block's real
    // length: padding read back as data would make the images differ.
    im[12].chop(7);
    im[20].clear();
    return im;
}

// True only when every byte was accepted. An empty array still creates the file, which the "vuoto"
// row relies on.
bool scrivi(const QString& percorso, const QByteArray& byte) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

} // namespace

class TestFileImmagine : public QObject {
    Q_OBJECT
private slots:
    void andataERitorno() {
        QTemporaryDir dir;
        const ImmagineMemoria im = insolita();
        const QString percorso = dir.filePath(QStringLiteral("copia.immagine"));
        QCOMPARE(files::salvaImmagine(im, percorso), Esito::Ok);
        // The size is the same for any image, although block 12 is 7 bytes short and block 20 is
        // empty here.
        QCOMPARE(QFileInfo(percorso).size(), qint64(files::kDimensioneFileImmagine));
        ImmagineMemoria letta;
        QCOMPARE(files::caricaImmagine(percorso, letta), Esito::Ok);
        QVERIFY(letta == im);
    }

    // Whatever spoils the record, the reader refuses it and the image it was given stays.
    void recordNonValidi_data() {
        // Each row carries its damage as a function, which recordNonValidi() applies to a good
        // record before writing it.
        QTest::addColumn<std::function<void(QByteArray&)>>("guasto");
        using G = std::function<void(QByteArray&)>;
        // One bit of block 3 changes while the stored checksum stays as it was.
        QTest::newRow("un byte di dati")
            << G([](QByteArray& r) { r[files::offsetBlocco(3)] ^= 1; });
        // The opposite case: the data is intact and the checksum is what changes.
        QTest::newRow("la somma") << G([](QByteArray& r) { r[files::kSomma.offset] ^= 0x40; });
        QTest::newRow("la firma") << G([](QByteArray& r) { r[15] = '2'; });
        // The size must match exactly: one byte more is refused just as one byte less is.
        QTest::newRow("un byte in più") << G([](QByteArray& r) { r.append('\0'); });
        QTest::newRow("un byte in meno") << G([](QByteArray& r) { r.chop(1); });
        QTest::newRow("vuoto") << G([](QByteArray& r) { r.clear(); });
        // A length beyond its block, with the checksum made right again.
        QTest::newRow("lunghezza oltre il blocco") << G([](QByteArray& r) {
            ImmagineMemoria im;
            QVERIFY(files::daRecordImmagine(r, im));
            im[5] = QByteArray(20, 'x');
            r = files::recordImmagine(im);
            r[files::kLunghezze.offset + 4] = 21;
        });
    }
    void recordNonValidi() {
        QFETCH(std::function<void(QByteArray&)>, guasto);
        QByteArray record = files::recordImmagine(insolita());
        guasto(record);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(QStringLiteral("guasta.immagine"));
        QVERIFY(scrivi(percorso, record));
        ImmagineMemoria im;
        // A recognisable content, to show that a failed load does not clear or partly fill the
        // caller's image.
        im[1] = "prima";
        QCOMPARE(files::caricaImmagine(percorso, im), Esito::FormatoNonValido);
        QCOMPARE(im[1], QByteArray("prima"));
    }

    // A block longer than the unit's is no image of it: nothing is written.
    void bloccoTroppoLungo() {
        QTemporaryDir dir;
        ImmagineMemoria im = insolita();
        // insolita() leaves block 2 at its full length, so any byte added takes it over the limit.
        im[2].append(40, 'x');
        const QString percorso = dir.filePath(QStringLiteral("lunga.immagine"));
        QCOMPARE(files::salvaImmagine(im, percorso), Esito::FormatoNonValido);
        QVERIFY(!QFileInfo::exists(percorso));
    }

    // The copy is found by either of its names; a programming file without its image is told.
    void copiaPerNome() {
        QTemporaryDir dir;
        const QString krl = dir.filePath(QStringLiteral("periferica_0042_2026-12-20_10-00-00.krl"));
        // The image sits in the same folder under the same base name; only the extension changes.
        QCOMPARE(files::percorsoImmagine(krl),
                 dir.filePath(QStringLiteral("periferica_0042_2026-12-20_10-00-00.immagine")));
        QCOMPARE(files::salvaCopiaEsatta(insolita(), krl), Esito::Ok);
        // The programming file's name is turned into the image's, while the image's own name is
        // used as it is.
        for (const QString& nome : {krl, files::percorsoImmagine(krl)}) {
            ImmagineMemoria im;
            QCOMPARE(files::caricaCopiaEsatta(nome, im), Esito::Ok);
            QVERIFY(im == insolita());
        }
        // Only the image is removed, so the load by the .krl name has to fail on its companion.
        QVERIFY(QFile::remove(files::percorsoImmagine(krl)));
        ImmagineMemoria im;
        QString mancante;
        QCOMPARE(files::caricaCopiaEsatta(krl, im, &mancante), Esito::FileInesistente);
        // The path reported is that of the image that was looked for, not the .krl name the caller
        // passed.
        QCOMPARE(mancante, files::percorsoImmagine(krl));
    }

    // The names refer to the files and links that stessoFile() creates anew for each row.
    // nuovo.krl and altro.krl are never created, so they stand for files still to be written.
    void stessoFile_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("stesso");
        QTest::newRow("same name") << "f.krl"
                                   << "f.krl" << true;
        QTest::newRow("through a folder and back") << "f.krl"
                                                   << "sotto/../f.krl" << true;
        QTest::newRow("symbolic link") << "f.krl"
                                       << "collegamento.krl" << true;
        QTest::newRow("link to the folder") << "f.krl"
                                            << "cartella/f.krl" << true;
        // There is no link to follow here: both names are ordinary entries for one file, so
        // comparing resolved paths would not be enough.
        QTest::newRow("hard link") << "f.krl"
                                   << "fisico.krl" << true;
        // g.krl holds the same bytes as f.krl, so a comparison by content would wrongly call them
        // one file.
        QTest::newRow("another file") << "f.krl"
                                      << "g.krl" << false;
        QTest::newRow("same name not there yet") << "nuovo.krl"
                                                 << "sotto/../nuovo.krl" << true;
        QTest::newRow("two names not there") << "nuovo.krl"
                                             << "altro.krl" << false;
        // A link to a file not made yet leads to where it will be made.
        QTest::newRow("dangling link") << "nuovo.krl"
                                       << "pendente.krl" << true;
        // cartella leads back to the temporary folder itself, so cartella/nuovo.krl is nuovo.krl,
        // which is also where pendente.krl points.
        QTest::newRow("dangling link through a linked folder") << "cartella/nuovo.krl"
                                                               << "pendente.krl" << true;
        QTest::newRow("chain of links") << "f.krl"
                                        << "catena.krl" << true;
        // ".." after a link to a folder climbs from where the link leads, as the system does.
        QTest::newRow("link, then up, to a new file") << "sotto/nuovo.krl"
                                                      << "profondo/../nuovo.krl" << true;
        // Removing "profondo/.." as plain text would give nuovo.krl and a false match; the link
        // has to be followed before climbing.
        QTest::newRow("link, then up, not where it reads") << "nuovo.krl"
                                                           << "profondo/../nuovo.krl" << false;
        // One side exists and the other leads to nuovo.krl, which does not, so they cannot be the
        // same file.
        QTest::newRow("a file and a new name") << "f.krl"
                                               << "pendente.krl" << false;
    }
    void stessoFile() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, stesso);
        QTemporaryDir dir;
        const QDir d(dir.path());
        QVERIFY(d.mkdir(QStringLiteral("sotto")));
        QVERIFY(scrivi(d.filePath(QStringLiteral("f.krl")), "uno"));
        QVERIFY(scrivi(d.filePath(QStringLiteral("g.krl")), "uno"));
        std::error_code errore;
        // The overload with an error code does not throw, so a file system without hard links
        // leads to a skip and not to a failure.
        std::filesystem::create_hard_link(QFile::encodeName(d.filePath("f.krl")).toStdString(),
                                          QFile::encodeName(d.filePath("fisico.krl")).toStdString(),
                                          errore);
        if (errore)
            QSKIP("hard links are not available here");
        QVERIFY(d.mkpath(QStringLiteral("sotto/interno")));
        // The && stops at the first link that cannot be made, so link is true only when all five
        // exist. The target of catena.krl is a bare name, resolved from the folder the link is in,
        // and leads on through collegamento.krl to f.krl.
        const bool link = creaLinkSimbolico(d.filePath(QStringLiteral("f.krl")),
                                            d.filePath(QStringLiteral("collegamento.krl"))) &&
                          creaLinkSimbolico(d.path(), d.filePath(QStringLiteral("cartella"))) &&
                          creaLinkSimbolico(QStringLiteral("collegamento.krl"),
                                            d.filePath(QStringLiteral("catena.krl"))) &&
                          creaLinkSimbolico(d.filePath(QStringLiteral("nuovo.krl")),
                                            d.filePath(QStringLiteral("pendente.krl"))) &&
                          creaLinkSimbolico(d.filePath(QStringLiteral("sotto/interno")),
                                            d.filePath(QStringLiteral("profondo")));
        // Rows are skipped by the word "link" in their name, so a new row that needs symbolic
        // links must have it too. "a file and a new name" can run without them: pendente.krl is
        // then just a missing file, and the answer is still false.
        if (!link && QTest::currentDataTag() != QByteArray("same name") &&
            QByteArray(QTest::currentDataTag()).contains("link"))
            QSKIP("symbolic links are not available here");
        QCOMPARE(files::stessoFile(d.filePath(a), d.filePath(b)), stesso);
        // The answer must not depend on which name comes first, even when only one of the files
        // exists.
        QCOMPARE(files::stessoFile(d.filePath(b), d.filePath(a)), stesso);
    }
};

QTEST_GUILESS_MAIN(TestFileImmagine)
#include "test_file_immagine.moc"
