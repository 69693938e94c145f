// The window with a team's archive on a real PostgreSQL server that the test starts: synced in
// the background from the start and after each record, the state in the status bar, and
// "Sincronizza" with its outcome, also when the server is out of reach.

#include "Archivio.h"
#include "ArchivioImpostazioni.h"
#include "ArchivioSulServer.h"
#include "BancoProva.h"
#include "FinestraImpianti.h"
#include "Scrittura.h"
#include "ServerCondiviso.h"
#include "ServerPostgres.h"
#include "Sincronizzazione.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace archivio;

namespace {

Registrazione registrazione(const QUuid& impianto, const QString& squilli) {
    editor::DatiProgrammazione d;
    d.setTesto(editor::Testo::txtNome, "Rossi Mario");
    d.setTesto(editor::Testo::txtCodice, "1111");
    d.setTesto(editor::Testo::txtNumeroSquilli, squilli);
    Registrazione r;
    r.impianto = impianto;
    r.record = files::recordDa(d.valori());
    return r;
}

} // namespace

class TestArchivioCondiviso : public QObject {
    Q_OBJECT

    QTemporaryDir dati_;
    QTemporaryDir altroPortatile_;
    std::unique_ptr<ServerPostgres> server_;
    QUuid impianto_;

    ImpostazioniServer come(const QString& utente) const {
        ImpostazioniServer i;
        i.host = server_->host();
        i.porta = server_->porta();
        i.database = "archivio";
        i.utente = utente;
        i.modoTls = "disable";
        return i;
    }

    // Runs `sql` as the administrator; `numero` takes the first column of its first row.
    bool comeAmministratore(const QString& sql, int* numero = nullptr) {
        ConnessioneServer db;
        ConnessioneServer::Righe r;
        const bool fatto = db.apri(come(ServerPostgres::amministratore()), {}) &&
                           db.esegui(sql, {}, &r) && (numero == nullptr || !r.isEmpty());
        if (fatto && numero != nullptr)
            *numero = r[0].value(0).toInt();
        return fatto;
    }
    int suServer(const QString& sql) {
        int n = -1;
        comeAmministratore(sql, &n);
        return n;
    }
    int sulServer(const QString& autore) {
        return suServer("SELECT count(*) FROM registrazioni WHERE autore = '" + autore + "'");
    }

    // Another installer's laptop fetches the team's work, does `lavoro` and syncs.
    void daBruno(const std::function<void(Archivio&)>& lavoro) {
        Archivio b;
        QCOMPARE(b.apri(altroPortatile_.filePath("archivio.sqlite")), Stato::Scrittura);
        ConnessioneServer db;
        QVERIFY(db.apri(come("bruno"), {}));
        QVERIFY(sincronizza(b, db).riuscita);
        lavoro(b);
        QVERIFY(sincronizza(b, db).riuscita);
    }

