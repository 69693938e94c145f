#include "ArchivioProva.h"
#include "CostruisciImmagine.h"
#include "ImmagineArchiviata.h"
#include "Lettura.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace archivio;

// Installations and their records in a fresh archive: what goes in comes out, records stay as
// written, searches find customers however they are typed.
class TestArchivio : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> cartella_;
    // Declared after the directory, so it is also destroyed before it.
    std::unique_ptr<Archivio> a_;

    // Ends the whole run on failure: QVERIFY returns without a value, so it cannot be used in a
    // function that returns an Impianto.
    Impianto crea(const QString& nome, const QString& codice, const QString& localita = {}) {
        DatiCliente c;
        c.nome = nome;
        c.localita = localita;
        const std::optional<Impianto> i = a_->creaImpianto(c, codice);
        if (!i)
            qFatal("impianto non creato: %s", qPrintable(a_->errore()));
        return *i;
    }

private slots:
    void init() {
        cartella_ = std::make_unique<QTemporaryDir>();
        a_ = std::make_unique<Archivio>();
        QVERIFY2(a_->apri(cartella_->filePath("archivio.sqlite")) == Stato::Scrittura,
                 qPrintable(a_->avviso()));
        QVERIFY(a_->avviso().isEmpty());
    }
    void cleanup() {
        // The archive goes first, so that its file is closed when the directory is deleted;
        // Windows does not delete open files.
        a_.reset();
        cartella_.reset();
    }

    void storiaConDifferenzeEImmagine() {
        const Impianto i = crea("Rossi Mario", "1234");
        Registrazione prima = prova::registrazione(i.id, prova::recordDi("Rossi Mario", "1234"));
        prima.quando = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);
        QVERIFY2(a_->aggiungi(prima), qPrintable(a_->errore()));
        QVERIFY(prima.differenze.isEmpty());

        editor::DatiProgrammazione dati;
        QCOMPARE(files::leggiRecord(dati, prova::recordDi("Rossi Mario", "1234", "7")),
                 files::Esito::Ok);
        Registrazione dopo = prova::registrazione(i.id, prova::recordDi("Rossi Mario", "1234", "7"),
                                                  Tipo::ProgrammazioneVerificata);
        dopo.immagine = immagineInByte(image::costruisciImmagine(dati));
        dopo.quando = QDateTime::fromString("2026-03-02T10:00:00Z", Qt::ISODate);
        dopo.interruzione =
            QStringLiteral("Ultimo blocco scritto: 8 di 27. Errore di comunicazione.");
        QVERIFY(a_->aggiungi(dopo));
        QCOMPARE(dopo.differenze.size(), 1);
        QVERIFY(dopo.differenze[0].nome.contains("squilli"));
        QCOMPARE(dopo.differenze[0].prima, "15");
        QCOMPARE(dopo.differenze[0].dopo, "7");

        const QList<Registrazione> storia = a_->storia(i.id);
        QCOMPARE(storia.size(), 2);
        QCOMPARE(storia[0].id, dopo.id); // newest first
        QCOMPARE(storia[0].tipo, Tipo::ProgrammazioneVerificata);
        QCOMPARE(storia[0].autore, autoreLocale());
        QCOMPARE(storia[0].quando, dopo.quando);
        QCOMPARE(storia[0].differenze, dopo.differenze);
        QCOMPARE(storia[0].interruzione, dopo.interruzione);
        QVERIFY(storia[1].interruzione.isEmpty());

        const std::optional<Registrazione> letta = a_->registrazione(dopo.id);
        QVERIFY(letta);
        QCOMPARE(letta->record, dopo.record);
        QCOMPARE(*immagineDaByte(letta->immagine), *immagineDaByte(dopo.immagine));
        QVERIFY(a_->registrazione(prima.id)->immagine.isEmpty());
        QCOMPARE(a_->impianto(i.id)->attivita, dopo.quando);

        // A time given that a record already has (files of one second taken in) comes after it.
        Registrazione stessaOra = prova::registrazione(i.id, dopo.record);
        stessaOra.quando = dopo.quando;
        QVERIFY(a_->aggiungi(stessaOra));
        QCOMPARE(stessaOra.quando, dopo.quando.addMSecs(1));
        QCOMPARE(a_->storia(i.id).first().id, stessaOra.id);

        // A clock that stands still, and behind the newest record (a copy and the programming
        // that follows it in one millisecond, a clock set back): each record comes 1 ms after
        // the one before, in the order written, whatever the ids; so after a new start too.
        const QDateTime fermo = dopo.quando.addSecs(-3600);
        a_->impostaOrologio([fermo] { return fermo; });
        for (int n = 1; n <= 8; ++n) {
            Registrazione stessa = prova::registrazione(
                i.id, dopo.record, n % 2 ? Tipo::CopiaSicurezza : Tipo::ProgrammazioneVerificata);
            QVERIFY(a_->aggiungi(stessa));
            QCOMPARE(stessa.quando, dopo.quando.addMSecs(n + 1));
            QCOMPARE(a_->storia(i.id).first().id, stessa.id);
        }
        a_ = std::make_unique<Archivio>();
        QCOMPARE(a_->apri(cartella_->filePath("archivio.sqlite")), Stato::Scrittura);
        a_->impostaOrologio([fermo] { return fermo; });
        const Impianto altro = crea("Verdi", "5678");
        Registrazione dopoRiavvio = prova::registrazione(altro.id, dopo.record);
        QVERIFY(a_->aggiungi(dopoRiavvio));
        QCOMPARE(dopoRiavvio.quando, dopo.quando.addMSecs(10));
    }

    // The archive itself refuses to change a record, whoever asks; removing the installation
    // takes its records with it.
    void registrazioniImmutabiliEliminazione() {
        const Impianto i = crea("Bianchi", "0042");
        Registrazione r = prova::registrazione(i.id, prova::recordDi("Bianchi", "0042"));
        QVERIFY(a_->aggiungi(r));
        QSqlQuery q(a_->db());
        // Goes straight to the connection, past the methods of Archivio, so the refusal has to
        // come from the database. The record added above matters: an UPDATE that touches no row
        // would have nothing to refuse.
        QVERIFY(!q.exec("UPDATE registrazioni SET autore = 'altri'"));
        QCOMPARE(a_->registrazione(r.id)->autore, autoreLocale());

        // The record's bytes were accepted before, so only the unknown installation can be the
        // cause.
        Registrazione orfana = prova::registrazione(QUuid::createUuid(), r.record);
        QVERIFY(!a_->aggiungi(orfana)); // foreign keys are on
        QVERIFY(a_->eliminaImpianto(i.id));
        QVERIFY(!a_->registrazione(r.id));
        QCOMPARE(a_->numeroRegistrazioni(), 0);
    }

    void rifiutaRegistrazioniNonValide() {
        const Impianto i = crea("Verdi", "0001");
        QByteArray record = prova::recordDi("Verdi", "0001");
        record[0] = 'X';
        // Copied by value because aggiungi() needs a record it can modify, and the elements of an
        // initializer list are const.
        for (Registrazione r : {prova::registrazione(i.id, record),
                                prova::registrazione(i.id, QByteArray(2005, '\x80'))}) {
            QVERIFY(!a_->aggiungi(r));
            QVERIFY(!a_->errore().isEmpty());
        }
        // The record itself is valid here, so the refusal comes from the 100-byte image alone.
        Registrazione immagineCorta = prova::registrazione(i.id, prova::recordDi("Verdi", "0001"));
        immagineCorta.immagine = QByteArray(100, 0);
        QVERIFY(!a_->aggiungi(immagineCorta));
        QCOMPARE(a_->numeroRegistrazioni(), 0);
    }

    // An edit of the card is a record of its own: the installation shows the newest card and
    // is found by it, the programming keeps the unit's parameters, an older card arriving late
    // (from another laptop) changes nothing, and an unchanged card writes nothing.
    void schedaComeRegistrazione() {
        const Impianto i = crea("Rossi Mario", "1234");
        Registrazione r = prova::registrazione(i.id, prova::recordDi("Rossi Mario", "1234", "7"));
        r.quando = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
        QVERIFY(a_->aggiungi(r));
        DatiCliente nuovo = i.cliente;
        nuovo.nome = "Rossi Mario e Anna";
        nuovo.indirizzo = "Via Emilia 12";
        nuovo.note = "Chiave dal vicino";
        QVERIFY2(a_->aggiornaScheda(i.id, nuovo, "Negozio"), qPrintable(a_->errore()));
        std::optional<Impianto> dopo = a_->impianto(i.id);
        QCOMPARE(dopo->cliente, nuovo);
        QCOMPARE(dopo->etichetta, "Negozio");
        QCOMPARE(dopo->codice, "1234");
        QCOMPARE(a_->cerca("via emilia").size(), 1);
        QCOMPARE(a_->cerca("negozio").size(), 1);
        QVERIFY(a_->cerca("Rossi Mario e Anna").size() == 1);

        QList<Registrazione> storia = a_->storia(i.id);
        QCOMPARE(storia.size(), 2);
        QCOMPARE(storia[0].tipo, Tipo::Scheda);
        QStringList nomi;
        for (const Variazione& v : storia[0].differenze)
            nomi << v.nome;
        QCOMPARE(nomi.size(), 4); // name, address, notes, label; no parameter of the unit
        QCOMPARE(storia[0].differenze.last(),
                 (Variazione{"Etichetta dell'impianto", "", "Negozio"}));
        editor::DatiProgrammazione d;
        QCOMPARE(files::leggiRecord(d, a_->registrazione(storia[0].id)->record), files::Esito::Ok);
        QCOMPARE(d.testo(editor::Testo::txtNumeroSquilli), "7");
        QCOMPARE(d.testo(editor::Testo::txtIndirizzo), "Via Emilia 12");

        // Older than the newest card: the card stays; a newer one without a label keeps it.
        Registrazione vecchia =
            prova::registrazione(i.id, prova::recordDi("Vecchio", "1234"), Tipo::Scheda);
        vecchia.quando = r.quando.addSecs(60);
        QVERIFY(a_->aggiungi(vecchia));
        QCOMPARE(a_->impianto(i.id)->cliente.nome, "Rossi Mario e Anna");
        nuovo.nome = "Bianchi Anna";
        QVERIFY(a_->aggiornaScheda(i.id, nuovo, "Negozio"));
        QCOMPARE(a_->impianto(i.id)->cliente.nome, "Bianchi Anna");
        QCOMPARE(a_->impianto(i.id)->etichetta, "Negozio");
        const int n = a_->numeroRegistrazioni();
        QVERIFY(a_->aggiornaScheda(i.id, nuovo, "Negozio"));
        QCOMPARE(a_->numeroRegistrazioni(), n);

        // A text no text column can hold is refused with its field named; nothing is written.
        DatiCliente conNul = nuovo;
        conNul.fax = QString("06") + QChar(QChar::Null);
        QVERIFY(!a_->aggiornaScheda(i.id, conNul, "Negozio"));
        QVERIFY2(a_->errore().contains("\"Dati utente \u203a Numero Fax\""),
                 qPrintable(a_->errore()));
        QVERIFY(!a_->aggiornaScheda(i.id, nuovo, QString("Neg") + QChar(0xD800)));
        QVERIFY2(a_->errore().contains("\"Etichetta dell'impianto\""), qPrintable(a_->errore()));
        QCOMPARE(a_->numeroRegistrazioni(), n);
        QCOMPARE(a_->impianto(i.id)->cliente, nuovo);
    }

    // A join takes the other installation's records in and hides it (a join that would close a
    // ring is left out); a move takes one record to another installation; neither changes a
    // record.
    void unioneESpostamento() {
        const Impianto a = crea("Rossi Mario", "1234");
        const Impianto b = crea("Rossi M.", "1234");
        const Impianto c = crea("Verdi", "5555");
        QList<QUuid> di;
        for (const Impianto& i : {a, b, b, c}) {
            Registrazione r = prova::registrazione(i.id, prova::recordDi(i.cliente.nome, i.codice));
            QVERIFY(a_->aggiungi(r));
            di << r.id;
        }
        QVERIFY2(a_->unisciImpianti(b.id, a.id), qPrintable(a_->errore()));
        QCOMPARE(a_->cerca("rossi").size(), 1);
        QCOMPARE(a_->conCodice("1234").size(), 1);
        QList<Registrazione> storia = a_->storia(a.id);
        QCOMPARE(storia.size(), 4); // its own, the two taken in, the join
        QCOMPARE(storia.first().tipo, Tipo::Unione);
        QVERIFY(storia.first().differenze.first().dopo.contains("Rossi M."));
        QVERIFY(a_->unisciImpianti(a.id, b.id)); // would close a ring: left out
        QCOMPARE(a_->cerca("rossi").size(), 1);
        QCOMPARE(a_->cerca("rossi").first().id, a.id);

        QVERIFY(a_->spostaRegistrazione(di[1], c.id));
        QCOMPARE(a_->storia(a.id).size(), 4); // one record fewer, the second join more
        QList<QUuid> inC;
        for (const Registrazione& r : a_->storia(c.id))
            inC << r.id;
        QCOMPARE(inC.size(), 3);
        QVERIFY(inC.contains(di[1]));
        QCOMPARE(a_->registrazione(di[1])->impianto, b.id); // the record itself unchanged

        // Removing the installation that took the other in shows that one again, as the
        // team's server removes that one alone; removing the one a record was moved into gives
        // the record back.
        QVERIFY(a_->eliminaImpianto(a.id));
        QCOMPARE(a_->cerca("rossi").size(), 1);
        QCOMPARE(a_->cerca("rossi").first().id, b.id);
        QCOMPARE(a_->storia(b.id).size(), 2); // its record left and the join left out
        QVERIFY(a_->eliminaImpianto(c.id));
        QCOMPARE(a_->storia(b.id).size(), 3);
    }

    void cercaSenzaAccentiNeMaiuscole_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("trovati");
        QTest::newRow("vuoto: tutti, attività più recente prima")
            << "" << QStringList{"Ötzi", "Nicolò Bàrbera", "Rossi Mario"};
        QTest::newRow("accento dato, non scritto") << "nicolo" << QStringList{"Nicolò Bàrbera"};
        QTest::newRow("accento scritto, maiuscole") << "BÀRB" << QStringList{"Nicolò Bàrbera"};
        QTest::newRow("località") << "forli" << QStringList{"Rossi Mario"};
        QTest::newRow("codice") << "9876" << QStringList{"Ötzi"};
        QTest::newRow("ß scritto ss") << "STRASSE" << QStringList{"Ötzi"};
        QTest::newRow("ß scritto ß") << "straße" << QStringList{"Ötzi"};
        QTest::newRow("legatura") << "fiori" << QStringList{"Nicolò Bàrbera"};
        QTest::newRow("nessuno") << "zzz" << QStringList{};
        // Pattern and quote characters are plain text.
        QTest::newRow("percento") << "%" << QStringList{};
        QTest::newRow("apice") << "o'; DROP TABLE impianti; --" << QStringList{};
        QTest::newRow("sottolineato") << "_" << QStringList{};
    }
    void cercaSenzaAccentiNeMaiuscole() {
        QFETCH(QString, testo);
        QFETCH(QStringList, trovati);
        const QList<std::pair<QString, QString>> clienti{
            {"Rossi Mario", "1111"}, {"Nicolò Bàrbera", "2222"}, {"Ötzi", "9876"}};
        int giorno = 1;
        for (const auto& [nome, codice] : clienti) {
            const Impianto i = crea(nome, codice,
                                    nome == "Rossi Mario" ? "Forlì"
                                    : nome == "Ötzi"      ? "Hauptstraße"
                                                          : "Via dei \uFB01ori");
            Registrazione r = prova::registrazione(i.id, prova::recordDi(nome, codice));
            r.quando = QDateTime(QDate(2026, 1, giorno++), QTime(9, 0), Qt::UTC);
            QVERIFY(a_->aggiungi(r));
        }
        QStringList nomi;
        for (const Impianto& i : a_->cerca(testo))
            nomi << i.cliente.nome;
        QCOMPARE(nomi, trovati);
        QCOMPARE(a_->numeroImpianti(), 3);
    }

    // No code is an empty code, however the caller holds it.
    void senzaCodice() {
        const Impianto i = crea("", QString());
        for (const QString& codice : {QString(), QString("")}) {
            QCOMPARE(a_->conCodice(codice).size(), 1);
            QCOMPARE(a_->adatti(codice, QString()).size(), 1);
        }
        QCOMPARE(a_->impianto(i.id)->codice, "");
    }

    void risolveCodiceUuidEPrefisso() {
        const Impianto a = crea("Uno", "1000");
        const Impianto b = crea("Due", "1000");
        const Impianto c = crea("Tre", "2000");
        QCOMPARE(a_->risolviImpianto("1000").size(), 2);
        QCOMPARE(a_->risolviImpianto("2000").first().id, c.id);
        const QString id = c.id.toString(QUuid::WithoutBraces);
        QCOMPARE(a_->risolviImpianto(id).first().id, c.id);
        // The first eight digits are enough, in either case, although the identifier is written in
        // lower case.
        QCOMPARE(a_->risolviImpianto(id.left(8).toUpper()).first().id, c.id);
        QVERIFY(a_->risolviImpianto("%").isEmpty());
        // Empty text is a prefix of every identifier, yet it must resolve to none.
        QVERIFY(a_->risolviImpianto("").isEmpty());
        // Code and customer must both match: 1000 belongs to Uno and Due, but only Uno fits, and
        // 2000 with Uno fits nothing.
        QCOMPARE(a_->adatti("1000", "UNO").size(), 1);
        QCOMPARE(a_->adatti("1000", "uno").first().id, a.id);
        QVERIFY(a_->adatti("2000", "Uno").isEmpty());
        Q_UNUSED(b);
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestArchivio)
#include "test_archivio.moc"
