// One sync with the team's archive from the command line, against a PostgreSQL server the test
// starts: with a connection string or a service for this run, and the refusals.

#include "ArchivioSulServer.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "ServerPostgres.h"
#include "Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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
