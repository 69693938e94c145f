// The recent files in the "&File" menu: their place, captions and order, the list's limit and
// its keeping between runs, and choosing an item as "Apri..." does, a vanished file included.

#include "ArchivioImpostazioni.h"
#include "BancoProva.h"
#include "ComandiFile.h"
#include "FileRecenti.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

using namespace editor;

namespace {

const QString kTitoloNuovo = QStringLiteral("Programmazione periferiche 59347 -  [ Nuovo file ]");

// The captions of the "&File" menu, separators as "-", hidden items left out.
QStringList vociMenuFile(BancoProva& b) {
    QStringList voci;
    for (QAction* a : b.controllo<QMenu>(QStringLiteral("mnuFile"))->actions())
        if (a->isVisible())
            voci << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return voci;
}

} // namespace

class TestFileRecenti : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

    // An existing file in the test's folder, with its full path.
    QString file(const QString& nome) {
        const QString percorso = cartella_.filePath(nome);
        QFile f(percorso);
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("x");
        return percorso;
    }

    void apri(BancoProva& b, const QString& percorso) {
        b.domande.scegliFile(percorso);
        b.f().esegui("mnuApri");
    }

    // Starts the window and opens these files of the test's folder, in order.
    bool avviaEApri(BancoProva& b, const QStringList& nomi) {
        if (!b.avvia())
            return false;
        for (const QString& n : nomi)
            apri(b, file(n));
        return true;
    }

