#include "ArchivioProva.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace archivio;

namespace {

// A plain connection of the test's own to the file, beside the archive's.
class Connessione {
public:
    explicit Connessione(const QString& percorso) : nome_(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", nome_);
        db.setDatabaseName(percorso);
        db.open();
    }
    ~Connessione() {
        QSqlDatabase::database(nome_, false).close();
        QSqlDatabase::removeDatabase(nome_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(nome_, false); }
    bool esegui(const QString& sql) const {
        QSqlQuery q(db());
        return q.exec(sql);
    }

private:
    QString nome_;
};

// The window's way of checking, for one test.
class ControlloInSottofondo {
public:
    explicit ControlloInSottofondo(bool attivo) { setControlloInSottofondo(attivo); }
    ~ControlloInSottofondo() { setControlloInSottofondo(false); }
    ControlloInSottofondo(const ControlloInSottofondo&) = delete;
    ControlloInSottofondo& operator=(const ControlloInSottofondo&) = delete;
};

// An archive with one installation and a few records, closed again.
void riempi(const QString& percorso, int registrazioni = 3) {
    Archivio a;
    a.apri(percorso);
    const std::optional<Impianto> i = a.creaImpianto(prova::cliente("Rossi"), "1234");
    for (int n = 0; n < registrazioni; ++n) {
        Registrazione r =
            prova::registrazione(i->id, prova::recordDi("Rossi", "1234", QString::number(n + 1)));
        a.aggiungi(r);
    }
}

} // namespace

// The archive's file as the program finds it on disk: damaged, of a newer or an older program,
// locked by another one. Whatever it is, what the program cannot trust it leaves as it was.
class TestArchivioFile : public QObject {
    Q_OBJECT

    QTemporaryDir cartella_;
    QString percorso_;

private slots:
    void init() {
        percorso_ = cartella_.filePath(QString("%1/%2/archivio.sqlite")
                                           .arg(QTest::currentTestFunction(),
                                                QString::number(qHash(QTest::currentDataTag()))));
    }

