// The window with a team's archive on a real PostgreSQL server that the test starts: synced in
// the background from the start and after each record, the state in the status bar, and
// "Sincronizza" with its outcome, also when the server is out of reach.

#include "Archivio.h"
#include "ArchivioSulServer.h"
#include "BancoProva.h"
#include "Scrittura.h"
#include "ServerCondiviso.h"
#include "ServerPostgres.h"
#include "Sincronizzazione.h"

#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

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

    // Records on the server, by anyone, or by this user.
    int sulServer(const QString& autore = QString()) {
        const QString nome = QUuid::createUuid().toString();
        int n = -1;
        {
            QSqlDatabase db = connettiServer(come(ServerPostgres::amministratore()), {}, nome);
            QSqlQuery q(db);
            q.prepare("SELECT count(*) FROM registrazioni WHERE ? = '' OR autore = ?");
            q.addBindValue(autore);
            q.addBindValue(autore);
            if (q.exec() && q.next())
                n = q.value(0).toInt();
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
        return n;
    }

    // Another installer's laptop adds a record to the installation and syncs.
    void registraDaBruno(const QString& squilli) {
        Archivio b;
        QCOMPARE(b.apri(altroPortatile_.filePath("archivio.sqlite")), Stato::Scrittura);
        const QString nome = QUuid::createUuid().toString();
        {
            QSqlDatabase db = connettiServer(come("bruno"), {}, nome);
            QVERIFY(sincronizza(b, db).riuscita);
            Registrazione r = registrazione(impianto_, squilli);
            QVERIFY(b.aggiungi(r));
            QVERIFY(sincronizza(b, db).riuscita);
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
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
        QVERIFY(b.domande.messaggi.isEmpty());

        {
            Archivio a;
            QCOMPARE(a.apri(percorsoPredefinito()), Stato::Scrittura);
            Registrazione r = registrazione(impianto_, "4");
            QVERIFY(a.aggiungi(r));
        }
        QTRY_COMPARE(sulServer("anna"), 2);
        QTRY_COMPARE(stato->text(), "Archivio condiviso: aggiornato");

        registraDaBruno("5");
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
};

QTEST_MAIN(TestArchivioCondiviso)
#include "test_archivio_condiviso.moc"