private slots:
    void init() { impostazioni::archivioUtente().clear(); }

    void elencoNelMenuEFraUnAvvioELAltro() {
        const QString a = file(QStringLiteral("a.krl"));
        const QString conE = file(QStringLiteral("R&S.krl"));
        const QString salvato = cartella_.filePath(QStringLiteral("nuovo.krl"));
        {
            BancoProva b;
            QVERIFY(b.avvia());
            // No recent file: the menu is the plain one.
            QCOMPARE(vociMenuFile(b),
                     (QStringList{"&Nuovo", "&Apri...", "&Salva", "Salva &come...", "S&tampa",
                                  "Anteprima di stampa", "-", "&Esci"}));
            apri(b, a);
            apri(b, conE);
            b.scrivi(QStringLiteral("txtNome"), QStringLiteral("X"));
            b.domande.scegliFile(salvato);
            b.f().esegui("mnuSalvaCome");
            b.domande.rispondi(Risposta::No);
            apri(b, a); // opened again: back to the top, listed once
            QCOMPARE(vociMenuFile(b),
                     (QStringList{"&Nuovo", "&Apri...", "&Salva", "Salva &come...", "S&tampa",
                                  "Anteprima di stampa", "-", "&1 a.krl", "&2 nuovo.krl",
                                  "&3 R&&S.krl", "-", "&Esci"}));
            const QList<QAction*> voci = b.f().fileRecenti().voci();
            QCOMPARE(voci.at(1)->statusTip(), QDir::toNativeSeparators(salvato));
            // The full path shows in the hint panel while the pointer is on the item.
            voci.at(1)->showStatusText(b.f().menuBar());
            QCOMPARE(b.controllo<QLabel>(QStringLiteral("lblPanel1"))->text(),
                     QDir::toNativeSeparators(salvato));
        }
        BancoProva dopo;
        QVERIFY(dopo.avvia());
        QCOMPARE(dopo.f().fileRecenti().elenco(), (QStringList{a, salvato, conE}));
    }

    void soloGliUltimiOtto() {
        BancoProva b;
        QVERIFY(b.avvia());
        QStringList aperti;
        for (int i = 1; i <= 10; ++i) {
            aperti.prepend(file(QStringLiteral("f%1.krl").arg(i)));
            apri(b, aperti.first());
        }
        QCOMPARE(b.f().fileRecenti().elenco(), aperti.mid(0, app::FileRecenti::kMassimo));
        QCOMPARE(b.f().fileRecenti().voci().last()->text(), QStringLiteral("&8 f3.krl"));
    }

    // Choosing an item is "Apri..." on its file: the save question first, Cancel abandons; a
    // file the reader rejects keeps its place but is not moved to the top.
    void sceltaComeApri_data() {
        QTest::addColumn<bool>("modificato");
        QTest::addColumn<Risposta>("risposta");
        QTest::addColumn<files::Esito>("esito");
        QTest::addColumn<bool>("aperto");
        QTest::addColumn<QStringList>("messaggi");
        const QString domanda = QStringLiteral("Salvare le modifiche apportate ?");
        const QString rifiutato =
            app::messaggioErroreFile(files::Esito::FormatoNonValido, QStringLiteral("vecchio.krl"))
                .testo;
        QTest::newRow("senza modifiche")
            << false << Risposta::Ok << files::Esito::Ok << true << QStringList{};
        QTest::newRow("modifiche, no")
            << true << Risposta::No << files::Esito::Ok << true << QStringList{domanda};
        QTest::newRow("modifiche, annulla")
            << true << Risposta::Annulla << files::Esito::Ok << false << QStringList{domanda};
        QTest::newRow("file rifiutato") << false << Risposta::Ok << files::Esito::FormatoNonValido
                                        << false << QStringList{rifiutato};
    }
    void sceltaComeApri() {
        QFETCH(bool, modificato);
        QFETCH(Risposta, risposta);
        QFETCH(files::Esito, esito);
        QFETCH(bool, aperto);
        QFETCH(QStringList, messaggi);
        const QString vecchio = file(QStringLiteral("vecchio.krl"));
        const QString recente = file(QStringLiteral("recente.krl"));
        BancoProva b;
        QVERIFY(avviaEApri(b, {QStringLiteral("vecchio.krl"), QStringLiteral("recente.krl")}));
        b.f().esegui("mnuNuovo");
        if (modificato) {
            b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
            b.domande.rispondi(risposta);
        }
        b.archivio.caricati.clear();
        b.archivio.esito = esito;
        b.domande.messaggi.clear();

        b.f().fileRecenti().voci().at(1)->trigger();

        QStringList mostrati;
        for (const Messaggio& m : b.domande.messaggi)
            mostrati << m.testo;
        QCOMPARE(mostrati, messaggi);
        QCOMPARE(b.archivio.caricati.size(), risposta == Risposta::Annulla ? 0 : 1);
        QCOMPARE(b.f().windowTitle(), aperto ? QStringLiteral("Programmazione periferiche "
                                                              "59347 -  [ vecchio.krl ] ")
                                             : kTitoloNuovo);
        QCOMPARE(b.f().fileRecenti().elenco().first(), aperto ? vecchio : recente);
        QVERIFY(b.domande.tuttoRisposto());
    }

    void fileScomparsoTolto() {
        const QString resta = file(QStringLiteral("resta.krl"));
        const QString sparito = file(QStringLiteral("sparito.krl"));
        BancoProva b;
        QVERIFY(avviaEApri(b, {QStringLiteral("resta.krl"), QStringLiteral("sparito.krl")}));
        QVERIFY(QFile::remove(sparito));
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
        const QString nome = b.dati().testo(Testo::txtNome);
        b.archivio.caricati.clear();

        b.f().fileRecenti().voci().at(0)->trigger();

        // Told, taken off (also from the store), and nothing else happened: no save question.
        QCOMPARE(b.domande.messaggi.size(), 1);
        const Messaggio& m = b.domande.messaggi.first();
        QVERIFY(m.testo.contains(QDir::toNativeSeparators(sparito)));
        QCOMPARE(m.icona, Icona::Esclamazione);
        QVERIFY(b.archivio.caricati.isEmpty());
        QCOMPARE(b.dati().testo(Testo::txtNome), nome);
        QCOMPARE(b.f().fileRecenti().elenco(), QStringList{resta});
        QCOMPARE(b.f().fileRecenti().voci().first()->text(), QStringLiteral("&1 resta.krl"));
        BancoProva dopo;
        QVERIFY(dopo.avvia());
        QCOMPARE(dopo.f().fileRecenti().elenco(), QStringList{resta});
    }
};

QTEST_MAIN(TestFileRecenti)
#include "test_file_recenti.moc"
