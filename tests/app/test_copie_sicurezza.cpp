// The kept copies: their names and order, a folder that cannot be used, the list window opening
// a copy as "Apri..." does, and the place of the unit's commands in "&Strumenti".

#include "BancoProva.h"
#include "CopiaEsatta.h"
#include "CopieSicurezza.h"
#include "CostruisciImmagine.h"
#include "FinestraCopie.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using namespace editor;

namespace {

// The one byte makes a file that exists but holds no programming. The tests use it as a copy
// without customer or image, as a stranger in the folder and as an obstacle where a folder should
// be.
bool crea(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// A copy as "Programma con verifica..." keeps it: the unit with account code `codice`, the
// customer of the programming written over it.
bool copia(const QString& percorso, const QString& codice, const QString& cliente) {
    // Two different records are used on purpose: the code comes from the unit's image and the
    // customer from the programming, so a list that read both from one source would show a wrong
    // value.
    DatiProgrammazione unita;
    unita.setTesto(Testo::txtCodice, codice);
    DatiProgrammazione programmata;
    programmata.setTesto(Testo::txtNome, cliente);
    return files::salvaCopiaEsatta(image::costruisciImmagine(unita), percorso, nullptr,
                                   &programmata.valori()) == files::Esito::Ok;
}

// Takes the folders the program hands to the desktop, in place of the file manager.
class Desktop : public QObject {
    Q_OBJECT
public:
    // Gathers the addresses in order, so a test can check both what was opened and that nothing
    // more was.
    QList<QUrl> aperti;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it must stay a slot with this
    // name and a single QUrl.
    void apri(const QUrl& url) { aperti << url; }
};

} // namespace

class TestCopieSicurezza : public QObject {
    Q_OBJECT
    QTemporaryDir dati_;

private slots:
    // Points the program's data at a temporary folder before any test asks for it. The last check
    // also protects the user's own copies: cleanup() removes the whole folder, so it must lie
    // inside the temporary one.
    void initTestCase() {
        QVERIFY(dati_.isValid());
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_.path()));
        QVERIFY(app::cartellaCopie().startsWith(dati_.path()));
    }
    // Runs after every test and data row, so that each starts with no copies and no folder.
    void cleanup() { QDir(app::cartellaCopie()).removeRecursively(); }

    void nomiEOrdine() {
        const QString cartella = app::cartellaCopie();
        QVERIFY(app::cartellaScrivibile(cartella));
        // A fixed moment gives file names known in advance and lets two copies fall in the same
        // second.
        const QDateTime alle = QDateTime(QDate(2026, 12, 20), QTime(8, 17, 39));
        const QString prima = app::percorsoNuovaCopia(cartella, QStringLiteral("0042"), alle);
        QCOMPARE(QFileInfo(prima).fileName(),
                 QStringLiteral("periferica_0042_2026-12-20_08-17-39.krl"));
        // The file must really exist before the next name is asked for: the suffix _2 appears
        // because the plain name is taken.
        QVERIFY(copia(prima, QStringLiteral("0042"), QStringLiteral("Rossi Mario")));
        // A second copy in the same second takes a name of its own; a code that is no name.
        const QString seconda = app::percorsoNuovaCopia(cartella, QStringLiteral("0042"), alle);
        QCOMPARE(QFileInfo(seconda).fileName(),
                 QStringLiteral("periferica_0042_2026-12-20_08-17-39_2.krl"));
        QVERIFY(crea(seconda));
        // "../" would lead out of the folder if it were put into a name, so the name says
        // senza-codice. It has no suffix, although the time is the same, because no file has that
        // name yet.
        QCOMPARE(
            QFileInfo(app::percorsoNuovaCopia(cartella, QStringLiteral("../"), alle)).fileName(),
            QStringLiteral("periferica_senza-codice_2026-12-20_08-17-39.krl"));
        // Named before the code was part of the name.
        const QString vecchia = QDir(cartella).filePath("periferica_2025-11-15_08-17-39.krl");
        QVERIFY(crea(vecchia));
        // Each stranger breaks one rule: another beginning, a date and time that can't exist
        // (month 13, hour 99), another extension. They're created in the folder and must be
        // missing from the list.
        for (const char* estraneo : {"appunti.krl", "periferica_2026-13-40_99-00-00.krl",
                                     "periferica_0042_2026-12-20_08-17-39.txt"})
            QVERIFY(crea(QDir(cartella).filePath(QLatin1String(estraneo))));

        const QList<app::Copia> copie = app::elencoCopie(cartella);
        QStringList righe;
        for (const app::Copia& c : copie)
            righe << QStringLiteral("%1 %2 %3 %4")
                         .arg(QFileInfo(c.percorso).fileName(), c.codice, c.cliente)
                         .arg(c.esatta ? "sì" : "no");
        // The newest comes first, and within the same second the _2 comes before the plain name.
        // The second copy holds a single byte, so its 0042 can only come from the file name; its
        // customer is empty, which leaves two spaces in a row.
        QCOMPARE(righe, (QStringList{"periferica_0042_2026-12-20_08-17-39_2.krl 0042  no",
                                     "periferica_0042_2026-12-20_08-17-39.krl 0042 Rossi Mario sì",
                                     "periferica_2025-11-15_08-17-39.krl   no"}));
        QCOMPARE(app::testoDataOra(copie.first().quando), QStringLiteral("20/12/2026 08:17:39"));
    }

    // A file where the folder should be: it can neither be made nor written.
    void cartellaInutilizzabile() {
        const QString ostacolo = dati_.filePath(QStringLiteral("ostacolo"));
        QVERIFY(crea(ostacolo));
        QVERIFY(!app::cartellaScrivibile(ostacolo));
        QVERIFY(!app::cartellaScrivibile(ostacolo + QStringLiteral("/copie")));
        // Two levels are missing here and both are made, so the check prepares the folder as well
        // as testing it.
        QVERIFY(app::cartellaScrivibile(dati_.filePath(QStringLiteral("nuova/copie"))));
    }

    // Both rows answer the question about unsaved changes: No gives them up and opens the copy,
    // Annulla stops the opening.
    void finestraApreComeApri_data() {
        QTest::addColumn<Risposta>("risposta");
        QTest::addColumn<bool>("aperta");
        QTest::newRow("no") << Risposta::No << true;
        QTest::newRow("annulla") << Risposta::Annulla << false;
    }
    void finestraApreComeApri() {
        QFETCH(Risposta, risposta);
        QFETCH(bool, aperta);
        const QString cartella = app::cartellaCopie();
        QVERIFY(QDir().mkpath(cartella));
        const QDateTime alle = QDateTime(QDate(2026, 12, 20), QTime(8, 0, 0));
        const QString recente = app::percorsoNuovaCopia(cartella, QStringLiteral("0042"), alle);
        QVERIFY(copia(recente, QStringLiteral("0042"), QStringLiteral("Rossi Mario")));
        // One minute earlier and with another code, so the order of the rows and the texts in them
        // can't be confused.
        const QString meno =
            app::percorsoNuovaCopia(cartella, QStringLiteral("0043"), alle.addSecs(-60));
        QVERIFY(copia(meno, QStringLiteral("0043"), QStringLiteral("Bianchi")));
        BancoProva b;
        QVERIFY(b.avvia());
        // A typed change leaves the record modified; without it the question about saving wouldn't
        // come. The answer is queued before the command that leads to it.
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
        b.domande.rispondi(risposta);

        b.controllo<QAction>(QStringLiteral("mnuCopieSicurezza"))->trigger();
        auto* finestra = b.f().findChild<app::FinestraCopie*>();
        QVERIFY(finestra && finestra->isVisible());
        auto* elenco = finestra->findChild<QTreeWidget*>(QStringLiteral("lstCopie"));
        QCOMPARE(elenco->topLevelItemCount(), 2);
        const auto riga = [&](int r) {
            const QTreeWidgetItem* v = elenco->topLevelItem(r);
            return QStringList{v->text(0), v->text(1), v->text(2)};
        };
        QCOMPARE(riga(0), (QStringList{"20/12/2026 08:00:00", "0042", "Rossi Mario"}));
        QCOMPARE(riga(1), (QStringList{"20/12/2026 07:59:00", "0043", "Bianchi"}));
        // The older copy is chosen, so a window that simply opened the first row would fail.
        elenco->setCurrentItem(elenco->topLevelItem(1));
        finestra->findChild<QPushButton*>(QStringLiteral("cmdApri"))->click();

        // The opening may go on after click() has returned, so the test waits for the question
        // before looking at the results.
        QTRY_VERIFY(!b.domande.messaggi.isEmpty());
        QCOMPARE(b.domande.messaggi.first().testo,
                 QStringLiteral("Salvare le modifiche apportate ?"));
        // The bench's archive notes the paths it was asked to load: the chosen copy after No,
        // nothing after Annulla.
        QCOMPARE(b.archivio.caricati, aperta ? QStringList{meno} : QStringList{});
        QCOMPARE(b.f().nomeFile(), aperta ? QFileInfo(meno).fileName() : QString());
        QVERIFY(QFile::exists(meno)); // opening a copy never removes it
        if (!aperta)
            return;
        // "Salva" on an opened copy asks where, as "Salva come..." does; the copy stays.
        const QByteArray contenuto = [&] {
            QFile f(meno);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Verdi"));
        // The file dialog will be cancelled. One dialog and identical bytes then show that saving
        // asked for a place and didn't write over the copy.
        b.domande.scegliFile(std::nullopt);
        b.controllo<QAction>(QStringLiteral("mnuSalva"))->trigger();
        QCOMPARE(b.domande.dialoghi.size(), 1);
        QFile f(meno);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), contenuto);
    }

    // Only a copy with its exact image can go back into the unit.
    void ripristinoSoloConImmagine() {
        // The first row is a copy with its image, the second the single byte, which is dated 2025
        // and so comes after it. The window is built directly on the folder, without the main
        // form.
        const QString cartella = app::cartellaCopie();
        QVERIFY(QDir().mkpath(cartella));
        const QDateTime alle = QDateTime(QDate(2026, 12, 20), QTime(8, 0, 0));
        QVERIFY(copia(app::percorsoNuovaCopia(cartella, QStringLiteral("0042"), alle),
                      QStringLiteral("0042"), QString()));
        QVERIFY(crea(QDir(cartella).filePath("periferica_2025-11-15_08-17-39.krl")));
        app::FinestraCopie finestra(cartella);
        auto* elenco = finestra.findChild<QTreeWidget*>(QStringLiteral("lstCopie"));
        auto* ripristina = finestra.findChild<QPushButton*>(QStringLiteral("cmdRipristina"));
        // Enabled before any row is chosen by the test, so the window opens with the first copy
        // current.
        QVERIFY(ripristina->isEnabled());
        elenco->setCurrentItem(elenco->topLevelItem(1));
        QVERIFY(!ripristina->isEnabled());
        // The same row can still be opened: the lack of an image stops only the restoring.
        QVERIFY(finestra.findChild<QPushButton*>(QStringLiteral("cmdApri"))->isEnabled());
    }

    // cleanup() has removed the folder, so the command meets no folder at all. The window must
    // still open, with an empty list and nothing to open.
    void senzaCopie() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.controllo<QAction>(QStringLiteral("mnuCopieSicurezza"))->trigger();
        auto* finestra = b.f().findChild<app::FinestraCopie*>();
        QVERIFY(finestra);
        QVERIFY(finestra->copie().isEmpty());
        QVERIFY(!finestra->findChild<QPushButton*>(QStringLiteral("cmdApri"))->isEnabled());
    }

    // The folder is made when no copy has been kept yet; one that cannot be made is told, and
    // nothing goes to the file manager.
    void apriCartellaCopie() {
        Desktop desktop;
        // From here file addresses go to the object above and not to the desktop. The setting
        // holds for the whole process, so it's taken back at the end.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "apri");
        BancoProva b;
        QVERIFY(b.avvia());
        b.controllo<QAction>(QStringLiteral("mnuApriCartellaCopie"))->trigger();
        QCOMPARE(desktop.aperti, QList<QUrl>{QUrl::fromLocalFile(app::cartellaCopie())});
        QVERIFY(QFileInfo(app::cartellaCopie()).isDir());
        QVERIFY(b.domande.messaggi.isEmpty());

        // The folder gives way to a plain file with the same path, which can be neither used as a
        // folder nor replaced by one.
        QVERIFY(QDir(app::cartellaCopie()).removeRecursively());
        QVERIFY(crea(app::cartellaCopie()));
        b.controllo<QAction>(QStringLiteral("mnuApriCartellaCopie"))->trigger();
        // Still the one address from the first call: after the failure only the message was added.
        QCOMPARE(desktop.aperti.size(), 1);
        QCOMPARE(b.domande.messaggi.size(), 1);
        QVERIFY(b.domande.messaggi.first().testo.startsWith(
            QStringLiteral("Impossibile aprire la cartella delle copie di sicurezza")));
        // cleanup() works on folders and would leave this plain file in the way of the next test.
        QFile::remove(app::cartellaCopie());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void vociDiStrumentiInOrdine() {
        BancoProva b;
        QVERIFY(b.avvia());
        QStringList voci;
        // A separator has no text of its own, so it's written as "-" to have its place checked as
        // well. The texts include the & that marks the access key, so a changed key fails here
        // too.
        for (QAction* a : b.controllo<QMenu>(QStringLiteral("mnuStrumenti"))->actions())
            voci << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Each with an access key of its own.
        QCOMPARE(voci, (QStringList{"Programma con &verifica...", "Confronta con la &periferica...",
                                    "Confronta con un &file...", "&Copie di sicurezza...",
                                    "&Apri la cartella delle copie", "&Esporta rapporto...",
                                    "S&tampa rapporto...", "A&nteprima del rapporto...", "-",
                                    "&Registra la comunicazione"}));
    }
};

QTEST_MAIN(TestCopieSicurezza)
#include "test_copie_sicurezza.moc"
