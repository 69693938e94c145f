// The programming sheet of a job: the steps of a run and their outcomes, the sheet of an
// archive's record with the copy recorded before it, the window's sheet while it holds the job's
// values, and the technician who signs the records, asked for once.

#include "Archivio.h"
#include "ArchivioImpostazioni.h"
#include "ArchivioProva.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "Documento.h"
#include "DomandeScriptate.h"
#include "ImmagineArchiviata.h"
#include "Lettura.h"
#include "RegistraSequenza.h"
#include "SchedaLavoro.h"
#include "Tecnico.h"

#include <QTemporaryDir>
#include <QTest>

using Esito = app::ProgrammazioneVerificata::Esito;
using Passi = QList<std::pair<QString, QString>>;

Q_DECLARE_METATYPE(Esito)
Q_DECLARE_METATYPE(archivio::Tipo)

namespace {

Passi comeCoppie(const QList<rapporto::Passo>& passi) {
    Passi r;
    for (const rapporto::Passo& p : passi)
        r.append({p.operazione, p.esito});
    return r;
}

} // namespace

class TestSchedaLavoro : public QObject {
    Q_OBJECT

    QTemporaryDir cartella_;

private slots:
    void init() { impostazioni::archivioUtente().clear(); }

    void passiDellaSequenza_data() {
        QTest::addColumn<archivio::Tipo>("tipo");
        QTest::addColumn<Esito>("esito");
        QTest::addColumn<bool>("copia");
        QTest::addColumn<Passi>("passi");
        const auto verificata = archivio::Tipo::ProgrammazioneVerificata;
        QTest::newRow("verified") << verificata << Esito::Riuscita << true
                                  << Passi{{"Copia di sicurezza", "riuscita"},
                                           {"Programmazione", "riuscita"},
                                           {"Verifica", "nessuna differenza"}};
        QTest::newRow("differences") << verificata << Esito::VerificaDiversa << true
                                     << Passi{{"Copia di sicurezza", "riuscita"},
                                              {"Programmazione", "riuscita"},
                                              {"Verifica", "2 differenze"}};
        QTest::newRow("check cut short")
            << verificata << Esito::VerificaNonCompletata << false
            << Passi{{"Programmazione", "riuscita"}, {"Verifica", "non completata"}};
        QTest::newRow("programming failed")
            << verificata << Esito::ProgrammazioneNonRiuscita << true
            << Passi{{"Copia di sicurezza", "riuscita"}, {"Programmazione", "non riuscita"}};
        QTest::newRow("copy not read") << verificata << Esito::CopiaNonLetta << false
                                       << Passi{{"Copia di sicurezza", "non riuscita"}};
        QTest::newRow("nothing done") << verificata << Esito::NonAvviata << false << Passi{};
        QTest::newRow("restore") << archivio::Tipo::Ripristino << Esito::Riuscita << false
                                 << Passi{{"Ripristino della copia", "riuscita"},
                                          {"Verifica", "nessuna differenza"}};
    }
    void passiDellaSequenza() {
        QFETCH(archivio::Tipo, tipo);
        QFETCH(Esito, esito);
        QFETCH(bool, copia);
        QFETCH(Passi, passi);
        app::ProgrammazioneVerificata::Resoconto r;
        r.esito = esito;
        r.copia = copia ? QStringLiteral("copia.krl") : QString();
        r.differenze = {"a: 1 \u2192 2", "b: 3 \u2192 4"};
        QCOMPARE(comeCoppie(app::passiSequenza(tipo, r)), passi);
    }

