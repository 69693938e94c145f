// One sync with the team's archive from the command line, against a PostgreSQL server the test
// starts: with a connection string or a service for this run, and the refusals.

#include "ArchivioSulServer.h"
#include "ConnessioneServer.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "ServerPostgres.h"
#include "Shell.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUuid>

class TestSincronizzaDaShell : public QObject {
    Q_OBJECT

    std::unique_ptr<ServerPostgres> server_;
    QTemporaryDir cartella_;

    QString connessione(const QString& altro = "dbname=archivio",
                        const QString& utente = "anna") const {
        return QString("host='%1' port=%2 user=%3 sslmode=disable %4")
            .arg(server_->host())
            .arg(server_->porta())
            .arg(utente, altro);
    }

private slots:
    void initTestCase() {
        server_ = std::make_unique<ServerPostgres>();
        if (server_->binariAssenti())
            QSKIP(qPrintable(server_->motivo()));
        QVERIFY2(server_->motivo().isEmpty(), qPrintable(server_->motivo()));
        const QString errore =
            preparaArchivioSulServer(*server_, ARCHIVIO_SQL, {"anna", "bruno", "carla"});
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    // A record made here goes up once; the exit status and the lines say what happened.
    void sincronizza() {
        editor::DatiProgrammazione d;
        d.setTesto(editor::Testo::txtNome, "Rossi");
        d.setTesto(editor::Testo::txtCodice, "6101");
        QVERIFY(QDir().mkpath(cartella_.filePath("krl")));
        QCOMPARE(files::Salva_Dati(d, cartella_.filePath("krl/a.krl")), files::Esito::Ok);
        QCOMPARE(esegui({"--archivio-importa", cartella_.filePath("krl")}).stato, 0);

        const Esecuzione nonImpostato = esegui({"--archivio-sincronizza"});
        QCOMPARE(nonImpostato.stato, 1);
        QVERIFY2(nonImpostato.err.contains("Nessun archivio condiviso impostato"),
                 nonImpostato.err.constData());

        Esecuzione e = esegui({"--archivio-sincronizza", connessione()});
        QVERIFY2(e.stato == 0, e.err.constData());
        QCOMPARE(e.out, "Sincronizzazione riuscita: inviate 1, ricevute 0 registrazioni.\n");
        e = esegui({"--archivio-sincronizza=" + connessione()});
        QCOMPARE(e.stato, 0);
        QCOMPARE(e.out, "Sincronizzazione riuscita: inviate 0, ricevute 0 registrazioni.\n");

        // A service of the user's service file, and a postgresql:// address.
        QFile servizi(cartella_.filePath("pg_service.conf"));
        QVERIFY(servizi.open(QIODevice::WriteOnly));
        servizi.write(QString("[squadra]\nhost=%1\nport=%2\ndbname=archivio\nuser=anna\n"
                              "sslmode=disable\n")
                          .arg(server_->host())
                          .arg(server_->porta())
                          .toUtf8());
        servizi.close();
        qputenv("PGSERVICEFILE", QFile::encodeName(servizi.fileName()));
        QCOMPARE(esegui({"--archivio-sincronizza", "service=squadra"}).stato, 0);
        const QString indirizzo =
            QString("postgresql://anna@/archivio?host=%1&port=%2&sslmode=disable")
                .arg(QString::fromLatin1(QUrl::toPercentEncoding(server_->host())),
                     QString::number(server_->porta()));
        e = esegui({"--archivio-sincronizza", indirizzo});
        QVERIFY2(e.stato == 0, e.err.constData());
    }

    // Three laptops, each a data folder and a login of its own, import, remove installations
    // and sync in a random order through real processes, some syncs killed mid-way; at the end
    // every laptop holds the same installations and records, each once, those the server
    // shows, and none of those removed.
    void portatiliACaso() {
        const quint32 seme = QRandomGenerator::global()->generate();
        qInfo("seme %u", seme);
        QRandomGenerator caso(seme);
        QTemporaryDir cartelle[3];
        const auto avvia = [&](int portatile, const QStringList& argomenti, QProcess& p) {
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert("PROGRAMMATORE_IMPOSTAZIONI", cartelle[portatile].path());
            ambiente.insert("PROGRAMMATORE_DATI", cartelle[portatile].filePath("dati"));
            p.setProcessEnvironment(ambiente);
            p.start(PROGRAMMATORE_ESEGUIBILE, argomenti);
            return p.waitForStarted();
        };
        const QString utenti[3] = {"anna", "bruno", "carla"};
        const auto conn = [&](int portatile) {
            return connessione("dbname=archivio", utenti[portatile]);
        };
        // Within the server's bound of removals an hour for each login.
        int rimozioni[3] = {};
        QSet<QString> eliminati;
        int file = 0;
        for (int passo = 0; passo < 50; ++passo) {
            const int portatile = int(caso.bounded(3));
            QProcess p;
            const int mossa = int(caso.bounded(6));
            if (mossa == 0 && rimozioni[portatile] < 4) {
                QVERIFY(avvia(portatile, {"--archivio-elenco", "--json"}, p));
                QVERIFY(p.waitForFinished(60000));
                const QJsonArray impianti =
                    QJsonDocument::fromJson(p.readAllStandardOutput()).array();
                if (impianti.isEmpty())
                    continue;
                const QString id =
                    impianti[int(caso.bounded(impianti.size()))].toObject()["id"].toString();
                QProcess elimina;
                QVERIFY(avvia(portatile, {"--archivio-elimina", id}, elimina));
                QVERIFY(elimina.waitForFinished(60000));
                QVERIFY2(elimina.exitCode() == 0, elimina.readAllStandardError().constData());
                eliminati.insert(id);
                ++rimozioni[portatile];
                continue;
            }
            if (mossa < 3) {
                editor::DatiProgrammazione d;
                d.setTesto(editor::Testo::txtNome, QString("Cliente %1").arg(caso.bounded(4)));
                d.setTesto(editor::Testo::txtCodice, QString::number(6200 + caso.bounded(4)));
                d.setTesto(editor::Testo::txtNumeroSquilli, QString::number(caso.bounded(1, 15)));
                const QString cartella = cartelle[portatile].filePath(QString("krl%1").arg(++file));
                QVERIFY(QDir().mkpath(cartella));
                QCOMPARE(files::Salva_Dati(d, cartella + "/a.krl"), files::Esito::Ok);
                QVERIFY(avvia(portatile, {"--archivio-importa", cartella}, p));
                QVERIFY(p.waitForFinished(60000));
                QCOMPARE(p.exitCode(), 0);
                continue;
            }
            QVERIFY(avvia(portatile, {"--archivio-sincronizza", conn(portatile)}, p));
            if (caso.bounded(3) == 0) {
                // Cut off wherever it has got to.
                QTest::qWait(int(caso.bounded(150)));
                p.kill();
            }
            QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(60000));
        }
        // Everybody syncs until all is through, twice round.
        for (int giro = 0; giro < 2; ++giro)
            for (int portatile = 0; portatile < 3; ++portatile) {
                QProcess p;
                QVERIFY(avvia(portatile, {"--archivio-sincronizza", conn(portatile)}, p));
                QVERIFY(p.waitForFinished(60000));
                QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
                QVERIFY2(!p.readAllStandardOutput().contains("rimandate"), "removals held back");
            }
        QStringList contenuti;
        for (QTemporaryDir& c : cartelle) {
            const QString nome = QUuid::createUuid().toString();
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", nome);
                db.setDatabaseName(c.filePath("dati/archivio.sqlite"));
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec("SELECT (SELECT group_concat(id) FROM (SELECT id FROM impianti "
                               "ORDER BY id)) || '/' || (SELECT group_concat(id) FROM (SELECT id "
                               "FROM registrazioni ORDER BY id)), (SELECT count(*) FROM "
                               "registrazioni_da_inviare) + (SELECT count(*) FROM "
                               "eliminazioni_da_inviare)"));
                QVERIFY(q.next());
                contenuti << q.value(0).toString();
                QCOMPARE(q.value(1).toInt(), 0);
                QSqlQuery tolti(db);
                QVERIFY(tolti.exec("SELECT id FROM impianti"));
                while (tolti.next())
                    QVERIFY2(!eliminati.contains(tolti.value(0).toString()),
                             qPrintable(tolti.value(0).toString()));
            }
            QSqlDatabase::removeDatabase(nome);
        }
        QVERIFY(!contenuti[0].isEmpty());
        QCOMPARE(contenuti[1], contenuti[0]);
        QCOMPARE(contenuti[2], contenuti[0]);

        // What the server shows of its archive is what every laptop holds; the removed ones
        // it keeps, marked.
        archivio::ImpostazioniServer i;
        i.host = server_->host();
        i.porta = server_->porta();
        i.database = "archivio";
        i.utente = ServerPostgres::amministratore();
        i.modoTls = "disable";
        archivio::ConnessioneServer admin;
        QVERIFY2(admin.apri(i, QString()), qPrintable(admin.errore().causa));
        archivio::ConnessioneServer::Righe r;
        QVERIFY(admin.esegui(
            "SELECT coalesce((SELECT string_agg(id::text, ',' ORDER BY id::text) FROM impianti "
            "WHERE eliminato IS NULL), '') || '/' || coalesce((SELECT string_agg(r.id::text, "
            "',' ORDER BY r.id::text) FROM registrazioni r JOIN impianti i ON i.id = r.impianto "
            "WHERE i.eliminato IS NULL), ''), (SELECT count(DISTINCT impianto) FROM eliminazioni)",
            {}, &r));
        QCOMPARE(r.value(0).value(0).toString(), contenuti[0]);
        qInfo("impianti eliminati: %d", int(eliminati.size()));
        QCOMPARE(r.value(0).value(1).toInt(), int(eliminati.size()));
    }

    // What is refused, and how: a password on the line before anything is tried.
    void rifiutate_data() {
        QTest::addColumn<QString>("connessione");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("password") << connessione("dbname=archivio password=segreta") << 2
                                  << "la password non va sulla riga di comando";
        QTest::newRow("password nell'indirizzo") << "postgresql://anna:segreta@localhost/archivio"
                                                 << 2 << "la password non va sulla riga";
        QTest::newRow("senza database") << "host=localhost" << 2 << "né il database";
        QTest::newRow("virgoletta") << "dbname='archivio" << 2 << "virgoletta di chiusura";
        QTest::newRow("tls sconosciuto") << "dbname=a sslmode=forse" << 2 << "sslmode";
        QTest::newRow("database assente")
            << connessione("dbname=nessuno") << 1 << "Archivio condiviso non raggiungibile";
    }
    void rifiutate() {
        QFETCH(QString, connessione);
        QFETCH(int, stato);
        QFETCH(QString, messaggio);
        const Esecuzione e = esegui({"--archivio-sincronizza", connessione});
        QCOMPARE(e.stato, stato);
        QVERIFY2(QString::fromUtf8(e.err).contains(messaggio), e.err.constData());
        QVERIFY(e.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSincronizzaDaShell)
#include "test_sincronizza_da_shell.moc"
