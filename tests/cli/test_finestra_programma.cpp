// The window as the command line starts it: a file named on the command line or dropped on the
// window, and the demonstration unit bound as the port.

#include "ArchivioImpostazioni.h"
#include "Collegamento.h"
#include "Configurazione.h" // for the QPointer in Collegamento.h
#include "CostruisciImmagine.h"
#include "DomandeScriptate.h"
#include "FileProgrammazione.h"
#include "FinestraProgramma.h"
#include "Form1.h"
#include "ImpostazioniPorta.h"
#include "PerifericaCollegata.h"
#include "PerifericaDimostrativa.h"
#include "RegistrazioneArchivio.h"
#include "Shell.h"
#include "TitoloFinestra.h"
#include "statoFrm.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

using editor::Risposta;
using editor::Testo;

namespace {

constexpr int kProgramma = 1;
constexpr int kCarica = 6;

const QString kDomandaSalvataggio = QStringLiteral("Salvare le modifiche apportate ?");

// A programming file whose txtNome says where it came from.
QString salvaFile(const QTemporaryDir& dir, const QString& nome) {
    editor::DatiProgrammazione d;
    d.setTesto(Testo::txtNome, QStringLiteral("Da ") + nome);
    const QString percorso = dir.filePath(nome);
    return files::Salva_Dati(d, percorso) == files::Esito::Ok ? percorso : QString();
}

// Drags `percorso` over `bersaglio` and drops it there, as a file manager does; true when the
// drag was accepted.
bool trascina(QWidget* bersaglio, const QString& percorso) {
    QMimeData dati;
    dati.setUrls({QUrl::fromLocalFile(percorso)});
    dati.setText(percorso); // what a field would take, were the window not to take the file
    QDragEnterEvent entra(QPoint(4, 4), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bersaglio, &entra);
    if (!entra.isAccepted())
        return false;
    QDropEvent lascia(QPointF(4, 4), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bersaglio, &lascia);
    return lascia.isAccepted();
}

QString testoPorta(app::Form1& f) {
    return f.findChild<QLabel*>(QStringLiteral("lblPanel2"))->text();
}

} // namespace

