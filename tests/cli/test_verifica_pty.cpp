// "Programma con verifica..." in the window against the demonstration unit: the copy kept
// before writing, the three steps, a unit that stores another byte than it acknowledges, and a
// copies folder that cannot be made.

#include "Archivio.h"
#include "Collegamento.h"
#include "Configurazione.h" // for the QPointer in Collegamento.h
#include "CopiaEsatta.h"
#include "CopieSicurezza.h"
#include "CostruisciImmagine.h"
#include "DomandeScriptate.h"
#include "FileProgrammazione.h"
#include "FinestraConfronto.h"
#include "FinestraImpianti.h"
#include "FinestraProgramma.h"
#include "Form1.h"
#include "ImmagineArchiviata.h"
#include "NomiUmani.h"
#include "PerifericaCollegata.h"
#include "PerifericaDimostrativa.h"
#include "ProgrammazioneVerificata.h"
#include "RegistrazioneArchivio.h"
#include "RegistroComunicazione.h"
#include "Scrittura.h"
#include "statoFrm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace editor;

namespace {

constexpr int kTempoMassimo = 60000;

simulatore::Opzioni veloce() {
    simulatore::Opzioni o;
    o.pausaMs = 40;
    o.intervalloProntoMs = 80;
    return o;
}

} // namespace

class TestVerificaPty : public QObject {
    Q_OBJECT
    QTemporaryDir dati_;
    std::unique_ptr<DomandeScriptate> domande_;
    std::unique_ptr<cli::FinestraProgramma> programma_;