    void creaCartellaWalEVersione() {
        Archivio a;
        QCOMPARE(a.apri(percorso_), Stato::Scrittura);
        QVERIFY(QFileInfo(percorso_).isFile());
        QCOMPARE(versioneSchema(a.db()), kVersioneSchema);
        QSqlQuery q(a.db());
        QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
        QCOMPARE(q.value(0).toString(), "wal");
        QVERIFY(q.exec("PRAGMA foreign_keys") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(a.copiaPrimaDellAggiornamento().isEmpty());
    }

    // A damaged file is read-only or closed, named in the warning, and not one byte changes:
    // checked before the opening returns (the command line) or beside it (the window), and also
    // when the same file was found intact a moment before.
    void danneggiato_data() {
        QTest::addColumn<bool>("intestazione");
        QTest::addColumn<bool>("sottofondo");
        QTest::addColumn<bool>("intattoPrima");
        QTest::newRow("pagine interne") << false << false << false;
        QTest::newRow("non è un database") << true << false << false;
        QTest::newRow("pagine interne, in sottofondo") << false << true << false;
        QTest::newRow("non è un database, in sottofondo") << true << true << false;
        QTest::newRow("dopo un controllo riuscito") << false << false << true;
        QTest::newRow("dopo un controllo riuscito, in sottofondo") << false << true << true;
    }
    void danneggiato() {
        QFETCH(bool, intestazione);
        QFETCH(bool, sottofondo);
        QFETCH(bool, intattoPrima);
        riempi(percorso_, 6);
        const ControlloInSottofondo modo(sottofondo);
        if (intattoPrima) {
            Archivio a;
            QCOMPARE(a.apri(percorso_), Stato::Scrittura);
            QCOMPARE(a.cerca("rossi").size(), 1);
            QTRY_VERIFY(!a.inControllo());
            QCOMPARE(a.stato(), Stato::Scrittura);
        }
        QByteArray byte = prova::contenutoDi(percorso_);
        QVERIFY(byte.size() > 4 * 4096);
        if (intestazione)
            byte.replace(0, 16, QByteArray(16, 'x'));
        else
            byte.replace(2 * 4096, 4096, QByteArray(4096, '\x5a'));
        QVERIFY(prova::scriviFile(percorso_, byte));

        Archivio a;
        a.apri(percorso_);
        QTRY_VERIFY(!a.inControllo());
        QVERIFY(a.stato() != Stato::Scrittura);
        QVERIFY2(a.avviso().contains(QDir::toNativeSeparators(percorso_)), qPrintable(a.avviso()));
        Registrazione r = prova::registrazione(QUuid::createUuid(), prova::recordDi("X", "1"));
        QVERIFY(!a.aggiungi(r));
        QVERIFY(!a.creaImpianto(prova::cliente("X"), "1"));
        a.chiudi();
        QCOMPARE(prova::contenutoDi(percorso_), byte);
    }

    // Beside the window, an intact archive reads at once and a write waits for the check; what
    // the program itself then writes needs no new check, what another program changes does.
    void scritturaDopoIlControlloInSottofondo() {
        riempi(percorso_, 1);
        const ControlloInSottofondo modo(true);
        bool primo = true;
        for (const bool altroProgramma : {false, false, true}) {
            if (altroProgramma)
                QVERIFY(Connessione(percorso_).esegui("UPDATE impianti SET etichetta = 'x'"));
            Archivio a;
            QCOMPARE(a.apri(percorso_), Stato::Scrittura);
            if (!primo && !altroProgramma)
                QVERIFY(!a.inControllo()); // known intact: no new check
            primo = false;
            QCOMPARE(a.cerca("rossi").size(), 1);
            Registrazione r =
                prova::registrazione(a.cerca("rossi").first().id, prova::recordDi("Rossi", "1"));
            QVERIFY2(a.aggiungi(r), qPrintable(a.errore()));
            QVERIFY(!a.inControllo());
            QVERIFY(a.avviso().isEmpty());
            QCOMPARE(controlloNoto(percorso_).stato, EsitoControllo::Stato::Superato);
        }
        QCOMPARE(controlloNoto(percorso_).stato, EsitoControllo::Stato::Superato);
        QVERIFY(Connessione(percorso_).esegui("UPDATE impianti SET etichetta = 'y'"));
        QCOMPARE(controlloNoto(percorso_).stato, EsitoControllo::Stato::Nessuno);

        // Written through the connection without confermaPropria(): checked once it is asked for
        // again.
        Archivio a;
        a.apri(percorso_);
        QVERIFY(QSqlQuery(a.db()).exec("UPDATE impianti SET etichetta = 'z'"));
        QCOMPARE(controlloNoto(percorso_).stato, EsitoControllo::Stato::Nessuno);
        a.db();
        QTRY_COMPARE(controlloNoto(percorso_).stato, EsitoControllo::Stato::Superato);
    }

    void versionePiuRecente() {
        riempi(percorso_);
        QVERIFY(Connessione(percorso_).esegui("PRAGMA user_version = 99"));
        const QByteArray prima = prova::contenutoDi(percorso_);
        {
            Archivio a;
            QCOMPARE(a.apri(percorso_), Stato::SolaLettura);
            QVERIFY(a.avviso().contains("più recente"));
            QVERIFY(a.avviso().contains(QDir::toNativeSeparators(percorso_)));
            QCOMPARE(a.cerca("rossi").size(), 1); // still readable
            QVERIFY(!a.creaImpianto(prova::cliente("Nuovo"), "1"));
            QVERIFY(a.errore().contains("sola lettura"));
        }
        QCOMPARE(prova::contenutoDi(percorso_), prima);
    }

    // An archive of the first version is copied aside as it was, then brought up to date with
    // its data kept.
    void aggiornaDallaPrimaVersione() {
        QDir().mkpath(QFileInfo(percorso_).absolutePath());
        {
            Connessione c(percorso_);
            QSqlDatabase db = c.db();
            QSqlError e;
            QVERIFY(aggiornaSchema(db, 0, 1, e));
            QVERIFY(c.esegui("INSERT INTO impianti VALUES ('00000000-0000-4000-8000-000000000001',"
                             " '4321', 'Neri', '', '', '', '', '', '', '', '', '', '',"
                             " '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z', 'neri')"));
        }
        Archivio a;
        QCOMPARE(a.apri(percorso_), Stato::Scrittura);
        QCOMPARE(versioneSchema(a.db()), kVersioneSchema);
        QCOMPARE(a.cerca("neri").size(), 1);
        const QString copia = a.copiaPrimaDellAggiornamento();
        QVERIFY(QFileInfo(copia).isFile());
        QCOMPARE(QFileInfo(copia).absolutePath(), QFileInfo(percorso_).absolutePath());
        Connessione vecchia(copia);
        QSqlDatabase db = vecchia.db();
        QCOMPARE(versioneSchema(db), 1);
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT nome FROM impianti") && q.next());
        QCOMPARE(q.value(0).toString(), "Neri");
    }

    // An archive of the version before the clock: a record written here after the update still
    // comes after the newest one it held, even with a clock behind it.
    void aggiornaDallaVersionePrecedente() {
        QDir().mkpath(QFileInfo(percorso_).absolutePath());
        const QString impianto = "00000000-0000-4000-8000-000000000002";
        {
            Connessione c(percorso_);
            QSqlDatabase db = c.db();
            QSqlError e;
            QVERIFY(aggiornaSchema(db, 0, 4, e));
            QVERIFY(c.esegui("INSERT INTO impianti VALUES ('" + impianto +
                             "', '4321', 'Neri', '', '', '', '', '', '', '', '', '', '',"
                             " '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z', 'neri')"));
            QSqlQuery q(db);
            q.prepare("INSERT INTO registrazioni VALUES (?, ?, '2030-01-01T00:00:00.000Z', 'x', "
                      "1, 1, ?, NULL, '[]')");
            q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            q.addBindValue(impianto);
            q.addBindValue(prova::recordDi("Neri", "4321"));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        Archivio a;
        QCOMPARE(a.apri(percorso_), Stato::Scrittura);
        QCOMPARE(versioneSchema(a.db()), kVersioneSchema);
        QVERIFY(QFileInfo(a.copiaPrimaDellAggiornamento()).isFile());
        const Impianto altro = *a.creaImpianto(prova::cliente("Gialli"), "9876");
        Registrazione r = prova::registrazione(altro.id, prova::recordDi("Gialli", "9876"));
        QVERIFY(a.aggiungi(r));
        QCOMPARE(r.quando, QDateTime(QDate(2030, 1, 1), QTime(0, 0, 0, 1), Qt::UTC));
    }

    // Another program in the middle of a write: the record is refused with the cause named,
    // and the archive holds what it held.
    void bloccatoDaUnAltroProgramma() {
        riempi(percorso_, 1);
        Archivio a;
        QCOMPARE(a.apri(percorso_), Stato::Scrittura);
        const QUuid impianto = a.cerca("").first().id;
        {
            Connessione altro(percorso_);
            QVERIFY(altro.esegui("BEGIN IMMEDIATE"));
            Registrazione r = prova::registrazione(impianto, prova::recordDi("Rossi", "1234", "9"));
            QVERIFY(!a.aggiungi(r));
            QVERIFY2(a.errore().contains("bloccato"), qPrintable(a.errore()));
            QVERIFY(altro.esegui("ROLLBACK"));
        }
        QCOMPARE(a.numeroRegistrazioni(), 1);
        Registrazione r = prova::registrazione(impianto, prova::recordDi("Rossi", "1234", "9"));
        QVERIFY(a.aggiungi(r));
    }

    // The disk fills up in the middle of the records (the file may not grow past the pages it
    // has): the record that does not fit is refused with the cause named, leaving the archive
    // whole and as it was, and the next one goes in once there is room.
    void discoPieno() {
        riempi(percorso_, 1);
        Archivio a;
        QCOMPARE(a.apri(percorso_), Stato::Scrittura);
        const QUuid impianto = a.cerca("").first().id;
        QSqlQuery q(a.db());
        QVERIFY(q.exec("PRAGMA page_count") && q.next());
        const int pagine = q.value(0).toInt();
        QVERIFY(q.exec(QString("PRAGMA max_page_count = %1").arg(pagine)));
        QSet<QUuid> prima;
        Registrazione r;
        for (int n = 0; n < 20; ++n) {
            prima.clear();
            for (const Registrazione& x : a.storia(impianto))
                prima.insert(x.id);
            r = prova::registrazione(impianto,
                                     prova::recordDi("Rossi", "1234", QString::number(n % 9 + 1)));
            r.immagine = QByteArray(1354, char(n));
            if (!a.aggiungi(r))
                break;
        }
        QCOMPARE(a.errore(), "il disco è pieno");
        QSet<QUuid> dopo;
        for (const Registrazione& x : a.storia(impianto))
            dopo.insert(x.id);
        QCOMPARE(dopo, prima);
        QVERIFY(!a.registrazione(r.id));
        QVERIFY(q.exec("PRAGMA integrity_check") && q.next());
        QCOMPARE(q.value(0).toString(), "ok");
        QVERIFY(q.exec("PRAGMA max_page_count = 1000000"));
        QVERIFY2(a.aggiungi(r), qPrintable(a.errore()));
    }

    void nonUnFile() {
        QVERIFY(QDir().mkpath(percorso_));
        Archivio a;
        QCOMPARE(a.apri(percorso_), Stato::Chiuso);
        QVERIFY(a.avviso().contains("non è un file"));
    }
};

QTEST_GUILESS_MAIN(TestArchivioFile)
#include "test_archivio_file.moc"
