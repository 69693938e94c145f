#include "ArchivioProva.h"
#include "RegistrazioniInAttesa.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <memory>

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
    // found by the opening (no database at all), by the check beside the window, or by the
    // first operation that meets the damage, also on a file a check found intact today.
    void danneggiato_data() {
        QTest::addColumn<bool>("intestazione");
        QTest::addColumn<bool>("sottofondo");
        QTest::addColumn<bool>("intattoOggi");
        QTest::addColumn<bool>("leggi");
        QTest::newRow("pagine interne, riga di comando") << false << false << false << true;
        QTest::newRow("non è un database") << true << false << false << false;
        QTest::newRow("non è un database, in sottofondo") << true << true << false << false;
        QTest::newRow("pagine interne, trovate dal controllo") << false << true << false << false;
        QTest::newRow("pagine interne, controllo superato oggi") << false << true << true << true;
    }
    void danneggiato() {
        QFETCH(bool, intestazione);
        QFETCH(bool, sottofondo);
        QFETCH(bool, intattoOggi);
        QFETCH(bool, leggi);
        riempi(percorso_, 6);
        const ControlloInSottofondo modo(sottofondo);
        if (intattoOggi) {
            QCOMPARE(controllaIntegrita(percorso_).stato, EsitoControllo::Stato::Superato);
            Archivio a;
            QCOMPARE(a.apri(percorso_), Stato::Scrittura);
            QVERIFY(!a.inControllo());
        }
        QByteArray byte = prova::contenutoDi(percorso_);
        QVERIFY(byte.size() > 4 * 4096);
        if (intestazione)
            byte.replace(0, 16, QByteArray(16, 'x'));
        else
            byte.replace(4096, byte.size() - 4096, QByteArray(byte.size() - 4096, '\x5a'));
        QVERIFY(prova::scriviFile(percorso_, byte));

        Archivio a;
        a.apri(percorso_);
        if (leggi)
            QVERIFY(a.cerca("").isEmpty());
        QTRY_VERIFY(!a.inControllo());
        QVERIFY(a.stato() != Stato::Scrittura);
        QVERIFY2(a.avviso().contains(QDir::toNativeSeparators(percorso_)), qPrintable(a.avviso()));
        Registrazione r = prova::registrazione(QUuid::createUuid(), prova::recordDi("X", "1"));
        QVERIFY(!a.aggiungi(r));
        QVERIFY(!a.creaImpianto(prova::cliente("X"), "1"));
        a.chiudi();
        Archivio altro; // another archive of the same program knows it too
        altro.apri(percorso_);
        QVERIFY(altro.stato() != Stato::Scrittura);
        altro.chiudi();
        // What --archivio-verifica tells: damaged, with SQLite's findings.
        const EsitoControllo e = controllaIntegrita(percorso_);
        QCOMPARE(e.stato, EsitoControllo::Stato::Danneggiato);
        QVERIFY(!e.rilievi.isEmpty());
        QCOMPARE(prova::contenutoDi(percorso_), byte);
    }

    // Beside the window the whole file is checked once a day: the time it last passed is kept
    // in the file, whichever program checked it, and the check runs again once it is a day old.
    void controlloUnaVoltaAlGiorno() {
        riempi(percorso_, 1);
        const ControlloInSottofondo modo(true);
        {
            Archivio a;
            QCOMPARE(a.apri(percorso_), Stato::Scrittura);
            QTRY_VERIFY(!a.inControllo());
            QVERIFY(ultimoControlloSuperato(a.db()).isValid());
        }
        for (const int ore : {23, 25}) {
            const QDateTime superato = QDateTime::currentDateTimeUtc().addSecs(-3600 * ore);
            {
                Connessione c(percorso_);
                QSqlDatabase db = c.db();
                QSqlError e;
                QVERIFY(notaControlloSuperato(db, superato, e));
            }
            Archivio a;
            QCOMPARE(a.apri(percorso_), Stato::Scrittura);
            QCOMPARE(a.inControllo(), ore > 24);
            QTRY_VERIFY(!a.inControllo());
            QCOMPARE(ultimoControlloSuperato(a.db()) > superato, ore > 24);
            QCOMPARE(a.stato(), Stato::Scrittura);
        }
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
        // Checked on request, and found intact, but its pass is not noted in it.
        QCOMPARE(controllaIntegrita(percorso_).stato, EsitoControllo::Stato::Superato);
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

    // Another program in the middle of a write: the record waits its turn and goes in once
    // the other one has committed.
    void attendeUnAltroProgramma() {
        riempi(percorso_, 1);
        Archivio a;
        QCOMPARE(a.apri(percorso_), Stato::Scrittura);
        const QUuid impianto = a.cerca("").first().id;
        QSemaphore preso;
        QSemaphore lascia;
        std::unique_ptr<QThread> altro(QThread::create([this, &preso, &lascia] {
            Connessione c(percorso_);
            c.esegui("BEGIN IMMEDIATE");
            c.esegui("UPDATE impianti SET etichetta = 'altro'");
            preso.release();
            lascia.acquire();
            c.esegui("COMMIT");
        }));
        altro->start();
        preso.acquire();
        // The other program commits while this one waits (or, on a slow machine, before).
        std::unique_ptr<QThread> rilascio(QThread::create([&lascia] {
            QThread::msleep(200);
            lascia.release();
        }));
        rilascio->start();
        Registrazione r = prova::registrazione(impianto, prova::recordDi("Rossi", "1234", "9"));
        QVERIFY2(a.aggiungi(r), qPrintable(a.errore()));
        rilascio->wait();
        altro->wait();
        QCOMPARE(a.numeroRegistrazioni(), 2);
        QCOMPARE(a.impianto(impianto)->etichetta, "altro");
    }

    // A record the archive cannot take (here: a newer program's file) waits beside it and goes
    // in, with the new installation it makes, at the next opening that can write; once, also
    // when two archives open it.
    void registrazioneInAttesa() {
        riempi(percorso_, 1);
        QVERIFY(Connessione(percorso_).esegui("PRAGMA user_version = 99"));
        const Impianto nuovo = nuovoImpianto(prova::cliente("Verdi"), "7777");
        Registrazione r = prova::registrazione(QUuid(), prova::recordDi("Verdi", "7777"));
        {
            Archivio a;
            QCOMPARE(a.apri(percorso_), Stato::SolaLettura);
            QString messaggio;
            QVERIFY(!registraOConserva(a, r, nuovo, messaggio));
            QVERIFY2(messaggio.contains(QDir::toNativeSeparators(cartellaInAttesa(percorso_))),
                     qPrintable(messaggio));
            QVERIFY(messaggio.contains("prossima apertura"));
        }
        QCOMPARE(QDir(cartellaInAttesa(percorso_)).entryList(QDir::Files).size(), 1);
        QVERIFY(Connessione(percorso_).esegui(
            QString("PRAGMA user_version = %1").arg(kVersioneSchema)));
        Archivio a;
        Archivio b;
        QCOMPARE(a.apri(percorso_), Stato::Scrittura);
        QCOMPARE(b.apri(percorso_), Stato::Scrittura);
        const std::optional<Registrazione> scritta = b.registrazione(r.id);
        QVERIFY(scritta);
        QCOMPARE(scritta->impianto, nuovo.id);
        QCOMPARE(scritta->record, r.record);
        QCOMPARE(b.impianto(nuovo.id)->codice, "7777");
        QCOMPARE(b.numeroRegistrazioni(), 2);
        QVERIFY(!QFileInfo::exists(cartellaInAttesa(percorso_)));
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
        int impianti = 0;
        for (int n = 0; n < 20; ++n) {
            prima.clear();
            for (const Registrazione& x : a.storia(impianto))
                prima.insert(x.id);
            r = prova::registrazione(impianto,
                                     prova::recordDi("Rossi", "1234", QString::number(n % 9 + 1)));
            r.immagine = QByteArray(1354, char(n));
            impianti = a.numeroImpianti();
            // Every other record makes an installation of its own, in the same transaction.
            const bool conNuovo = n % 2 == 1;
            if (!(conNuovo ? a.aggiungi(r, nuovoImpianto(prova::cliente("Nuovo"), "1"))
                           : a.aggiungi(r)))
                break;
            if (conNuovo)
                r.impianto = impianto;
        }
        QCOMPARE(a.errore(), "il disco è pieno");
        QCOMPARE(a.numeroImpianti(), impianti);
        QSet<QUuid> dopo;
        r.impianto = impianto;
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
