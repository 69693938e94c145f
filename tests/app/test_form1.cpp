// The main window's commands: start-up, the title and flags after each command, the save
// question, the exit sequence, the shortcuts and the faults mended in the file commands.

#include "ArchivioImpostazioni.h"
#include "BancoProva.h"
#include "ComandiFile.h"
#include "PortaCom.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace editor;

namespace {

const QString kTitoloNuovo = QStringLiteral("Programmazione periferiche 59347 -  [ Nuovo file ]");

QString titoloFile(const QString& nome) {
    return QStringLiteral("Programmazione periferiche 59347 -  [ ") + nome + QStringLiteral(" ] ");
}

void impostaPorta(const QVariant& valore) {
    QSettings s = impostazioni::archivioUtente();
    if (valore.isValid())
        s.setValue(QStringLiteral("Default/COM port"), valore);
    else
        s.remove(QStringLiteral("Default/COM port"));
}

// Data opened from "prova.krl" and then edited.
QString apriEModifica(BancoProva& b) {
    const QString prova = percorsoProva(QStringLiteral("prova.krl"));
    b.domande.scegliFile(prova);
    b.f().Apri();
    b.scrivi(QStringLiteral("txtNome"), QStringLiteral("X"));
    return prova;
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void tastiDiAccessoDeiMenu_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("menu");
        QTest::newRow("File") << int(Qt::Key_F) << "&File";
        QTest::newRow("Visualizza") << int(Qt::Key_V) << "&Visualizza";
        QTest::newRow("Opzioni") << int(Qt::Key_O) << "&Opzioni";
        QTest::newRow("Strumenti") << int(Qt::Key_S) << "&Strumenti";
    }
    void tastiDiAccessoDeiMenu() {
        // From inside a text field, as the installer types.
        QFETCH(int, tasto);
        QFETCH(QString, menu);
        BancoProva b;
        QVERIFY(b.avvia());
        QLineEdit* nome = b.campo(QStringLiteral("txtNome"));
        nome->setFocus();
        QTest::keyClick(nome, Qt::Key(tasto), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        auto* aperto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(aperto);
        QCOMPARE(aperto->title(), menu);
        QCOMPARE(nome->text(), QString());
        aperto->close();
    }

    void init() { impostaPorta({}); }

    void statoAllAvvio() {
        BancoProva b;
        QVERIFY(b.avvia());
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);
        QVERIFY(b.f().isMaximized());
        QVERIFY(b.f().fileSenzaNome());
        QVERIFY(!b.f().datiModificati());
        QVERIFY(b.domande.messaggi.isEmpty());
        QCOMPARE(b.controllo<QLabel>(QStringLiteral("lblPanel2"))->text(),
                 QStringLiteral(" Porta seriale COM1"));
        QCOMPARE(b.controllo<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 0);
        for (int p = 0; p < 7; ++p)
            QCOMPARE(b.controllo<QAction>(QStringLiteral("mnuDati(%1)").arg(p))->isChecked(),
                     p == 0);
        QCOMPARE(b.f().focusWidget(), b.controllo(QStringLiteral("txtNome")));
        QCOMPARE(b.dati().valori(), valoriIniziali());
    }

    void pulsantiNellOrdineDellaFinestra() {
        BancoProva b;
        QVERIFY(b.avvia());
        QList<QPushButton*> pulsanti;
        for (int i = 0; i < 9; ++i)
            pulsanti << b.f().Command1(i);
        std::sort(pulsanti.begin(), pulsanti.end(),
                  [](QPushButton* x, QPushButton* y) { return x->x() < y->x(); });
        QStringList didascalie;
        for (QPushButton* p : pulsanti)
            didascalie << p->text();
        QCOMPARE(didascalie.join(QLatin1Char('|')),
                 QStringLiteral("Nuovo|Apri...|Salva|Salva come...|Anteprima Stampa|Stampa|"
                                "Programma|Carica|Uscita"));
        for (const char* spenti : {"Command1(7)", "Command1(8)", "mnuStampa", "mnuAnteprima"}) {
            QObject* o = b.f().findChild<QObject*>(QLatin1String(spenti));
            QVERIFY2(!o->property("enabled").toBool(), spenti);
        }
    }

