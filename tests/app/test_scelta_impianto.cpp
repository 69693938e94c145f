// Which installation a window run goes into: the only one that fits without a question; the
// user's choice among several, or among the unit's other installations with a new one when none
// fits; nothing when the user declines.

#include "Archivio.h"
#include "ArchivioProva.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "DomandeScriptate.h"
#include "ImmagineArchiviata.h"
#include "RegistraSequenza.h"
#include "RegistrazioneArchivio.h"
#include "RegistrazioniInAttesa.h"
#include "SceltaImpianto.h"
#include "Schema.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TestSceltaImpianto : public QObject {
    Q_OBJECT

    QTemporaryDir cartella_;
    archivio::Archivio a_;

    static editor::Valori valori(const QString& nome, const QString& codice) {
        editor::DatiProgrammazione d;
        d.setTesto(editor::Testo::txtNome, nome);
        d.setTesto(editor::Testo::txtCodice, codice);
        return d.valori();
    }
    QUuid crea(const QString& nome, const QString& codice, const QString& etichetta = {}) {
        const std::optional<archivio::Impianto> i =
            a_.creaImpianto(prova::cliente(nome), codice, etichetta);
        if (!i)
            return {};
        archivio::Registrazione r = prova::registrazione(i->id, prova::recordDi(nome, codice));
        return a_.aggiungi(r) ? i->id : QUuid();
    }