    // The window bound to a demonstration unit with `opzioni`, phone number 1 as given.
    bool avvia(const simulatore::Opzioni& opzioni, const QString& numero) {
        domande_ = std::make_unique<DomandeScriptate>();
        programma_ = std::make_unique<cli::FinestraProgramma>(*domande_, 4);
        QString errore;
        if (!programma_->avviaSimulatore(errore, opzioni))
            return false;
        programma_->avvia();
        form().dati().setTesto(Testo::txtNumero, 0, numero);
        return true;
    }
    app::Form1& form() { return programma_->form1(); }
    app::ProgrammazioneVerificata& verifica() { return programma_->periferica().verifica(); }
    QLabel* passaggio() {
        return programma_->periferica().collegamento().finestraAvanzamento().findChild<QLabel*>(
            QStringLiteral("lblPassaggio"));
    }
    void attendiCorsa() {
        QTRY_VERIFY_WITH_TIMEOUT(!programma_->periferica().collegamento().motore().inCorso(),
                                 kTempoMassimo);
    }
    QByteArray memoriaBlocco(int n) {
        const image::Blocco& b = image::blocco(n);
        return programma_->simulatore()->memoria().mid(b.indirizzo, b.lunghezza);
    }

private slots:
    void initTestCase() {
        if (!cli::PerifericaDimostrativa::disponibile())
            QSKIP("No pseudo-terminals on this system.");
        QVERIFY(dati_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dati_.path()));
        QVERIFY(app::cartellaCopie().startsWith(dati_.path()));
        app::setRegistrazioneAttiva(false); // on in the archive's own cases
    }
    void cleanup() {
        app::setRegistraComunicazione(false);
        app::setRegistrazioneAttiva(false);
        for (const QString& f : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(archivio::percorsoPredefinito() + f);
        QDir(app::cartellaRegistri()).removeRecursively();
        programma_.reset();
        domande_.reset();
        QDir(app::cartellaCopie()).removeRecursively();
        QFile::remove(app::cartellaCopie());
    }

    void copiaProgrammazioneEVerifica() {
        QVERIFY(avvia(veloce(), QStringLiteral("111")));
        // What the unit holds before: programmed with 111.
        form().esegui("mnuProgramma");
        attendiCorsa();
        form().dati().setTesto(Testo::txtNumero, 0, QStringLiteral("0612345"));
        const Valori inFinestra = form().dati().valori();
        QSignalSpy terminata(&verifica(), &app::ProgrammazioneVerificata::terminata);

        form().esegui("mnuProgrammaConVerifica");
        QCOMPARE(passaggio()->text(),
                 QStringLiteral("Passo 1 di 3: copia della programmazione attuale"));
        QTRY_COMPARE_WITH_TIMEOUT(passaggio()->text(),
                                  QStringLiteral("Passo 2 di 3: programmazione"), kTempoMassimo);
        QTRY_COMPARE_WITH_TIMEOUT(passaggio()->text(), QStringLiteral("Passo 3 di 3: verifica"),
                                  kTempoMassimo);
        QTRY_COMPARE_WITH_TIMEOUT(terminata.size(), 1, kTempoMassimo);
        QCOMPARE(terminata.first().first().toBool(), true);

        // Told so, with the copy's place; the copy holds what the unit held.
        const QList<app::Copia> copie = app::elencoCopie();
        QCOMPARE(copie.size(), 1);
        QCOMPARE(verifica().copia(), copie.first().percorso);
        QCOMPARE(domande_->messaggi.size(), 1);
        const Messaggio& m = domande_->messaggi.first();
        QCOMPARE(m.icona, Icona::Informazione);
        QVERIFY(m.testo.startsWith(QStringLiteral("Programmazione verificata")));
        QVERIFY(m.testo.contains(QDir::toNativeSeparators(copie.first().percorso)));
        DatiProgrammazione copia;
        QCOMPARE(files::Carica_Dati(copia, copie.first().percorso), files::Esito::Ok);
        QCOMPARE(copia.testo(Testo::txtNumero, 0), QStringLiteral("111"));
        // The unit took the window's programming; the reads left the window alone.
        QVERIFY(memoriaBlocco(4).startsWith("0612345"));
        QVERIFY(form().dati().valori() == inFinestra);
        // Told at once; the progress window keeps "VERIFICA TERMINATA." for its pause, once.
        QVERIFY(!form().isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(form().isEnabled(), kTempoMassimo);
        QVERIFY(passaggio()->isHidden());
    }

    // Plain "Programma" and "Carica" go into the unit's installation with the image as sent and
    // as read, while "Registra nell'archivio" is on.
    void programmaECaricaNellArchivio() {
        app::setRegistrazioneAttiva(true);
        QVERIFY(avvia(veloce(), QStringLiteral("0612345")));
        form().dati().setTesto(Testo::txtCodice, QStringLiteral("4711"));
        form().dati().setTesto(Testo::txtNome, QStringLiteral("Rossi Mario"));
        const QByteArray inviata =
            archivio::immagineInByte(image::costruisciImmagine(form().dati()));
        domande_->scegliVoce(0); // none fits yet: the new installation offered
        form().esegui("mnuProgramma");
        attendiCorsa();
        QTRY_VERIFY(domande_->tuttoRisposto());
        QCOMPARE(domande_->scelte.first().voci.size(), 1);
        form().dati().setTesto(Testo::txtNumero, 0, QStringLiteral("999"));
        domande_->rispondi(Risposta::No); // the edit is not to be saved before the read
        form().esegui("mnuCarica");
        attendiCorsa();
        QCOMPARE(form().dati().testo(Testo::txtNumero, 0), QStringLiteral("0612345"));
        app::setRegistrazioneAttiva(false);
        domande_->rispondi(Risposta::No);
        form().esegui("mnuCarica");
        attendiCorsa();
        for (const Messaggio& m : std::as_const(domande_->messaggi))
            QVERIFY2(!m.testo.contains(QStringLiteral("archivio")), qPrintable(m.testo));

        archivio::Archivio a;
        QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        const QList<archivio::Impianto> impianti = a.conCodice(QStringLiteral("4711"));
        QCOMPARE(impianti.size(), 1);
        const QList<archivio::Registrazione> storia = a.storia(impianti.first().id);
        QCOMPARE(storia.size(), 2);
        const std::optional<archivio::Registrazione> lettura = a.registrazione(storia[0].id);
        const std::optional<archivio::Registrazione> scrittura = a.registrazione(storia[1].id);
        QCOMPARE(scrittura->tipo, archivio::Tipo::Programmazione);
        QCOMPARE(scrittura->esito, archivio::Esito::Riuscita);
        QCOMPARE(scrittura->immagine, inviata);
        QCOMPARE(lettura->tipo, archivio::Tipo::Lettura);
        QCOMPARE(lettura->esito, archivio::Esito::Riuscita);
        QCOMPARE(lettura->immagine, inviata);
        QCOMPARE(lettura->record, files::recordDa(form().dati().valori()));
    }

    // A programming the unit stops answering after block 8: the message says how far it went and
    // offers "Riprova", the archive's record keeps it, and "Riprova" programs the unit again.
    void programmazioneInterrottaERiprova() {
        app::setRegistrazioneAttiva(true);
        simulatore::Opzioni o = veloce();
        o.rispostaMancante = {9, 3};
        QVERIFY(avvia(o, QStringLiteral("0612345")));
        form().dati().setTesto(Testo::txtCodice, QStringLiteral("4712"));
        form().dati().setTesto(Testo::txtNome, QStringLiteral("Bianchi Anna"));
        domande_->scegliVoce(0); // the new installation, for the first record
        domande_->rispondi(Risposta::Riprova);
        form().esegui("mnuProgramma");
        QTRY_COMPARE_WITH_TIMEOUT(domande_->messaggi.size(), 1, kTempoMassimo);
        const Messaggio interrotta = domande_->messaggi.first();
        QCOMPARE(interrotta.pulsanti, Pulsanti::RiprovaAnnulla);
        QVERIFY2(interrotta.testo.endsWith(QStringLiteral(
                     "\nLa periferica è stata programmata solo in parte (blocchi 1–8 di 27): "
                     "ripetere la programmazione.")),
                 qPrintable(interrotta.testo));
        QTRY_VERIFY_WITH_TIMEOUT(programma_->periferica().collegamento().motore().inCorso(),
                                 kTempoMassimo);
        attendiCorsa();
        QCOMPARE(domande_->messaggi.size(), 1);
        QVERIFY(domande_->tuttoRisposto());
        QCOMPARE(memoriaBlocco(27),
                 image::costruisciImmagine(form().dati())[27].leftJustified(20, '\xFF'));

        archivio::Archivio a;
        QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        const QList<archivio::Impianto> impianti = a.conCodice(QStringLiteral("4712"));
        QCOMPARE(impianti.size(), 1);
        const QList<archivio::Registrazione> storia = a.storia(impianti.first().id);
        QCOMPARE(storia.size(), 2);
        QCOMPARE(storia[1].esito, archivio::Esito::NonRiuscita);
        QVERIFY2(storia[1].interruzione.startsWith(
                     QStringLiteral("Ultimo blocco scritto: 8 di 27. Errore di comunicazione.")),
                 qPrintable(storia[1].interruzione));
        QCOMPARE(storia[0].esito, archivio::Esito::Riuscita);
        QVERIFY(storia[0].interruzione.isEmpty());
    }

    // A run that never reached the unit (silent, as with no cable) did nothing to it: it is not
    // offered for recording, and no installation of the window's code is made.
    void nonRaggiuntaNonSiRegistra() {
        app::setRegistrazioneAttiva(true);
        simulatore::Opzioni muta = veloce();
        muta.muta = true;
        QVERIFY(avvia(muta, QStringLiteral("0612345")));
        form().esegui("mnuProgramma");
        attendiCorsa();
        QTRY_VERIFY(form().isEnabled());
        QVERIFY(domande_->scelte.isEmpty());
        QCOMPARE(domande_->messaggi.size(), 1); // the no-unit message alone
        archivio::Archivio a;
        QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        QCOMPARE(a.numeroImpianti(), 0);
    }

    // The unit's values beside the window's, the user data left out and a count the unit keeps
    // as one byte ("05" reads back as "5") no difference; the window's set changes only through
    // the comparison window's button.
    void confrontaConLaPeriferica() {
        QVERIFY(avvia(veloce(), QStringLiteral("111")));
        form().dati().setTesto(Testo::txtNumeroSquilli, 0, QStringLiteral("05"));
        form().esegui("mnuProgramma");
        attendiCorsa();
        form().dati().setTesto(Testo::txtNome, QStringLiteral("Rossi"));
        form().dati().setTesto(Testo::txtNumero, 0, QStringLiteral("0612345"));

        form().esegui("mnuConfrontaPeriferica");
        attendiCorsa();
        QTRY_VERIFY_WITH_TIMEOUT(form().findChild<app::FinestraConfronto*>(), kTempoMassimo);
        auto* confronto = form().findChild<app::FinestraConfronto*>();
        QCOMPARE(confronto->differenze().size(), 1);
        QCOMPARE(confronto->differenze().first().nome, nomeUmano(Testo::txtNumero, 0));
        QCOMPARE(confronto->differenze().first().valoreB, QStringLiteral("111"));
        QCOMPARE(form().dati().testo(Testo::txtNumero, 0), QStringLiteral("0612345"));
        QVERIFY(domande_->messaggi.isEmpty());

        confronto->findChild<QPushButton*>(QStringLiteral("cmdPrendi"))->click();
        QCOMPARE(form().dati().testo(Testo::txtNumero, 0), QStringLiteral("111"));
        QCOMPARE(form().dati().testo(Testo::txtNome), QStringLiteral("Rossi"));
        QCOMPARE(form().dati().testo(Testo::txtNumeroSquilli, 0), QStringLiteral("5"));
    }

    // Ticked (and stored), every run writes its trace into a file of its own.
    void registroDiOgniCorsa() {
        QVERIFY(avvia(veloce(), QStringLiteral("111")));
        auto* registra = form().findChild<QAction*>(QStringLiteral("mnuRegistraComunicazione"));
        QVERIFY(registra->isCheckable() && !registra->isChecked());
        registra->trigger();
        QVERIFY(app::registraComunicazione());

        form().esegui("mnuProgramma");
        attendiCorsa();
        domande_->rispondi(Risposta::No);
        form().esegui("mnuCarica");
        attendiCorsa();
        QVERIFY(domande_->tuttoRisposto());
        QCOMPARE(domande_->messaggi.size(), 1); // the save question only

        const QDir registri(app::cartellaRegistri());
        const QStringList file = registri.entryList(QDir::Files, QDir::Name);
        QCOMPARE(file.size(), 2);
        QVERIFY(file[0].endsWith(QStringLiteral("_programmazione.txt")));
        QVERIFY(file[1].endsWith(QStringLiteral("_lettura.txt")));
        for (const QString& n : file) {
            QFile f(registri.filePath(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll().count('\n') > 27, qPrintable(n)); // a line per read or write
        }

        // A verified programming: one trace per step, named by it; the last ends with the outcome.
        for (const QString& n : file)
            QVERIFY(QFile::remove(registri.filePath(n)));
        QSignalSpy terminata(&verifica(), &app::ProgrammazioneVerificata::terminata);
        form().esegui("mnuProgrammaConVerifica");
        QTRY_COMPARE_WITH_TIMEOUT(terminata.size(), 1, kTempoMassimo);
        QTRY_VERIFY_WITH_TIMEOUT(form().isEnabled(), kTempoMassimo);
        const QStringList passi = registri.entryList(QDir::Files, QDir::Name);
        QCOMPARE(passi.size(), 3);
        QVERIFY(passi[0].endsWith(QStringLiteral("_copia.txt")));
        QVERIFY(passi[1].endsWith(QStringLiteral("_programmazione.txt")));
        QVERIFY(passi[2].endsWith(QStringLiteral("_verifica.txt")));
        QFile ultima(registri.filePath(passi[2]));
        QVERIFY(ultima.open(QIODevice::ReadOnly));
        QVERIFY2(ultima.readAll().trimmed().endsWith("Esito: riuscita"), qPrintable(passi[2]));
    }

    // "Ripristina nella periferica": after the question, the copy's exact image goes back into
    // the unit and is read back; the unit then holds what it held when the copy was made. The
    // copy, the programming and the restore are records of the installation chosen once.
    void ripristinoDellaCopia() {
        QVERIFY(avvia(veloce(), QStringLiteral("111")));
        form().esegui("mnuProgramma");
        attendiCorsa();
        const QByteArray prima = programma_->simulatore()->memoria();
        form().dati().setTesto(Testo::txtNumero, 0, QStringLiteral("0612345"));
        QSignalSpy terminata(&verifica(), &app::ProgrammazioneVerificata::terminata);
        app::setRegistrazioneAttiva(true);
        domande_->scegliVoce(0); // the new installation
        form().esegui("mnuProgrammaConVerifica");
        QTRY_COMPARE_WITH_TIMEOUT(terminata.size(), 1, kTempoMassimo);
        attendiCorsa();
        QVERIFY(memoriaBlocco(4).startsWith("0612345"));
        const QList<app::Copia> copie = app::elencoCopie();
        QCOMPARE(copie.size(), 1);
        QVERIFY(copie.first().esatta);

        domande_->messaggi.clear();
        domande_->rispondi(Risposta::Si);
        programma_->periferica().ripristina(copie.first());
        QTRY_COMPARE_WITH_TIMEOUT(terminata.size(), 2, kTempoMassimo);
        QCOMPARE(terminata.last().first().toBool(), true);
        QCOMPARE(domande_->messaggi.size(), 2);
        QVERIFY(domande_->messaggi[0].testo.startsWith(
            QStringLiteral("La programmazione attuale della periferica sarà sostituita")));
        // "Sì" cannot be undone: Enter answers "No".
        QCOMPARE(domande_->messaggi[0].predefinita, Risposta::No);
        QVERIFY2(domande_->messaggi[0].testo.contains(
                     QStringLiteral("(periferica %1)").arg(copie.first().codice)),
                 qPrintable(domande_->messaggi[0].testo));
        QVERIFY(domande_->messaggi[1].testo.startsWith(QStringLiteral("Ripristino verificato")));
        attendiCorsa();
        QCOMPARE(programma_->simulatore()->memoria().toHex(), prima.toHex());

        QCOMPARE(domande_->scelte.size(), 1); // the restore found the copy's installation
        archivio::Archivio a;
        QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        QCOMPARE(a.numeroImpianti(), 1);
        const QList<archivio::Registrazione> storia = a.storia(a.cerca(QString()).first().id);
        QCOMPARE(storia.size(), 3);
        QCOMPARE(storia[0].tipo, archivio::Tipo::Ripristino);
        QCOMPARE(storia[1].tipo, archivio::Tipo::ProgrammazioneVerificata);
        QCOMPARE(storia[2].tipo, archivio::Tipo::CopiaSicurezza);
        // The copy's record holds the very image the copy's file keeps, which the restore read.
        image::ImmagineMemoria copiata;
        QCOMPARE(files::caricaCopiaEsatta(copie.first().percorso, copiata), files::Esito::Ok);
        QCOMPARE(a.registrazione(storia[2].id)->immagine, archivio::immagineInByte(copiata));
        QCOMPARE(a.registrazione(storia[0].id)->immagine, archivio::immagineInByte(copiata));
    }

    // "Ripristina nella periferica" of "Impianti...": a record whose image no programming file
    // gives (a count of 200 in a two-digit field, spare bits set, bytes past the account code)
    // goes back into the unit byte for byte, and the restore joins the installation's history.
    void ripristinoDaImpianti() {
        QVERIFY(avvia(veloce(), QStringLiteral("0612345")));
        QByteArray insolita = programma_->simulatore()->memoria();
        insolita[107] = char(200);
        insolita[256 + 19] = char(0xFC);
        insolita[84 + 20] = 0;
        insolita[600] = 'x';
        image::ImmagineMemoria immagine;
        for (int n = 1; n <= image::kNumeroBlocchi; ++n)
            immagine[n] = insolita.mid(image::blocco(n).indirizzo, image::blocco(n).lunghezza);
        QUuid impianto;
        {
            archivio::Archivio a;
            QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
            impianto = a.creaImpianto(archivio::datiCliente(form().dati().valori()), "4711")->id;
            archivio::Registrazione r;
            r.impianto = impianto;
            r.tipo = archivio::Tipo::Lettura;
            r.record = files::recordDa(form().dati().valori());
            r.immagine = archivio::immagineInByte(immagine);
            QVERIFY(a.aggiungi(r));
        }
        form().esegui("mnuProgramma"); // the unit holds something else meanwhile
        attendiCorsa();
        QVERIFY(programma_->simulatore()->memoria() != insolita);

        form().esegui("mnuImpianti");
        auto* impianti = form().findChild<app::FinestraImpianti*>();
        QVERIFY(impianti != nullptr);
        auto* storia = impianti->findChild<QTreeWidget*>(QStringLiteral("lstStoria"));
        QTRY_COMPARE(storia->topLevelItemCount(), 1);
        storia->setCurrentItem(storia->topLevelItem(0));
        QSignalSpy terminata(&verifica(), &app::ProgrammazioneVerificata::terminata);
        domande_->rispondi(Risposta::Si);
        impianti->findChild<QPushButton*>(QStringLiteral("cmdRipristina"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(terminata.size(), 1, kTempoMassimo);
        QCOMPARE(terminata.first().first().toBool(), true);
        attendiCorsa();
        QVERIFY(domande_->tuttoRisposto());
        QCOMPARE(domande_->messaggi.size(), 2); // the question, then the outcome
        QCOMPARE(domande_->messaggi[0].predefinita, Risposta::No);
        QVERIFY2(
            domande_->messaggi[0].testo.contains(QStringLiteral("(lettura; periferica %1)")
                                                     .arg(form().dati().testo(Testo::txtCodice))),
            qPrintable(domande_->messaggi[0].testo));
        QVERIFY(domande_->messaggi[1].testo.startsWith(QStringLiteral("Ripristino verificato")));
        QCOMPARE(programma_->simulatore()->memoria().toHex(' '), insolita.toHex(' '));

        archivio::Archivio a;
        QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        const QList<archivio::Registrazione> dopo = a.storia(impianto);
        QCOMPARE(dopo.size(), 2);
        const std::optional<archivio::Registrazione> ripristino = a.registrazione(dopo[0].id);
        QCOMPARE(ripristino->tipo, archivio::Tipo::Ripristino);
        QCOMPARE(ripristino->esito, archivio::Esito::Riuscita);
        QCOMPARE(ripristino->immagine, archivio::immagineInByte(immagine));
    }

    // The unit acknowledges every block but keeps byte 3 of block 4 inverted.
    void byteMemorizzatoErrato() {
        simulatore::Opzioni o = veloce();
        o.memorizzaErrato = {4, 3};
        QVERIFY(avvia(o, QStringLiteral("0612345")));
        QSignalSpy terminata(&verifica(), &app::ProgrammazioneVerificata::terminata);

        form().esegui("mnuProgrammaConVerifica");
        QTRY_COMPARE_WITH_TIMEOUT(terminata.size(), 1, kTempoMassimo);
        QCOMPARE(terminata.first().first().toBool(), false);
        QCOMPARE(domande_->messaggi.size(), 1);
        const Messaggio& m = domande_->messaggi.first();
        QCOMPARE(m.icona, Icona::Esclamazione);
        QVERIFY2(m.testo.contains(nomeUmano(Testo::txtNumero, 0) + QStringLiteral(": 0612345 → ")),
                 qPrintable(m.testo));
        QVERIFY(m.testo.contains(QDir::toNativeSeparators(verifica().copia())));
        QVERIFY(!verifica().copia().isEmpty() && QFile::exists(verifica().copia()));
    }

    // Fault guarded: programming after a copy that could not be saved. The unit is read, then
    // the copy cannot be written (its folder has become a file meanwhile): nothing is written.
    void copiaNonSalvataNonProgramma() {
        QVERIFY(avvia(veloce(), QStringLiteral("0612345")));
        const QByteArray prima = programma_->simulatore()->memoria();
        QSignalSpy terminata(&verifica(), &app::ProgrammazioneVerificata::terminata);

        form().esegui("mnuProgrammaConVerifica");
        QVERIFY(programma_->periferica().collegamento().motore().inCorso());
        QVERIFY(QDir(app::cartellaCopie()).removeRecursively());
        QFile ostacolo(app::cartellaCopie());
        QVERIFY(ostacolo.open(QIODevice::WriteOnly));
        ostacolo.close();
        QTRY_COMPARE_WITH_TIMEOUT(terminata.size(), 1, kTempoMassimo);
        QCOMPARE(terminata.first().first().toBool(), false);
        attendiCorsa();
        QCOMPARE(domande_->messaggi.size(), 1);
        QVERIFY(domande_->messaggi.first().testo.startsWith(
            QStringLiteral("Impossibile salvare la copia di sicurezza")));
        QCOMPARE(programma_->simulatore()->memoria(), prima);
        QVERIFY(verifica().copia().isEmpty());
    }

    // A file where the folder should be: nothing is read, nothing written, the folder named.
    void cartellaCopieImpossibile() {
        QVERIFY(QDir().mkpath(app::cartellaDati()));
        QFile ostacolo(app::cartellaCopie());
        QVERIFY(ostacolo.open(QIODevice::WriteOnly));
        ostacolo.close();
        QVERIFY(avvia(veloce(), QStringLiteral("0612345")));
        const QByteArray prima = programma_->simulatore()->memoria();
        QSignalSpy terminata(&verifica(), &app::ProgrammazioneVerificata::terminata);

        form().esegui("mnuProgrammaConVerifica");
        QCOMPARE(terminata.size(), 1);
        QCOMPARE(terminata.first().first().toBool(), false);
        QVERIFY(!programma_->periferica().collegamento().motore().inCorso());
        QCOMPARE(domande_->messaggi.size(), 1);
        QVERIFY(domande_->messaggi.first().testo.contains(
            QDir::toNativeSeparators(app::cartellaCopie())));
        QCOMPARE(programma_->simulatore()->memoria(), prima);
        QVERIFY(form().isEnabled());
    }
};

QTEST_MAIN(TestVerificaPty)
#include "test_verifica_pty.moc"
