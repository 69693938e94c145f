// One sync with the team's archive from the command line, against a PostgreSQL server the test
// starts: with a connection string or a service for this run, and the refusals.

#include "ArchivioSulServer.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "ServerPostgres.h"
#include "Shell.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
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

    QString connessione(const QString& altro = "dbname=archivio") const {
        return QString("host='%1' port=%2 user=anna sslmode=disable %3")
            .arg(server_->host())
            .arg(server_->porta())
            .arg(altro);
    }

private slots:
    void initTestCase() {
        server_ = std::make_unique<ServerPostgres>();
        if (server_->binariAssenti())
            QSKIP(qPrintable(server_->motivo()));
        QVERIFY2(server_->motivo().isEmpty(), qPrintable(server_->motivo()));
        const QString errore = preparaArchivioSulServer(*server_, ARCHIVIO_SQL, {"anna"});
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

    // Three laptops, each a data folder of its own, import and sync in a random order through
    // real processes, some killed mid-way; at the end every laptop holds the same installations
    // and records, each once, and so does the server.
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
        const QString conn = connessione("dbname=archivio");
        int file = 0;
        for (int passo = 0; passo < 40; ++passo) {
            const int portatile = int(caso.bounded(3));
            QProcess p;
            if (caso.bounded(2) == 0) {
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
            QVERIFY(avvia(portatile, {"--archivio-sincronizza", conn}, p));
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
                QVERIFY(avvia(portatile, {"--archivio-sincronizza", conn}, p));
                QVERIFY(p.waitForFinished(60000));
                QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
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
                               "registrazioni_da_inviare)"));
                QVERIFY(q.next());
                contenuti << q.value(0).toString();
                QCOMPARE(q.value(1).toInt(), 0);
            }
            QSqlDatabase::removeDatabase(nome);
        }
        QVERIFY(!contenuti[0].isEmpty());
        QCOMPARE(contenuti[1], contenuti[0]);
        QCOMPARE(contenuti[2], contenuti[0]);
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