    // A verified programming whose check found the unit holding another value: the copy made
    // just before by the same technician is its first step, the differences are counted again
    // from the image the check read, and the sheet names the record, its time and technician.
    void schedaDellaRegistrazione() {
        QVERIFY(cartella_.isValid());
        archivio::Archivio a;
        QCOMPARE(a.apri(cartella_.filePath("scheda.sqlite")), archivio::Stato::Scrittura);
        const std::optional<archivio::Impianto> i = a.creaImpianto(prova::cliente("Rossi"), "4711");
        QVERIFY(i);
        app::setNomeTecnico("Anna Bianchi");
        editor::DatiProgrammazione scritta;
        QCOMPARE(files::leggiRecord(scritta, prova::recordDi("Rossi", "4711")), files::Esito::Ok);
        editor::DatiProgrammazione letta;
        QCOMPARE(files::leggiRecord(letta, prova::recordDi("Rossi", "4711", "9")),
                 files::Esito::Ok);
        const image::ImmagineMemoria immagineLetta = image::costruisciImmagine(letta);
        QVERIFY(app::registraCorsa(a, i->id, archivio::Tipo::CopiaSicurezza,
                                   archivio::Esito::Riuscita, letta.valori(), &immagineLetta));
        QVERIFY(app::registraCorsa(a, i->id, archivio::Tipo::ProgrammazioneVerificata,
                                   archivio::Esito::Differenze, scritta.valori(), &immagineLetta));
        const QList<archivio::Registrazione> storia = a.storia(i->id);
        QCOMPARE(storia.size(), 2);
        QCOMPARE(storia[0].tecnico, "Anna Bianchi");
        const std::optional<rapporto::Scheda> s = app::schedaDellaRegistrazione(a, storia[0].id);
        QVERIFY(s);
        QCOMPARE(comeCoppie(s->passi), (Passi{{"Copia di sicurezza", "riuscita"},
                                              {"Programmazione", "riuscita"},
                                              {"Verifica", "1 differenza"}}));
        QCOMPARE(s->tecnico, "Anna Bianchi");
        QCOMPARE(s->valori.testo(editor::Testo::txtNumeroSquilli), "15");
        QCOMPARE(s->origine, "Registrazione " +
                                 storia[0].id.toString(QUuid::WithoutBraces).left(8) +
                                 " dell'archivio");
        QCOMPARE(s->quando, storia[0].quando.toLocalTime());
        // The copy's own sheet tells the copy alone.
        QCOMPARE(comeCoppie(app::schedaDellaRegistrazione(a, storia[1].id)->passi),
                 (Passi{{"Copia di sicurezza", "riuscita"}}));
        QVERIFY(!app::schedaDellaRegistrazione(a, QUuid::createUuid()));
    }

    // The window's sheet tells the job while the window holds its values; once they change it
    // tells the values alone, as unsaved.
    void schedaDellaFinestra() {
        app::Documento d;
        d.ricomincia();
        QCOMPARE(app::schedaDellaFinestra(d).origine, "Nuova programmazione, non salvata");
        d.dati().setTesto(editor::Testo::txtNome, "Rossi");
        rapporto::Scheda lavoro;
        lavoro.valori = d.dati().valori();
        lavoro.origine = app::origineFinestra(d);
        lavoro.passi = {{"Programmazione", "riuscita"}};
        d.setUltimoLavoro(lavoro);
        QCOMPARE(app::schedaDellaFinestra(d).passi.size(), 1);
        QCOMPARE(app::schedaDellaFinestra(d).origine, "Valori della finestra non salvati");
        d.dati().setTesto(editor::Testo::txtNome, "Rossi Mario");
        QVERIFY(app::schedaDellaFinestra(d).passi.isEmpty());
        QCOMPARE(app::schedaDellaFinestra(d).valori.testo(editor::Testo::txtNome), "Rossi Mario");
    }

    // Asked once, at the first recorded run without a name; the answer signs the records. No
    // answer leaves the account, never an unknown author, and is not asked again.
    void tecnicoChiestoUnaVolta() {
        DomandeScriptate domande;
        domande.scriviTesto(QStringLiteral("  Mario Verdi "));
        app::chiediTecnicoUnaVolta(domande);
        QCOMPARE(domande.richiesteTesto.size(), 1);
        QCOMPARE(domande.richiesteTesto[0].valore, archivio::autoreLocale());
        QCOMPARE(app::nomeTecnico(), "Mario Verdi");
        QCOMPARE(app::autoreRegistrazioni(), "Mario Verdi");
        app::chiediTecnicoUnaVolta(domande);
        QCOMPARE(domande.richiesteTesto.size(), 1);

        impostazioni::archivioUtente().clear();
        domande.scriviTesto(std::nullopt);
        app::chiediTecnicoUnaVolta(domande);
        app::chiediTecnicoUnaVolta(domande);
        QCOMPARE(domande.richiesteTesto.size(), 2);
        QCOMPARE(app::autoreRegistrazioni(), archivio::autoreLocale());
        QVERIFY(!archivio::autoreLocale().isEmpty());
        QVERIFY(archivio::autoreLocale() != "sconosciuto");
    }

    // Who did it: the technician, with the server's signature beside it when it differs.
    void autore() {
        archivio::Registrazione r;
        r.autore = "mverdi";
        r.tecnico = "Mario Verdi";
        QCOMPARE(archivio::testoAutore(r), "Mario Verdi (mverdi)");
        r.autore = "Mario Verdi";
        QCOMPARE(archivio::testoAutore(r), "Mario Verdi");
    }
};

QTEST_GUILESS_MAIN(TestSchedaLavoro)
#include "test_scheda_lavoro.moc"
