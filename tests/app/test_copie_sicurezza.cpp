// The kept copies: their names and order, a folder that cannot be used, the list window opening
// a copy as "Apri..." does, and the place of the unit's commands in "&Strumenti".

#include "BancoProva.h"
#include "CopieSicurezza.h"
#include "FinestraCopie.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace editor;

namespace {

bool crea(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// Takes the folders the program hands to the desktop, in place of the file manager.
class Desktop : public QObject {
    Q_OBJECT
public:
    QList<QUrl> aperti;
public slots:
    void apri(const QUrl& url) { aperti << url; }
};

} // namespace

class TestCopieSicurezza : public QObject {
    Q_OBJECT
    QTemporaryDir dati_;

private slots:
    void initTestCase() {
        QVERIFY(dati_.isValid());
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_.path()));
        QVERIFY(app::cartellaCopie().startsWith(dati_.path()));
    }
    void cleanup() { QDir(app::cartellaCopie()).removeRecursively(); }

    void nomiEOrdine() {
        const QString cartella = app::cartellaCopie();
        QVERIFY(app::cartellaScrivibile(cartella));
        const QDateTime alle = QDateTime(QDate(2026, 12, 20), QTime(8, 17, 39));
        const QString prima = app::percorsoNuovaCopia(cartella, alle);
        QCOMPARE(QFileInfo(prima).fileName(), QStringLiteral("periferica_2026-12-20_08-17-39.krl"));
        QVERIFY(crea(prima));
        // A second copy in the same second takes a name of its own.
        const QString seconda = app::percorsoNuovaCopia(cartella, alle);
        QCOMPARE(QFileInfo(seconda).fileName(),
                 QStringLiteral("periferica_2026-12-20_08-17-39_2.krl"));
        QVERIFY(crea(seconda));
        const QString vecchia = app::percorsoNuovaCopia(cartella, alle.addDays(-400));
        QVERIFY(crea(vecchia));
        for (const char* estraneo : {"appunti.krl", "periferica_2026-13-40_99-00-00.krl",
                                     "periferica_2026-12-20_08-17-39.txt"})
            QVERIFY(crea(QDir(cartella).filePath(QLatin1String(estraneo))));

        const QList<app::Copia> copie = app::elencoCopie(cartella);
        QStringList percorsi;
        for (const app::Copia& c : copie)
            percorsi << c.percorso;
        QCOMPARE(percorsi, (QStringList{seconda, prima, vecchia}));
        QCOMPARE(app::testoDataOra(copie.first().quando), QStringLiteral("20/12/2026 08:17:39"));
    }

    // A file where the folder should be: it can neither be made nor written.
    void cartellaInutilizzabile() {
        const QString ostacolo = dati_.filePath(QStringLiteral("ostacolo"));
        QVERIFY(crea(ostacolo));
        QVERIFY(!app::cartellaScrivibile(ostacolo));
        QVERIFY(!app::cartellaScrivibile(ostacolo + QStringLiteral("/copie")));
        QVERIFY(app::cartellaScrivibile(dati_.filePath(QStringLiteral("nuova/copie"))));
    }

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
        const QString recente = app::percorsoNuovaCopia(cartella, alle);
        QVERIFY(crea(recente));
        const QString meno = app::percorsoNuovaCopia(cartella, alle.addSecs(-60));
        QVERIFY(crea(meno));
        BancoProva b;
        QVERIFY(b.avvia());
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
        b.domande.rispondi(risposta);

        b.controllo<QAction>(QStringLiteral("mnuCopieSicurezza"))->trigger();
        auto* finestra = b.f().findChild<app::FinestraCopie*>();
        QVERIFY(finestra && finestra->isVisible());
        auto* elenco = finestra->findChild<QListWidget*>(QStringLiteral("lstCopie"));
        QCOMPARE(elenco->count(), 2);
        QCOMPARE(elenco->item(0)->text(), QStringLiteral("20/12/2026 08:00:00"));
        QCOMPARE(elenco->item(1)->text(), QStringLiteral("20/12/2026 07:59:00"));
        elenco->setCurrentRow(1);
        finestra->findChild<QPushButton*>(QStringLiteral("cmdApri"))->click();

        QTRY_VERIFY(!b.domande.messaggi.isEmpty());
        QCOMPARE(b.domande.messaggi.first().testo,
                 QStringLiteral("Salvare le modifiche apportate ?"));
        QCOMPARE(b.archivio.caricati, aperta ? QStringList{meno} : QStringList{});
        QCOMPARE(b.f().nomeFile(), aperta ? QFileInfo(meno).fileName() : QString());
        QVERIFY(QFile::exists(meno)); // opening a copy never removes it
    }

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
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "apri");
        BancoProva b;
        QVERIFY(b.avvia());
        b.controllo<QAction>(QStringLiteral("mnuApriCartellaCopie"))->trigger();
        QCOMPARE(desktop.aperti, QList<QUrl>{QUrl::fromLocalFile(app::cartellaCopie())});
        QVERIFY(QFileInfo(app::cartellaCopie()).isDir());
        QVERIFY(b.domande.messaggi.isEmpty());

        QVERIFY(QDir(app::cartellaCopie()).removeRecursively());
        QVERIFY(crea(app::cartellaCopie()));
        b.controllo<QAction>(QStringLiteral("mnuApriCartellaCopie"))->trigger();
        QCOMPARE(desktop.aperti.size(), 1);
        QCOMPARE(b.domande.messaggi.size(), 1);
        QVERIFY(b.domande.messaggi.first().testo.startsWith(
            QStringLiteral("Impossibile aprire la cartella delle copie di sicurezza")));
        QFile::remove(app::cartellaCopie());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void vociDiStrumentiInOrdine() {
        BancoProva b;
        QVERIFY(b.avvia());
        QStringList voci;
        for (QAction* a : b.controllo<QMenu>(QStringLiteral("mnuStrumenti"))->actions())
            voci << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Each with an access key of its own.
        QCOMPARE(voci, (QStringList{"Programma con &verifica...", "Confronta con la &periferica...",
                                    "Confronta con un &file...", "&Copie di sicurezza...",
                                    "&Apri la cartella delle copie", "&Esporta rapporto...", "-",
                                    "&Registra la comunicazione"}));
    }
};

QTEST_MAIN(TestCopieSicurezza)
#include "test_copie_sicurezza.moc"