    void portaMemorizzata_data() {
        QTest::addColumn<QVariant>("memorizzato");
        QTest::addColumn<int>("porta");
        QTest::newRow("assente") << QVariant() << 1;
        QTest::newRow("vuota") << QVariant(QString()) << 1;
        QTest::newRow("3") << QVariant(QStringLiteral("3")) << 3;
        QTest::newRow("6") << QVariant(QStringLiteral("6")) << 6;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << 1;
        QTest::newRow("7") << QVariant(QStringLiteral("7")) << 1;
        QTest::newRow("testo") << QVariant(QStringLiteral("COM2")) << 1;
    }
    void portaMemorizzata() {
        QFETCH(QVariant, memorizzato);
        QFETCH(int, porta);
        impostaPorta(memorizzato);
        QCOMPARE(app::caricaPortaCom(), porta);
        BancoProva b;
        QVERIFY(b.avvia());
        QCOMPARE(b.controllo<QLabel>(QStringLiteral("lblPanel2"))->text(),
                 QStringLiteral(" Porta seriale COM") + QString::number(porta));
    }

    // Title and flags after each command, in one working session.
    void tabellaDegliStati() {
        BancoProva b;
        QVERIFY(b.avvia());
        const QString prova = percorsoProva(QStringLiteral("prova.krl"));
        const QString altro = percorsoProva(QStringLiteral("altro.krl"));

        b.f().Salva(); // nothing changed: nothing at all happens
        QVERIFY(b.domande.dialoghi.isEmpty());
        QVERIFY(b.archivio.salvati.isEmpty());

        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
        QVERIFY(b.f().datiModificati());
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);

        b.domande.scegliFile(prova); // untitled: "Salva" asks for a name
        b.f().Salva();
        QCOMPARE(b.archivio.salvati, QStringList{prova});
        QCOMPARE(b.domande.dialoghi.size(), 1);
        QCOMPARE(b.domande.dialoghi[0].filtro,
                 QStringLiteral("File di programmazione (.krl) (*.krl)"));
        QCOMPARE(b.domande.dialoghi[0].cartellaIniziale, QCoreApplication::applicationDirPath());
        QCOMPARE(b.f().windowTitle(), titoloFile(QStringLiteral("prova.krl")));
        QCOMPARE(b.f().nomeFile(), QStringLiteral("prova.krl"));
        QCOMPARE(b.f().percorsoFile(), prova);
        QVERIFY(!b.f().fileSenzaNome());
        QVERIFY(!b.f().datiModificati());

        b.scrivi(QStringLiteral("txtTitolo"), QStringLiteral("Srl"));
        b.f().Salva(); // the same file, without a dialog
        QCOMPARE(b.archivio.salvati, (QStringList{prova, prova}));
        QCOMPARE(b.domande.dialoghi.size(), 1);
        QVERIFY(!b.f().datiModificati());
        QCOMPARE(b.f().windowTitle(), titoloFile(QStringLiteral("prova.krl")));

        b.domande.scegliFile(altro); // writes even though nothing changed
        b.f().SalvaCome();
        QCOMPARE(b.archivio.salvati.last(), altro);
        QCOMPARE(b.f().windowTitle(), titoloFile(QStringLiteral("altro.krl")));

        b.domande.scegliFile(prova);
        b.f().Apri();
        QCOMPARE(b.archivio.caricati, QStringList{prova});
        QCOMPARE(b.dati().testo(Testo::txtNome), QStringLiteral("Da file"));
        QCOMPARE(b.f().windowTitle(), titoloFile(QStringLiteral("prova.krl")));
        QVERIFY(!b.f().fileSenzaNome());
        QVERIFY(!b.f().datiModificati());