class TestFinestraProgramma : public QObject {
    Q_OBJECT
    QTemporaryDir dati_; // the runs' records go into this test's own archive

private slots:
    void initTestCase() {
        QVERIFY(dati_.isValid());
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_.path()));
    }
    void init() { impostazioni::archivioUtente().clear(); }

    void fileDallaRigaDiComando_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("contenuto"); // empty: a proper programming file
        QTest::addColumn<QString>("messaggio");    // empty: none
        QTest::newRow("programming file") << "a.krl" << QByteArray() << QString();
        QTest::newRow("missing") << "" << QByteArray()
                                 << "Impossibile aprire il file: x.krl\nfile inesistente";
        QTest::newRow("not a programming file")
            << "b.krl" << QByteArray("altro") << "Formato del file dati non valido.";
    }
    void fileDallaRigaDiComando() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, messaggio);
        QTemporaryDir dir;
        QString percorso = dir.filePath(QStringLiteral("x.krl"));
        if (!nome.isEmpty())
            percorso = salvaFile(dir, nome);
        if (!contenuto.isEmpty())
            QVERIFY(scriviFile(percorso, contenuto));
        DomandeScriptate domande;
        cli::FinestraProgramma programma(domande);
        programma.avvia(percorso);
        app::Form1& f = programma.form1();
        QVERIFY(!f.dati().modificato());
        if (messaggio.isEmpty()) {
            QVERIFY(domande.messaggi.isEmpty());
            QCOMPARE(f.windowTitle(), app::titoloFile(nome));
            QCOMPARE(f.percorsoFile(), percorso);
            QVERIFY(!f.fileSenzaNome());
            QCOMPARE(f.dati().testo(Testo::txtNome), QStringLiteral("Da ") + nome);
        } else {
            QCOMPARE(domande.messaggi.size(), 1);
            QCOMPARE(domande.messaggi[0].testo, messaggio);
            QCOMPARE(f.windowTitle(), app::titoloNuovoFile());
            QVERIFY(f.fileSenzaNome());
        }
    }

    void trascinamento_data() {
        QTest::addColumn<QString>("bersaglio"); // the control under the pointer
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("modificato");
        QTest::addColumn<int>("risposta"); // to the save question; -1: none asked
        QTest::addColumn<bool>("aperto");
        QTest::newRow("unchanged, on the window") << "Form1"
                                                  << "a.krl" << false << -1 << true;
        QTest::newRow("unchanged, on a field (not taken as text)")
            << "txtNome"
            << "a.krl" << false << -1 << true;
        QTest::newRow("capital extension") << "Form1"
                                           << "A.KRL" << false << -1 << true;
        QTest::newRow("changed, No") << "txtNome"
                                     << "a.krl" << true << int(Risposta::No) << true;
        QTest::newRow("changed, Cancel") << "Form1"
                                         << "a.krl" << true << int(Risposta::Annulla) << false;
        QTest::newRow("not a .krl file") << "Form1"
                                         << "a.txt" << true << -1 << false;
    }
    void trascinamento() {
        QFETCH(QString, bersaglio);
        QFETCH(QString, nome);
        QFETCH(bool, modificato);
        QFETCH(int, risposta);
        QFETCH(bool, aperto);
        QTemporaryDir dir;
        const QString percorso = salvaFile(dir, nome);
        QVERIFY(!percorso.isEmpty());
        DomandeScriptate domande;
        cli::FinestraProgramma programma(domande);
        programma.avvia();
        app::Form1& f = programma.form1();
        if (modificato)
            f.dati().setTesto(Testo::txtNome, QStringLiteral("A mano"));
        if (risposta >= 0)
            domande.rispondi(Risposta(risposta));
        QWidget* w = bersaglio == QLatin1String("Form1") ? &f : f.findChild<QWidget*>(bersaglio);
        QVERIFY(w);

        QCOMPARE(trascina(w, percorso), nome.endsWith(QLatin1String(".krl"), Qt::CaseInsensitive));
        // The file is opened once the drop has ended.
        QTRY_VERIFY(domande.tuttoRisposto());
        QCOMPARE(domande.messaggi.size(), risposta >= 0 ? 1 : 0);
        if (risposta >= 0)
            QCOMPARE(domande.messaggi[0].testo, kDomandaSalvataggio);
        if (aperto) {
            QTRY_COMPARE(f.windowTitle(), app::titoloFile(nome));
            QCOMPARE(f.dati().testo(Testo::txtNome), QStringLiteral("Da ") + nome);
            QVERIFY(!f.dati().modificato());
        } else {
            QCOMPARE(f.windowTitle(), app::titoloNuovoFile());
            QCOMPARE(f.dati().testo(Testo::txtNome),
                     modificato ? QStringLiteral("A mano") : QString());
        }
    }

    // --simulatore: the unit is played inside the program and bound for this run only.
    void periferica_simulata() {
        if (!cli::PerifericaDimostrativa::disponibile())
            QSKIP("No pseudo-terminals on this system.");
        DomandeScriptate domande;
        cli::FinestraProgramma programma(domande, 4);
        simulatore::Opzioni veloce;
        veloce.pausaMs = 40;
        veloce.intervalloProntoMs = 80;
        QString errore;
        QVERIFY2(programma.avviaSimulatore(errore, veloce), qPrintable(errore));
        programma.avvia();
        app::Form1& f = programma.form1();
        comunicazione::Collegamento& c = programma.periferica().collegamento();
        QCOMPARE(testoPorta(f), QStringLiteral(" Porta seriale COM1 (periferica simulata)"));
        QCOMPARE(c.dispositivo(), programma.simulatore()->dispositivo());

        // The field the user was in has the focus again after each run and the port dialog.
        QWidget* campo = f.findChild<QWidget*>(QStringLiteral("txtIndirizzo"));
        campo->setFocus();
        f.dati().setTesto(Testo::txtNumero, 2, QStringLiteral("0612345"));
        const image::ImmagineMemoria immagine = image::costruisciImmagine(f.dati());
        domande.scegliVoce(0); // a new installation for the archive's record; the reading fits it
        f.Command1(kProgramma)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!c.motore().inCorso(), 30000);
        QVERIFY(domande.messaggi.isEmpty());
        QTRY_COMPARE(f.focusWidget(), campo);
        const QByteArray memoria = programma.simulatore()->memoria();
        for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
            const image::Blocco& b = image::blocco(n);
            QCOMPARE(memoria.mid(b.indirizzo, immagine[n].size()), immagine[n]);
        }

        f.dati().setTesto(Testo::txtNumero, 2, QStringLiteral("999"));
        domande.rispondi(Risposta::No); // the edit is not to be saved before the read
        f.Command1(kCarica)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!c.motore().inCorso(), 30000);
        QCOMPARE(domande.messaggi.size(), 1);
        QCOMPARE(domande.messaggi[0].testo, QStringLiteral("Salvare le modifiche apportate ?"));
        QCOMPARE(domande.scelte.size(), 1);
        QCOMPARE(f.dati().testo(Testo::txtNumero, 2), QStringLiteral("0612345"));
        QTRY_COMPARE(f.focusWidget(), campo);

        // The port dialog shows the simulated unit for its number, the stored binding for the
        // others, and "Ok" on it keeps it for this run.
        c.configura();
        comunicazione::Configurazione* dialogo = c.configurazione();
        QVERIFY(dialogo);
        QCOMPARE(dialogo->dispositivoScelto(), programma.simulatore()->dispositivo());
        dialogo->findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->setChecked(true);
        QCOMPARE(dialogo->dispositivoScelto(), comunicazione::dispositivoPorta(2));
        dialogo->findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->setChecked(true);
        QCOMPARE(dialogo->dispositivoScelto(), programma.simulatore()->dispositivo());
        dialogo->findChild<QPushButton*>(QStringLiteral("Command1(1)"))->click();
        QTRY_VERIFY(!c.configurazione());
        QCOMPARE(c.dispositivo(), programma.simulatore()->dispositivo());
        QTRY_COMPARE(f.focusWidget(), campo);

        // Nothing of the simulated unit is stored (that the technician's name was asked for,
        // at the first recorded run, is).
        QSettings archivio = impostazioni::archivioUtente();
        QCOMPARE(archivio.allKeys(), QStringList{"Programmatore59347/TecnicoChiesto"});
        QCOMPARE(testoPorta(f), QStringLiteral(" Porta seriale COM1 (periferica simulata)"));
    }

    // Fault guarded: the window enabled in the middle of a run. Minimising the window takes
    // the progress window down with it (the window manager minimises it too) and hiding the
    // window leaves it alone; neither counts as the progress window closing.
    void disabilitataFinoAllaFine() {
        if (!cli::PerifericaDimostrativa::disponibile())
            QSKIP("No pseudo-terminals on this system.");
        DomandeScriptate domande;
        cli::FinestraProgramma programma(domande, 4);
        simulatore::Opzioni lento;
        lento.pausaMs = 150;
        QString errore;
        QVERIFY2(programma.avviaSimulatore(errore, lento), qPrintable(errore));
        programma.avvia();
        app::Form1& f = programma.form1();
        app::setRegistrazioneAttiva(false);
        comunicazione::Collegamento& c = programma.periferica().collegamento();
        QWidget& avanzamento = c.finestraAvanzamento();
        f.Command1(kProgramma)->click();
        QVERIFY(c.motore().inCorso() && !f.isEnabled() && avanzamento.isVisible());
        const std::function<void()> passi[] = {
            [&] {
                f.showMinimized();
                avanzamento.showMinimized();
            },
            [&] {
                avanzamento.showNormal();
                f.showMaximized();
            },
            [&] { f.hide(); },
            [&] { f.show(); },
        };
        for (const auto& passo : passi) {
            passo();
            QCoreApplication::processEvents();
            QVERIFY(c.motore().inCorso());
            QVERIFY(!f.isEnabled());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!c.motore().inCorso(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(f.isEnabled(), 10000);
    }
};

QTEST_MAIN(TestFinestraProgramma)
#include "test_finestra_programma.moc"