    // The window once its first sync has ended, with "Impianti..." open.
    static void apriImpianti(BancoProva& b, app::FinestraImpianti*& finestra) {
        QVERIFY(b.avvia());
        QTRY_COMPARE(b.controllo<QLabel>("lblArchivio")->text(), "Archivio condiviso: aggiornato");
        b.f().esegui("mnuImpianti");
        finestra = b.f().findChild<app::FinestraImpianti*>();
        QVERIFY(finestra != nullptr);
    }

private slots:
    void initTestCase() {
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_.path()));
        server_ = std::make_unique<ServerPostgres>();
        if (server_->binariAssenti())
            QSKIP(qPrintable(server_->motivo()));
        QVERIFY2(server_->motivo().isEmpty(), qPrintable(server_->motivo()));
        const QString errore = preparaArchivioSulServer(*server_, ARCHIVIO_SQL, {"anna", "bruno"});
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        // Worked offline before the window starts: one installation, one record.
        Archivio a;
        QCOMPARE(a.apri(percorsoPredefinito()), Stato::Scrittura);
        DatiCliente c;
        c.nome = "Rossi Mario";
        impianto_ = a.creaImpianto(c, "1111")->id;
        Registrazione r = registrazione(impianto_, "3");
        QVERIFY(a.aggiungi(r));
        salvaImpostazioniServer(come("anna"));
    }

    // From the start the queue goes up without a word; a new record follows by itself, and
    // "Sincronizza" fetches the others' work and says so.
    void sincronizzaInSottofondoEAComando() {
        BancoProva b;
        QVERIFY(b.avvia());
        auto* stato = b.controllo<QLabel>("lblArchivio");
        QTRY_COMPARE(sulServer("anna"), 1);
        QTRY_COMPARE(stato->text(), "Archivio condiviso: aggiornato");
        QVERIFY(stato->toolTip().startsWith("Ultima sincronizzazione riuscita"));
        QVERIFY2(stato->toolTip().endsWith("; connessione in chiaro"),
                 qPrintable(stato->toolTip()));
        QVERIFY(b.domande.messaggi.isEmpty());

        {
            Archivio a;
            QCOMPARE(a.apri(percorsoPredefinito()), Stato::Scrittura);
            Registrazione r = registrazione(impianto_, "4");
            QVERIFY(a.aggiungi(r));
        }
        QTRY_COMPARE(sulServer("anna"), 2);
        QTRY_COMPARE(stato->text(), "Archivio condiviso: aggiornato");

        daBruno([this](Archivio& bruno) {
            Registrazione r = registrazione(impianto_, "5");
            QVERIFY(bruno.aggiungi(r));
        });
        b.domande.rispondi(editor::Risposta::Ok);
        b.f().esegui("mnuSincronizza");
        QTRY_COMPARE(b.domande.messaggi.size(), 1);
        QVERIFY2(b.domande.messaggi[0].testo.startsWith("Sincronizzazione riuscita"),
                 qPrintable(b.domande.messaggi[0].testo));
        Archivio a;
        QCOMPARE(a.apri(percorsoPredefinito()), Stato::Scrittura);
        QCOMPARE(a.storia(impianto_).size(), 3);
        QCOMPARE(a.storia(impianto_).first().autore, "bruno");
    }

    // The server out of reach: the record waits, the status bar says so, and "Sincronizza"
    // tells why; the queue is whole when the server is back.
    void serverNonRaggiungibile() {
        ImpostazioniServer altrove = come("anna");
        altrove.porta = server_->porta() + 1;
        salvaImpostazioniServer(altrove);
        BancoProva b;
        QVERIFY(b.avvia());
        auto* stato = b.controllo<QLabel>("lblArchivio");
        QTRY_COMPARE(stato->text(), "Archivio condiviso: non raggiungibile");
        {
            Archivio a;
            QCOMPARE(a.apri(percorsoPredefinito()), Stato::Scrittura);
            Registrazione r = registrazione(impianto_, "6");
            QVERIFY(a.aggiungi(r));
        }
        QTRY_COMPARE(stato->text(),
                     "Archivio condiviso: non raggiungibile, 1 registrazione da inviare");
        b.domande.rispondi(editor::Risposta::Ok);
        b.f().esegui("mnuSincronizza");
        QTRY_COMPARE(b.domande.messaggi.size(), 1);
        QVERIFY2(b.domande.messaggi[0].testo.startsWith("Archivio condiviso non raggiungibile: "),
                 qPrintable(b.domande.messaggi[0].testo));
        QVERIFY(stato->toolTip().startsWith("Sincronizzazione non riuscita"));

        salvaImpostazioniServer(come("anna"));
        b.domande.rispondi(editor::Risposta::Ok);
        b.f().esegui("mnuSincronizza");
        QTRY_COMPARE(b.domande.messaggi.size(), 2);
        QCOMPARE(b.domande.messaggi[1].testo,
                 "Sincronizzazione riuscita: inviate 1, ricevute 0 registrazioni.");
        QCOMPARE(stato->text(), "Archivio condiviso: aggiornato");
        QCOMPARE(sulServer("anna"), 3);
    }

    // "Elimina impianto" in a shared archive says it removes the installation for everybody,
    // and the background sync takes the removal to the server.
    void eliminaPerTutti() {
        BancoProva b;
        app::FinestraImpianti* finestra = nullptr;
        apriImpianti(b, finestra);
        if (QTest::currentTestFailed())
            return;
        auto* elenco = finestra->findChild<QTreeWidget*>("lstImpianti");
        QTRY_COMPARE(elenco->topLevelItemCount(), 1);
        elenco->setCurrentItem(elenco->topLevelItem(0));
        QString domanda;
        QTimer::singleShot(0, [&domanda] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            domanda = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        finestra->findChild<QPushButton*>("cmdElimina")->click();
        QVERIFY2(domanda.contains("anche dall'archivio condiviso, per tutti"), qPrintable(domanda));
        QTRY_COMPARE(elenco->topLevelItemCount(), 0);
        QTRY_COMPARE(suServer("SELECT count(*) FROM eliminazioni WHERE autore = 'anna'"), 1);
        // Kept there, marked, for the administrator to bring back.
        QCOMPARE(suServer("SELECT count(*) FROM impianti WHERE eliminato IS NULL"), 0);
        QCOMPARE(suServer("SELECT count(*) FROM impianti WHERE eliminato_da = 'anna'"), 1);
    }

    // A login that needs a password: the background sync does not ask, the status bar says
    // so; "Sincronizza" asks, again after a wrong one, and the password given then serves the
    // background syncs of the run without ever being written down.
    void passwordChiestaETenutaInMemoria() {
        QVERIFY(server_->richiedePassword("carla"));
        QVERIFY(
            comeAmministratore("CREATE ROLE carla LOGIN PASSWORD 'segreta' IN ROLE installatori"));
        salvaImpostazioniServer(come("carla"));
        BancoProva b;
        QVERIFY(b.avvia());
        auto* stato = b.controllo<QLabel>("lblArchivio");
        QTRY_COMPARE(stato->text(), "Archivio condiviso: serve la password (\"Sincronizza\")");
        QVERIFY(b.domande.messaggi.isEmpty());

        QStringList password{"sbagliata", "segreta"};
        QStringList chieste;
        QTimer rispondi;
        connect(&rispondi, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (d == nullptr || password.isEmpty())
                return;
            chieste << d->labelText();
            d->setTextValue(password.takeFirst());
            d->accept();
        });
        rispondi.start(20);
        b.domande.rispondi(editor::Risposta::Ok);
        b.f().esegui("mnuSincronizza");
        QTRY_COMPARE(b.domande.messaggi.size(), 1);
        QCOMPARE(chieste, QStringList(2, "Password di carla per l'archivio condiviso:"));
        QCOMPARE(b.domande.messaggi[0].testo,
                 "Sincronizzazione riuscita: inviate 0, ricevute 0 registrazioni.");
        QCOMPARE(stato->text(), "Archivio condiviso: aggiornato");

        Archivio a;
        QCOMPARE(a.apri(percorsoPredefinito()), Stato::Scrittura);
        DatiCliente c;
        c.nome = "Verdi";
        Registrazione r = registrazione(a.creaImpianto(c, "2222")->id, "7");
        QVERIFY(a.aggiungi(r));
        QTRY_COMPARE(sulServer("carla"), 1);
        QCOMPARE(b.domande.messaggi.size(), 1);
        for (const QString& chiave : impostazioni::archivioUtente().allKeys())
            QVERIFY(!impostazioni::archivioUtente().value(chiave).toString().contains("segreta"));
    }

    // Another installer removes an installation for the team while this laptop holds a record
    // of it not yet sent: the next background sync sends it, removes the installation here too
    // and says where the record is.
    void eliminatoDaAltri() {
        ImpostazioniServer altrove = come("anna");
        altrove.porta = server_->porta() + 1;
        salvaImpostazioniServer(altrove);
        BancoProva b;
        QVERIFY(b.avvia());
        auto* stato = b.controllo<QLabel>("lblArchivio");
        Archivio a;
        QCOMPARE(a.apri(percorsoPredefinito()), Stato::Scrittura);
        const QUuid verdi = a.conCodice("2222").first().id;
        Registrazione r = registrazione(verdi, "8");
        QVERIFY(a.aggiungi(r));
        QTRY_COMPARE(stato->text(),
                     "Archivio condiviso: non raggiungibile, 1 registrazione da inviare");
        {
            ConnessioneServer bruno;
            QVERIFY(bruno.apri(come("bruno"), {}));
            QVERIFY(bruno.esegui(QStringLiteral("SELECT elimina_impianto($1, now())"),
                                 {verdi.toString(QUuid::WithoutBraces)}));
        }

        salvaImpostazioniServer(come("anna"));
        b.domande.rispondi(editor::Risposta::Ok);
        DatiCliente c;
        c.nome = "Gialli";
        Registrazione altra = registrazione(a.creaImpianto(c, "3333")->id, "2");
        QVERIFY(a.aggiungi(altra));
        QTRY_COMPARE(b.domande.messaggi.size(), 1);
        QCOMPARE(b.domande.messaggi[0].testo,
                 "L'impianto Verdi (periferica 2222) è stato eliminato per tutti da bruno; le "
                 "registrazioni inviate ora da questo computer (1) restano sul server con "
                 "l'impianto, che l'amministratore può ripristinare.");
        QTRY_COMPARE(stato->text(), "Archivio condiviso: aggiornato");
        QVERIFY(!a.impianto(verdi));
    }

    // An open "Impianti..." reads again what a sync brought, the installation and the record
    // chosen kept chosen: another's new installation comes first, and a new record of the
    // chosen one's above the one chosen.
    void impiantiDopoUnaSincronizzazione() {
        BancoProva b;
        app::FinestraImpianti* finestra = nullptr;
        apriImpianti(b, finestra);
        if (QTest::currentTestFailed())
            return;
        auto* elenco = finestra->findChild<QTreeWidget*>("lstImpianti");
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_COMPARE(elenco->topLevelItemCount(), 1);
        QTRY_COMPARE(storia->topLevelItemCount(), 1);
        QCOMPARE(elenco->currentItem()->text(1), "Gialli");

        daBruno([](Archivio& bruno) {
            Registrazione r = registrazione(bruno.conCodice("3333").first().id, "4");
            r.autore = "Bruno Neri";
            QVERIFY(bruno.aggiungi(r));
            DatiCliente c;
            c.nome = "Azzurri";
            Registrazione nuova = registrazione(bruno.creaImpianto(c, "4444")->id, "5");
            QVERIFY(bruno.aggiungi(nuova));
        });
        QTRY_COMPARE_WITH_TIMEOUT(elenco->topLevelItemCount(), 2, 15000);
        QCOMPARE(elenco->topLevelItem(0)->text(1), "Azzurri");
        QCOMPARE(elenco->currentItem()->text(1), "Gialli");
        QTRY_COMPARE(storia->topLevelItemCount(), 2);
        // The technician's name, with the login that signed it.
        QCOMPARE(storia->topLevelItem(0)->text(1), "Bruno Neri (bruno)");
        QCOMPARE(storia->indexOfTopLevelItem(storia->currentItem()), 1);
    }
};

QTEST_MAIN(TestArchivioCondiviso)
#include "test_archivio_condiviso.moc"