        b.f().Nuovo();
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);
        QVERIFY(b.f().fileSenzaNome());
        QVERIFY(!b.f().datiModificati());
        QCOMPARE(b.dati().valori(), valoriIniziali());
        QCOMPARE(b.f().nomeFile(), QStringLiteral("prova.krl")); // kept, not used again

        b.f().Nuovo(); // nothing changed: no question
        QVERIFY(b.domande.messaggi.isEmpty());
        QVERIFY(b.domande.tuttoRisposto());
    }

    void caricaLasciaTitoloENomeFile() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().Carica();
        QCOMPARE(b.periferica->chiamate, QStringList{QStringLiteral("carica")});
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);
        QVERIFY(b.f().fileSenzaNome());
        // The transfer waits for the unit in its own window: the command is not busy any more.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // "Carica" replaces the parameters: unsaved edits get the save question first, and Cancel
    // (or a save that does not go through) abandons the read.
    void caricaChiedeDiSalvare_data() {
        QTest::addColumn<bool>("modificato");
        QTest::addColumn<Risposta>("risposta");
        QTest::addColumn<bool>("letto");
        QTest::addColumn<int>("scritture");
        QTest::newRow("senza modifiche") << false << Risposta::Ok << true << 0;
        QTest::newRow("si") << true << Risposta::Si << true << 1;
        QTest::newRow("no") << true << Risposta::No << true << 0;
        QTest::newRow("annulla") << true << Risposta::Annulla << false << 0;
    }
    void caricaChiedeDiSalvare() {
        QFETCH(bool, modificato);
        QFETCH(Risposta, risposta);
        QFETCH(bool, letto);
        QFETCH(int, scritture);
        BancoProva b;
        QVERIFY(b.avvia());
        if (modificato) {
            b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
            b.domande.rispondi(risposta);
        }
        if (risposta == Risposta::Si)
            b.domande.scegliFile(percorsoProva(QStringLiteral("prima.krl")));

        b.f().Carica();

        QCOMPARE(b.domande.messaggi.size(), modificato ? 1 : 0);
        if (modificato) {
            QCOMPARE(b.domande.messaggi[0].testo,
                     QStringLiteral("Salvare le modifiche apportate ?"));
            QCOMPARE(b.domande.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
        }
        QCOMPARE(b.periferica->chiamate,
                 letto ? QStringList{QStringLiteral("carica")} : QStringList{});
        QCOMPARE(b.archivio.salvati.size(), scritture);
        QCOMPARE(b.dati().testo(Testo::txtNome), modificato ? QStringLiteral("Rossi") : QString());
        QVERIFY(b.domande.tuttoRisposto());
    }

    // The save question of "Nuovo": Yes saves and goes on only when the saving went through.
    void domandaDiSalvataggio_data() {
        QTest::addColumn<Risposta>("risposta");
        QTest::addColumn<bool>("sceglieFile");
        QTest::addColumn<bool>("scritturaRiuscita");
        QTest::addColumn<bool>("nuovaProgrammazione");
        QTest::addColumn<int>("scritture");
        QTest::newRow("si, salvato") << Risposta::Si << true << true << true << 1;
        QTest::newRow("si, nome annullato") << Risposta::Si << false << true << false << 0;
        QTest::newRow("si, scrittura fallita") << Risposta::Si << true << false << false << 1;
        QTest::newRow("no") << Risposta::No << false << true << true << 0;
        QTest::newRow("annulla") << Risposta::Annulla << false << true << false << 0;
    }
    void domandaDiSalvataggio() {
        QFETCH(Risposta, risposta);
        QFETCH(bool, sceglieFile);
        QFETCH(bool, scritturaRiuscita);
        QFETCH(bool, nuovaProgrammazione);
        QFETCH(int, scritture);
        BancoProva b;
        QVERIFY(b.avvia());
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
        b.domande.rispondi(risposta);
        if (risposta == Risposta::Si)
            b.domande.scegliFile(sceglieFile ? std::optional(percorsoProva(QStringLiteral("n.krl")))
                                             : std::nullopt);
        if (!scritturaRiuscita)
            b.archivio.esito = files::Esito::ImpossibileAprire;

        b.f().Nuovo();

        const Messaggio& domanda = b.domande.messaggi.at(0);
        QCOMPARE(domanda.testo, QStringLiteral("Salvare le modifiche apportate ?"));
        QCOMPARE(domanda.titolo, QStringLiteral("Avviso"));
        QCOMPARE(domanda.icona, Icona::Critica);
        QCOMPARE(domanda.pulsanti, Pulsanti::SiNoAnnulla);
        QCOMPARE(b.archivio.salvati.size(), scritture);
        QCOMPARE(b.dati().testo(Testo::txtNome),
                 nuovaProgrammazione ? QString() : QStringLiteral("Rossi"));
        QCOMPARE(b.f().datiModificati(), !nuovaProgrammazione);
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);
        QVERIFY(b.f().fileSenzaNome());
        if (!scritturaRiuscita) // the failure was reported
            QCOMPARE(
                b.domande.messaggi.last().testo,
                app::messaggioErroreFile(files::Esito::ImpossibileAprire, QStringLiteral("n.krl"))
                    .testo);
        QVERIFY(b.domande.tuttoRisposto());
    }

    void salvataggioFallitoLasciaTuttoComEra() {
        BancoProva b;
        QVERIFY(b.avvia());
        const QString prova = apriEModifica(b);
        b.archivio.esito = files::Esito::ImpossibileAprire;

        b.f().Salva();
        QVERIFY(b.f().datiModificati());
        QCOMPARE(b.f().percorsoFile(), prova);

        b.domande.scegliFile(percorsoProva(QStringLiteral("nuovo.krl")));
        b.f().SalvaCome();
        QVERIFY(b.f().datiModificati());
        QVERIFY(!b.f().fileSenzaNome());
        QCOMPARE(b.f().percorsoFile(), prova);
        QCOMPARE(b.f().windowTitle(), titoloFile(QStringLiteral("prova.krl")));
        QCOMPARE(b.domande.messaggi.size(), 2);
        QCOMPARE(
            b.domande.messaggi[1].testo,
            app::messaggioErroreFile(files::Esito::ImpossibileAprire, QStringLiteral("nuovo.krl"))
                .testo);
    }

    void salvataggioFallitoDiUnNuovoFileLoLasciaSenzaNome() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("X"));
        b.archivio.esito = files::Esito::ImpossibileAprire;
        b.domande.scegliFile(percorsoProva(QStringLiteral("nuovo.krl")));
        b.f().SalvaCome();
        QVERIFY(b.f().fileSenzaNome());
        QVERIFY(b.f().datiModificati());
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);
    }

    // The box that reports it: the reader's kind of failure chooses its words, title and icon.
    void aperturaFallitaLasciaTuttoComEra_data() {
        QTest::addColumn<files::Esito>("esito");
        QTest::addColumn<Messaggio>("messaggio");
        const QString titolo = QStringLiteral("Programmatore 59347");
        QTest::newRow("impossibile aprire")
            << files::Esito::ImpossibileAprire
            << Messaggio{QStringLiteral("Impossibile aprire il file: rotto.krl"), titolo,
                         Icona::Nessuna, Pulsanti::Ok};
        QTest::newRow("non un file")
            << files::Esito::NonUnFile
            << Messaggio{
                   QStringLiteral("Impossibile aprire il file: rotto.krl\nnon \u00e8 un file"),
                   titolo, Icona::Nessuna, Pulsanti::Ok};
        QTest::newRow("formato non valido")
            << files::Esito::FormatoNonValido
            << Messaggio{QStringLiteral("Formato del file dati non valido."),
                         QStringLiteral("Koraline - Avviso"), Icona::Critica, Pulsanti::Ok};
    }
    void aperturaFallitaLasciaTuttoComEra() {
        QFETCH(files::Esito, esito);
        QFETCH(Messaggio, messaggio);
        BancoProva b;
        QVERIFY(b.avvia());
        const QString prova = apriEModifica(b);
        b.domande.rispondi(Risposta::No);
        b.domande.scegliFile(percorsoProva(QStringLiteral("rotto.krl")));
        b.archivio.esito = esito;

        b.f().Apri();
        const Messaggio& mostrato = b.domande.messaggi.last();
        QCOMPARE(mostrato.testo, messaggio.testo);
        QCOMPARE(mostrato.titolo, messaggio.titolo);
        QCOMPARE(mostrato.icona, messaggio.icona);
        QCOMPARE(mostrato.pulsanti, messaggio.pulsanti);
        QCOMPARE(b.f().percorsoFile(), prova);
        QCOMPARE(b.f().windowTitle(), titoloFile(QStringLiteral("prova.krl")));
        QVERIFY(b.f().datiModificati());
        QVERIFY(!b.f().fileSenzaNome());
    }

    void aperturaAnnullataNonCambiaNulla() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("X"));
        b.domande.rispondi(Risposta::No);
        b.domande.scegliFile(std::nullopt);
        b.f().Apri();
        QVERIFY(b.archivio.caricati.isEmpty());
        QVERIFY(b.f().datiModificati());
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);
    }

    // Whatever the focus is in, the field's correction runs before the parameters are read.
    void correzioneDelCampoPrimaDiLeggereIDati() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.dati().setTesto(Testo::txtTestGsm, QString());
        b.scrivi(QStringLiteral("txtTestGsm"), QStringLiteral("999"));
        QCOMPARE(b.f().focusWidget()->objectName(), QStringLiteral("txtTestGsm"));

        b.domande.scegliFile(percorsoProva(QStringLiteral("p.krl")));
        QTest::keyClick(b.f().focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(b.archivio.valoriSalvati.size(), 1);
        QCOMPARE(b.archivio.valoriSalvati[0].testo(Testo::txtTestGsm), QStringLiteral("240"));

        b.dati().setTesto(Testo::txtTestGsm, QString());
        b.scrivi(QStringLiteral("txtTestGsm"), QStringLiteral("007"));
        QTest::keyClick(b.f().focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(b.periferica->valoriProgrammati.size(), 1);
        QCOMPARE(b.periferica->valoriProgrammati[0].testo(Testo::txtTestGsm), QStringLiteral("7"));
    }

    // The menu shortcuts act while a text field has the focus, Ctrl+A and Ctrl+C included.
    void scorciatoieDaUnCampo_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("effetto");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << QStringLiteral("Avviso");
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << QStringLiteral("Avviso,apri");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << QStringLiteral("salva");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << QStringLiteral("salva");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << QStringLiteral("Avviso,Fine Programma");
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << QStringLiteral("programma");
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << QStringLiteral("Avviso,carica");
        QTest::newRow("Ctrl+G") << int(Qt::Key_G) << QStringLiteral("configura");
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << QStringLiteral("");
    }
    void scorciatoieDaUnCampo() {
        QFETCH(int, tasto);
        QFETCH(QString, effetto);
        BancoProva b;
        QVERIFY(b.avvia());
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
        b.domande.scegliFile(percorsoProva(QStringLiteral("f.krl")));
        b.domande.rispondi(Risposta::No); // to the save question, when it comes

        QTest::keyClick(b.campo(QStringLiteral("txtNome")), Qt::Key(tasto), Qt::ControlModifier);
        QStringList fatto;
        for (const Messaggio& m : b.domande.messaggi)
            fatto << m.titolo;
        if (!b.archivio.caricati.isEmpty())
            fatto << QStringLiteral("apri");
        if (!b.archivio.salvati.isEmpty())
            fatto << QStringLiteral("salva");
        fatto << b.periferica->chiamate;
        QCOMPARE(fatto.join(QLatin1Char(',')), effetto);
    }

    void uscita_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("modificato");
        QTest::addColumn<QList<Risposta>>("risposte");
        QTest::addColumn<QStringList>("domande");
        QTest::addColumn<bool>("termina");
        const QString fine = QStringLiteral("Fine Programma");
        const QString avviso = QStringLiteral("Avviso");
        QTest::newRow("chiusura, nessuna modifica, si")
            << QStringLiteral("chiudi") << false << QList<Risposta>{Risposta::Si}
            << QStringList{fine} << true;
        QTest::newRow("chiusura, nessuna modifica, no")
            << QStringLiteral("chiudi") << false << QList<Risposta>{Risposta::No}
            << QStringList{fine} << false;
        QTest::newRow("modifiche, annulla")
            << QStringLiteral("chiudi") << true << QList<Risposta>{Risposta::Annulla}
            << QStringList{avviso} << false;
        QTest::newRow("modifiche, no, si")
            << QStringLiteral("chiudi") << true << QList<Risposta>{Risposta::No, Risposta::Si}
            << QStringList{avviso, fine} << true;
        QTest::newRow("Esc") << QStringLiteral("esc") << false << QList<Risposta>{Risposta::Si}
                             << QStringList{fine} << true;
        QTest::newRow("Uscita") << QStringLiteral("uscita") << false
                                << QList<Risposta>{Risposta::Si} << QStringList{fine} << true;
        QTest::newRow("Ctrl+Q") << QStringLiteral("ctrlq") << false << QList<Risposta>{Risposta::No}
                                << QStringList{fine} << false;
    }
    void uscita() {
        QFETCH(QString, modo);
        QFETCH(bool, modificato);
        QFETCH(QList<Risposta>, risposte);
        QFETCH(QStringList, domande);
        QFETCH(bool, termina);
        BancoProva b;
        QVERIFY(b.avvia());
        if (modificato)
            b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
        for (Risposta r : risposte)
            b.domande.rispondi(r);
        QSignalSpy terminato(&b.f(), &app::Form1::programmaTerminato);

        if (modo == QLatin1String("chiudi"))
            b.f().close();
        else if (modo == QLatin1String("esc"))
            QTest::keyClick(b.campo(QStringLiteral("txtNome")), Qt::Key_Escape);
        else if (modo == QLatin1String("uscita"))
            b.f().Command1(0)->click();
        else
            QTest::keyClick(b.campo(QStringLiteral("txtNome")), Qt::Key_Q, Qt::ControlModifier);

        QStringList chieste;
        for (const Messaggio& m : b.domande.messaggi)
            chieste << m.titolo;
        QCOMPARE(chieste, domande);
        if (chieste.contains(QStringLiteral("Fine Programma"))) {
            const Messaggio& m = b.domande.messaggi.last();
            QCOMPARE(m.testo, QStringLiteral("Si vuol terminare l'esecuzione del programma?"));
            QCOMPARE(m.icona, Icona::Domanda);
            QCOMPARE(m.pulsanti, Pulsanti::SiNo);
        }
        QCOMPARE(terminato.size(), termina ? 1 : 0);
        QCOMPARE(b.f().isVisible(), !termina);
    }

    void comandiSvuotanoIlSuggerimento() {
        BancoProva b;
        QVERIFY(b.avvia());
        auto* pannello = b.controllo<QLabel>(QStringLiteral("lblPanel1"));
        pannello->setText(QStringLiteral(" Salva file di programmazione"));
        b.f().Command1(4)->click();
        QVERIFY(pannello->text().isEmpty());
        pannello->setText(QStringLiteral("x"));
        b.controllo<QAction>(QStringLiteral("mnuConfigurazione"))->trigger();
        QVERIFY(pannello->text().isEmpty());
        QCOMPARE(b.periferica->chiamate, QStringList{QStringLiteral("configura")});
    }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