private slots:
    void initTestCase() { qputenv("PROGRAMMATORE_DATI", QFile::encodeName(cartella_.path())); }
    void init() {
        QVERIFY(cartella_.isValid());
        a_.chiudi();
        QFile::remove(archivio::percorsoPredefinito());
        QDir(archivio::cartellaInAttesa(archivio::percorsoPredefinito())).removeRecursively();
        QCOMPARE(a_.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
    }

    // A unit without a code read twice: the second reading finds the installation the first
    // one made with its record, without a question.
    void senzaCodiceUnSoloImpianto() {
        DomandeScriptate domande;
        domande.scegliVoce(0);
        const app::ImpiantoScelto s =
            app::scegliImpianto(a_, valori("", QString()), true, "la lettura", domande);
        const QUuid primo = s.id;
        QVERIFY(!primo.isNull());
        QCOMPARE(a_.numeroImpianti(), 0); // written with its first record only
        archivio::Registrazione r = prova::registrazione(QUuid(), prova::recordDi("", ""));
        QVERIFY(a_.aggiungi(r, s.nuovo));
        QCOMPARE(app::scegliImpianto(a_, valori("", QString()), true, "la lettura", domande).id,
                 primo);
        QCOMPARE(domande.scelte.size(), 1);
        QCOMPARE(a_.numeroImpianti(), 1);
    }

    // The restore of a backup copy goes into the installation holding that copy: the one of
    // the programming written over it, whose code the copy does not hold.
    void ripristinoNellImpiantoDellaCopia() {
        crea("Rossi", "0042"); // the unit's code before: not where the copy went
        const QUuid impianto = crea("Rossi", "4711");
        editor::DatiProgrammazione copia;
        copia.setTesto(editor::Testo::txtNome, "Rossi");
        copia.setTesto(editor::Testo::txtCodice, "0042");
        const image::ImmagineMemoria immagine = image::costruisciImmagine(copia);
        archivio::Registrazione r = prova::registrazione(
            impianto, prova::recordDi("Rossi", "0042", "9"), archivio::Tipo::CopiaSicurezza);
        r.immagine = archivio::immagineInByte(immagine);
        QVERIFY(a_.aggiungi(r));

        app::ProgrammazioneVerificata::Resoconto resoconto;
        resoconto.immagineScritta = resoconto.immagineVerifica = immagine;
        DomandeScriptate domande;
        QCOMPARE(app::registraRipristinoCopia(copia.valori(), immagine, resoconto, domande),
                 QString());
        QVERIFY(domande.scelte.isEmpty());
        QCOMPARE(a_.storia(impianto).first().tipo, archivio::Tipo::Ripristino);
        QCOMPARE(a_.numeroImpianti(), 2);
    }

    // One fits (accents and case aside): taken at once; a reading goes by the code alone.
    void unoSoloNonChiede() {
        const QUuid rossi = crea("Rossi Nicolò", "4711");
        crea("Bianchi", "5000");
        DomandeScriptate domande;
        QCOMPARE(
            app::scegliImpianto(a_, valori("ROSSI NICOLO", "4711"), false, "la lettura", domande)
                .id,
            rossi);
        QCOMPARE(app::scegliImpianto(a_, valori("Verdi", "4711"), true, "la lettura", domande).id,
                 rossi);
        QVERIFY(domande.scelte.isEmpty());
    }

    // Several fit: the fitting ones newest first (the newest chosen), then a new one.
    void piuDiUno() {
        const QUuid vecchio = crea("Rossi", "4711", "cantina");
        QTest::qWait(5); // a later activity
        crea("Rossi", "4711", "ufficio");
        crea("Rossi", "9999");
        DomandeScriptate domande;
        domande.scegliVoce(1);
        QCOMPARE(app::scegliImpianto(a_, valori("Rossi", "4711"), false,
                                     "la programmazione verificata", domande)
                     .id,
                 vecchio);
        QCOMPARE(domande.scelte.size(), 1);
        const editor::Scelta& s = domande.scelte.first();
        QCOMPARE(s.testo, "Nell'archivio ci sono 2 impianti con il codice periferica 4711 e il "
                          "cliente «Rossi». In quale registrare la programmazione verificata?");
        QCOMPARE(s.colonne, (QStringList{"Cliente", "Codice", "Etichetta", "Ultima attività"}));
        QCOMPARE(s.voci.size(), 3);
        QCOMPARE(s.voci[0].mid(0, 3), (QStringList{"Rossi", "4711", "ufficio"}));
        QCOMPARE(s.voci[1].mid(0, 3), (QStringList{"Rossi", "4711", "cantina"}));
        QCOMPARE(s.voci[2].first(), "Nuovo impianto: Rossi");
        QCOMPARE(s.predefinita, 0);
        QVERIFY(!s.accetta.isEmpty() && s.accetta.contains('&') && s.rifiuta.contains('&'));
    }

    // None fits: the unit's installations under other customers are offered beside a new one,
    // which is chosen first and made with the programming's customer and code.
    void nessunoAdattoOffreIlNuovo() {
        const QUuid altro = crea("Bianchi", "4711");
        DomandeScriptate domande;
        domande.scegliVoce(0);
        QCOMPARE(
            app::scegliImpianto(a_, valori("Rossi", "4711"), false, "la programmazione", domande)
                .id,
            altro);
        QCOMPARE(domande.scelte.first().predefinita, 1);
        QVERIFY(domande.scelte.first().testo.contains("quelli elencati hanno lo stesso codice"));

        domande.scegliVoce(1);
        const app::ImpiantoScelto s =
            app::scegliImpianto(a_, valori("Rossi", "4711"), false, "la programmazione", domande);
        const std::optional<archivio::Impianto> i = s.nuovo;
        QVERIFY(i && s.id == i->id && s.id != altro);
        QCOMPARE(i->cliente.nome, "Rossi");
        QCOMPARE(i->codice, "4711");

        // Nothing at all with the code: the new one is all there is.
        domande.scegliVoce(0);
        QVERIFY(
            !app::scegliImpianto(a_, valori("", "8000"), true, "la lettura", domande).id.isNull());
        QCOMPARE(domande.scelte.last().voci.size(), 1);
        QCOMPARE(domande.scelte.last().testo,
                 "Nell'archivio non c'è alcun impianto con il codice periferica 8000. Registrare "
                 "la lettura in un nuovo impianto?");
    }

    // A verified programming into an archive that cannot take it (here a newer program's): the
    // copy's record and the programming's both wait beside it, with the new installation, and
    // go in at the next opening that can write.
    void sequenzaInAttesa() {
        QSqlQuery(a_.db()).exec(
            QString("PRAGMA user_version = %1").arg(archivio::kVersioneSchema + 1));
        a_.chiudi();
        QCOMPARE(a_.apri(archivio::percorsoPredefinito()), archivio::Stato::SolaLettura);
        editor::DatiProgrammazione d;
        d.setTesto(editor::Testo::txtNome, "Neri");
        d.setTesto(editor::Testo::txtCodice, "6060");
        app::ProgrammazioneVerificata::Resoconto resoconto;
        resoconto.copia = "copia.krl";
        resoconto.immagineCopia = resoconto.immagineVerifica = image::costruisciImmagine(d);
        const archivio::Impianto nuovo = archivio::nuovoImpianto(prova::cliente("Neri"), "6060");
        QVERIFY(!app::registraSequenza(a_, archivio::Destinazione(nuovo), d.valori(),
                                       archivio::Tipo::ProgrammazioneVerificata, resoconto));
        QVERIFY(a_.conRegistrazioniInAttesa());
        QVERIFY2(a_.errore().contains("prossima apertura"), qPrintable(a_.errore()));
        a_.chiudi();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "versione");
            db.setDatabaseName(archivio::percorsoPredefinito());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(
                QString("PRAGMA user_version = %1").arg(archivio::kVersioneSchema)));
            db.close();
        }
        QSqlDatabase::removeDatabase("versione");
        QCOMPARE(a_.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        QStringList tipi;
        for (const archivio::Registrazione& r : a_.storia(nuovo.id))
            tipi << archivio::testoTipo(r.tipo);
        QCOMPARE(tipi, (QStringList{"Programmazione verificata", "Copia di sicurezza"}));
    }

    void rifiutatoNonRegistraNulla() {
        crea("Rossi", "4711");
        crea("Rossi", "4711");
        DomandeScriptate domande;
        domande.scegliVoce(std::nullopt);
        const app::ImpiantoScelto s =
            app::scegliImpianto(a_, valori("Verdi", ""), false, "la programmazione", domande);
        QVERIFY(s.id.isNull() && s.errore.isEmpty());
        QCOMPARE(a_.numeroImpianti(), 2);
        QCOMPARE(domande.scelte.first().voci.size(), 1); // no code: no other to offer
        QVERIFY(domande.scelte.first().testo.contains(
            "senza codice periferica e con il cliente «Verdi»"));
    }
};

QTEST_MAIN(TestSceltaImpianto)
#include "test_scelta_impianto.moc"
