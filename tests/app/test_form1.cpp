// The main window's commands: start-up, the title and flags after each command, the save
// question, the exit sequence, the shortcuts and the faults mended in the file commands.

#include "ArchivioImpostazioni.h"
#include "BancoProva.h"
#include "CartellaFile.h"
#include "ComandiFile.h"
#include "FineSessione.h"
#include "PortaCom.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace editor;

namespace {

// A desktop session that lets the program ask, and notes whether it was asked to go on.
struct SessioneFinta : app::FineSessione {
    // Turned true by annulla() and by nothing else, so uscita() can tell a log-out that was called
    // off from one that was let through.
    bool annullata = false;
    // The "fine sessione" rows of uscita() expect question boxes during the log-out, so this
    // session grants the interaction they need.
    bool interazione() const override { return true; }
    void rilascia() override {}
    void annulla() override { annullata = true; }
};

// Titles are compared character by character: this one has two spaces after the dash and ends at
// the bracket, while titoloFile() adds a space after it.
const QString kTitoloNuovo = QStringLiteral("Programmazione periferiche 59347 -  [ Nuovo file ]");

// Takes the bare file name, not the path. "prova.krl" gives "Programmazione periferiche 59347 -  [
// prova.krl ] ", with the closing space that the comparison needs.
QString titoloFile(const QString& nome) {
    return QStringLiteral("Programmazione periferiche 59347 -  [ ") + nome + QStringLiteral(" ] ");
}

// Works on the user's settings store, which outlives each window a test starts. Without this a
// folder remembered by one test would be where the first dialog of the next one starts.
void dimenticaCartella() {
    impostazioni::archivioUtente().remove(QStringLiteral("Programmatore59347/UltimaCartella"));
}

// An invalid QVariant removes the key, while a valid one is stored even when it holds an empty
// string. portaMemorizzata() relies on this to tell "assente" (no key at all) from "vuota" (a key
// with an empty text).
void impostaPorta(const QVariant& valore) {
    QSettings s = impostazioni::archivioUtente();
    if (valore.isValid())
        s.setValue(QStringLiteral("Default/COM port"), valore);
    else
        s.remove(QStringLiteral("Default/COM port"));
}

// What the window shows of its file and its parameter set after a command.
struct StatoFinestra {
    QString titolo;
    QString nomeFile;
    // Independent of nomeFile: after "Nuovo" the old name and path are still held, yet this is
    // true again, so the two must be compared separately.
    bool senzaNome = true;
    bool modificato = false;
    QString percorso;
    QString txtNome;
    // Taken from the size of archivio.salvati, which also counts a write that failed: the row "si,
    // scrittura fallita" of domandaDiSalvataggio() expects 1.
    int scritture = 0;     // files written so far
    int dialoghi = 0;      // file dialogs opened so far
    bool iniziali = false; // the values of a new programming

    // A field added to the struct has to be added here, in testo() and in the positional list of
    // statoDi(); if it is left out here, a difference in it goes unnoticed by tabellaDegliStati().
    bool operator==(const StatoFinestra& o) const {
        return titolo == o.titolo && nomeFile == o.nomeFile && senzaNome == o.senzaNome &&
               modificato == o.modificato && percorso == o.percorso && txtNome == o.txtNome &&
               scritture == o.scritture && dialoghi == o.dialoghi && iniziali == o.iniziali;
    }
    // Serves both as the report of a differing step and as the compared value in
    // comandoFallitoLasciaTuttoComEra(), so a field missing here is not checked there. The first
    // arg() call fills %1 to %5 in one pass; each later call fills the lowest number still left,
    // %6, %7 and then %8, so their order matters.
    QString testo() const {
        return QStringLiteral("\"%1\" file \"%2\"%3 %4, txtNome \"%5\", %6 scritture, %7 "
                              "finestre di file%8")
            .arg(titolo, nomeFile, senzaNome ? QStringLiteral(" senza nome") : QString(), percorso,
                 txtNome)
            .arg(scritture)
            .arg(dialoghi)
            .arg(QLatin1String(modificato ? ", modificato" : "") +
                 QLatin1String(iniziali ? ", valori iniziali" : ""));
    }
};

StatoFinestra statoDi(BancoProva& b) {
    // The values go in by position, in the order the fields are declared. Neighbours of the same
    // type, such as the two counts, would swap without a compile error. The sizes are cast because
    // a braced list does not accept a narrowing conversion to int.
    return {b.f().windowTitle(),
            b.f().nomeFile(),
            b.f().fileSenzaNome(),
            b.dati().modificato(),
            b.f().percorsoFile(),
            b.dati().testo(Testo::txtNome),
            int(b.archivio.salvati.size()),
            int(b.domande.dialoghi.size()),
            b.dati().valori() == valoriIniziali()};
}

// Names the command a data row runs. The rows carry it through a QVariant, hence the metatype
// declaration after the namespace.
enum class Comando { Salva, SalvaCome, Apri };

// Data opened from "prova.krl" and then edited.
QString apriEModifica(BancoProva& b) {
    const QString prova = percorsoProva(QStringLiteral("prova.krl"));
    // The choice is prepared before the command runs, since the file dialog opens and is answered
    // inside esegui(). The same order holds wherever scegliFile() or rispondi() is used in these
    // tests.
    b.domande.scegliFile(prova);
    b.f().esegui("mnuApri");
    // Typed after the loading, so the window ends with a named file and unsaved edits; a following
    // "Apri" therefore starts with the save question.
    b.scrivi(QStringLiteral("txtNome"), QStringLiteral("X"));
    return prova;
}

// Where the first file dialog starts, before any file: the test program's own folder, which
// is writable here; on Windows always the documents folder.
QString cartellaDelPrimoDialogo() {
#ifdef Q_OS_WIN
    // QStandardPaths can name a folder that does not exist, so it counts only if it is a real
    // directory; otherwise the home folder is expected.
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(d).isDir() ? d : QDir::homePath();
#else
    return QCoreApplication::applicationDirPath();
#endif
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace, and before the first addColumn or QFETCH that uses Comando.
Q_DECLARE_METATYPE(Comando)

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    // Each key is the letter that follows "&" in the expected title, so a row fails both when the
    // mnemonic is changed and when two menus exchange theirs.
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
        // The key is sent to the text field and not to the menu bar, so the test covers the way
        // from the focused widget up to the window's menus.
        QTest::keyClick(nome, Qt::Key(tasto), Qt::AltModifier);
        // The popup may need some turns of the event loop to appear, so the check is repeated
        // until it does or the time runs out.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        auto* aperto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(aperto);
        QCOMPARE(aperto->title(), menu);
        // The letter must open the menu and not also be typed into the field.
        QCOMPARE(nome->text(), QString());
        // An open popup holds the keyboard and the mouse, so it is closed before the window under
        // it is destroyed.
        aperto->close();
    }

    // Qt Test calls this before every test function and again before every data row. Each one thus
    // starts with no stored port, which gives COM1, and no remembered folder, whatever the one
    // before it stored.
    void init() {
        impostaPorta({});
        dimenticaCartella();
    }

    // The file dialogs start in the folder of the last file opened or saved, also in a later
    // run; before any, in the program's folder (writable here). An installed program's folder
    // is not writable: then the documents.
    void cartellaDeiDialoghi() {
        // Two folders are needed so that a move from one to the other, or a wrong move back, shows
        // in the dialog's starting folder.
        QTemporaryDir primo;
        QTemporaryDir secondo;
        // Returns an empty string when no dialog has opened, so the comparison fails with a
        // readable message instead of last() being called on an empty list.
        const auto cartellaDelDialogo = [](BancoProva& b) {
            return b.domande.dialoghi.isEmpty() ? QString()
                                                : b.domande.dialoghi.last().cartellaIniziale;
        };
        {
            BancoProva b;
            QVERIFY(b.avvia());
            // Cancelling is how this test looks without touching: the dialog still records where
            // it started, and no file is chosen that could change the remembered folder.
            b.domande.scegliFile(std::nullopt);
            b.f().esegui("mnuApri");
            QCOMPARE(cartellaDelDialogo(b), cartellaDelPrimoDialogo());

            // The opening makes "primo" the last folder, and the cancelled "Salva come" that
            // follows shows it. Opening and saving therefore share one remembered folder.
            b.domande.scegliFile(primo.filePath(QStringLiteral("a.krl")));
            b.f().esegui("mnuApri");
            b.domande.scegliFile(std::nullopt);
            b.f().esegui("mnuSalvaCome");
            QCOMPARE(cartellaDelDialogo(b), primo.path());

            b.domande.scegliFile(secondo.filePath(QStringLiteral("b.krl")));
            b.f().esegui("mnuSalvaCome");
            // By now "secondo" is the remembered folder. The save to c.krl in "primo" is made to
            // fail and the Ok answers its error box. If the folder were stored before the outcome
            // is known, the next dialog would start in "primo" instead of "secondo".
            b.archivio.esito = files::Esito::ImpossibileAprire; // a failure moves nothing
            b.domande.rispondi(Risposta::Ok);
            b.domande.scegliFile(primo.filePath(QStringLiteral("c.krl")));
            b.f().esegui("mnuSalvaCome");
            b.domande.scegliFile(std::nullopt);
            b.f().esegui("mnuApri");
            QCOMPARE(cartellaDelDialogo(b), secondo.path());
            QVERIFY(b.domande.tuttoRisposto());
        }
        {
            // The first window was destroyed at the end of its block, so this one has to find the
            // folder in the stored settings.
            BancoProva b; // the next run
            QVERIFY(b.avvia());
            b.domande.scegliFile(std::nullopt);
            b.f().esegui("mnuApri");
            QCOMPARE(cartellaDelDialogo(b), secondo.path());
            QVERIFY(secondo.remove()); // the folder is gone: back to the first choice
            b.domande.scegliFile(std::nullopt);
            b.f().esegui("mnuApri");
            QCOMPARE(cartellaDelDialogo(b), cartellaDelPrimoDialogo());
        }
    }

    // Before any file: the program's folder only where it lies in the user's own space, for
    // root too, who may write into the system's folders.
    void cartellaDelProgrammaFuoriDalSistema_data() {
        // The rows are plain strings that need not exist on the disk, and there is no platform
        // switch: Windows paths are judged when the test runs on Unix, and Unix paths on Windows.
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<bool>("diSistema");
        QTest::newRow("/usr/bin") << "/usr/bin" << true;
        QTest::newRow("/usr/local/bin") << "/usr/local/bin" << true;
        QTest::newRow("/opt") << "/opt/programmatore/bin" << true;
        QTest::newRow("/lib64") << "/lib64" << true;
        QTest::newRow("/snap") << "/snap/programmatore/12/bin" << true;
        QTest::newRow("/etc") << "/etc" << true;
        QTest::newRow("/var") << "/var/lib/programmatore" << true;
        QTest::newRow("radice") << "/" << true;
        QTest::newRow("Program Files") << "C:\\Program Files\\Programmatore59347" << true;
        // Differs from the row before in drive letter, letter case and slashes, so the rule cannot
        // depend on C:, on capitals or on the backslash.
        QTest::newRow("Program Files (x86)") << "d:/program files (x86)/P" << true;
        QTest::newRow("Windows") << "C:/Windows/System32" << true;
        // A bare drive root counts as a system folder, while a folder below one, as in the
        // "D:/Strumenti" row, does not.
        QTest::newRow("radice di un disco") << "E:/" << true;
        QTest::newRow("casa") << "/home/tecnico/Scrivania/programmatore" << false;
        QTest::newRow("casa di root") << "/root/programmatore" << false;
        QTest::newRow("chiavetta") << "/media/tecnico/USB/programmatore" << false;
        // Begins with the characters "/usr" but is not inside that folder. A plain prefix
        // comparison without the separator would wrongly take it for a system folder.
        QTest::newRow("quasi /usr") << "/usrdati/programmatore" << false;
        QTest::newRow("utente Windows") << "C:/Users/tecnico/Desktop/Programmatore" << false;
        QTest::newRow("altra cartella Windows") << "D:/Strumenti/Programmatore" << false;
    }
    void cartellaDelProgrammaFuoriDalSistema() {
        QFETCH(QString, cartella);
        QFETCH(bool, diSistema);
        QCOMPARE(app::cartellaDiSistema(cartella), diSistema);
    }

    // A copy unpacked where the user writes starts there, but not on Windows; otherwise the
    // documents folder, or the home folder itself (not a missing "Documents" the dialog would
    // take for a file name).
    void cartellaPredefinitaDellUtente() {
        // A fresh folder serves as home, so at first it has no "Documents" in it, and the fallback
        // to the home folder itself can be checked.
        QTemporaryDir casa;
        QTemporaryDir programma;
        // Read before HOME is overwritten, because the variable belongs to the whole process and
        // the later tests use it too.
        const QByteArray casaPrima = qgetenv("HOME");
        qputenv("HOME", casa.path().toLocal8Bit());
        // Works out the expected folder at the moment of the call, so it follows the HOME set
        // above and not the one the process started with.
        const auto attesa = [] {
            const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            return QFileInfo(d).isDir() ? d : QDir::homePath();
        };
#ifdef Q_OS_WIN
        QCOMPARE(app::cartellaPredefinita(programma.path()), attesa()); // never on Windows
#else
        QCOMPARE(app::cartellaPredefinita(programma.path()), programma.path());
#endif
        // Hidden and system entries are listed as well, so a trial file left behind under a dotted
        // name would also be noticed.
        QVERIFY(QDir(programma.path())
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                             QDir::NoDotAndDotDot)); // nothing tried there
        // A folder the user cannot write into, as a program installed by the administrator.
        const QString altrove = programma.filePath(QStringLiteral("manca"));
        // The folder "manca" is never created, so writing into it fails for root as well, which a
        // folder with read-only permissions would not ensure.
        QCOMPARE(app::cartellaPredefinita(altrove), attesa());
#ifdef Q_OS_UNIX
        // The two cases of the fallback in turn: with an empty home the answer is the home folder
        // itself, and as soon as "Documents" exists in it the same call answers with that.
        QCOMPARE(app::cartellaPredefinita(altrove), casa.path());
        QVERIFY(QDir(casa.path()).mkdir(QStringLiteral("Documents")));
        QCOMPARE(app::cartellaPredefinita(altrove), casa.filePath(QStringLiteral("Documents")));
#endif
        qputenv("HOME", casaPrima);
    }

    void statoAllAvvio() {
        BancoProva b;
        QVERIFY(b.avvia());
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);
        QVERIFY(b.f().isMaximized());
        QVERIFY(b.f().fileSenzaNome());
        QVERIFY(!b.dati().modificato());
        QVERIFY(b.domande.messaggi.isEmpty());
        // COM1 is the default here, since init() has removed any stored port. The leading space is
        // part of the label's text.
        QCOMPARE(b.controllo<QLabel>(QStringLiteral("lblPanel2"))->text(),
                 QStringLiteral(" Porta seriale COM1"));
        QCOMPARE(b.controllo<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 0);
        // The seven page items of the menu act as a group: the one matching the current tab, page
        // 0 at start-up, is checked and the other six are not.
        for (int p = 0; p < 7; ++p)
            QCOMPARE(b.controllo<QAction>(QStringLiteral("mnuDati(%1)").arg(p))->isChecked(),
                     p == 0);
        QCOMPARE(b.f().focusWidget(), b.controllo(QStringLiteral("txtNome")));
        QCOMPARE(b.dati().valori(), valoriIniziali());
    }

    // The button indexes do not follow the order on the screen: Command1(0) is "Uscita", which
    // stands last. The test sorts the buttons by their horizontal position and compares the
    // captions as the user reads them from left to right.
    void pulsantiNellOrdineDellaFinestra() {
        BancoProva b;
        QVERIFY(b.avvia());
        QList<QPushButton*> pulsanti;
        for (int i = 0; i < 9; ++i)
            pulsanti << b.f().Command1(i);
        // x() is measured from the parent widget, so this order means something as long as the
        // nine buttons share one parent.
        std::sort(pulsanti.begin(), pulsanti.end(),
                  [](QPushButton* x, QPushButton* y) { return x->x() < y->x(); });
        QStringList didascalie;
        for (QPushButton* p : pulsanti)
            didascalie << p->text();
        QCOMPARE(didascalie.join(QLatin1Char('|')),
                 QStringLiteral("Nuovo|Apri...|Salva|Salva come...|Anteprima Stampa|Stampa|"
                                "Programma|Carica|Uscita"));
        // The list mixes buttons and menu actions, which have only QObject in common. They are
        // found by object name and their state is read through the "enabled" property that both
        // classes have.
        for (const char* spenti : {"Command1(7)", "Command1(8)", "mnuStampa", "mnuAnteprima"}) {
            QObject* o = b.f().findChild<QObject*>(QLatin1String(spenti));
            QVERIFY2(!o->property("enabled").toBool(), spenti);
        }
    }

    // Ports 1 to 6 are accepted as stored. 0 and 7 are the first values outside the range on
    // either side, and with an absent, empty or non-numeric entry such as "COM2" they fall back to
    // 1.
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
        // Stored before the window is created, because the label is checked right after the
        // start-up. The loading function and the label are compared with the same number, so
        // neither can apply the fallback alone.
        impostaPorta(memorizzato);
        QCOMPARE(app::caricaPortaCom(), porta);
        BancoProva b;
        QVERIFY(b.avvia());
        QCOMPARE(b.controllo<QLabel>(QStringLiteral("lblPanel2"))->text(),
                 QStringLiteral(" Porta seriale COM") + QString::number(porta));
    }

    // Title, file and flags after each command, in one working session. Every step is
    // checked and every differing step reported, since a step goes on from the state the one
    // before left.
    void tabellaDegliStati() {
        // One window serves for the whole table, so the counts of writes and dialogs in the
        // expected states are running totals and not figures for the single step.
        BancoProva b;
        QVERIFY(b.avvia());
        const QString prova = percorsoProva(QStringLiteral("prova.krl"));
        const QString altro = percorsoProva(QStringLiteral("altro.krl"));
        const QString nuovo = kTitoloNuovo;
        const QString titoloProva = titoloFile(QStringLiteral("prova.krl"));
        const QString titoloAltro = titoloFile(QStringLiteral("altro.krl"));
        const QString rossi = QStringLiteral("Rossi");
        const QString daFile = QStringLiteral("Da file");

        // The expected state is filled by position in the field order of StatoFinestra: title,
        // name, unnamed, modified, path, txtNome, writes, dialogs, initial values.
        struct Passo {
            const char* nome;
            std::function<void()> comando;
            StatoFinestra atteso;
        };
        // Building the table runs none of the commands: the lambdas hold references to the window
        // and the names, and the loop below calls them one by one. Inserting or moving a step
        // changes the totals expected by the steps after it.
        const Passo passi[] = {
            {"Salva senza modifiche: non succede nulla",
             [&] { b.f().esegui("mnuSalva"); },
             {nuovo, {}, true, false, {}, {}, 0, 0, true}},
            {"una modifica",
             [&] { b.scrivi(QStringLiteral("txtNome"), rossi); },
             {nuovo, {}, true, true, {}, rossi, 0, 0, false}},
            {"Salva senza nome chiede il nome",
             [&] {
                 // The first save of an unnamed programming opens a dialog, so both totals go from
                 // 0 to 1, and the window takes its name and title from the chosen path.
                 b.domande.scegliFile(prova);
                 b.f().esegui("mnuSalva");
             },
             {titoloProva, QStringLiteral("prova.krl"), false, false, prova, rossi, 1, 1, false}},
            {"Salva sullo stesso file, senza finestra",
             [&] {
                 // Another field is edited so that there is something to save. The writes go to 2
                 // while the dialogs stay at 1, which shows that the known path was used again.
                 b.scrivi(QStringLiteral("txtTitolo"), QStringLiteral("Srl"));
                 b.f().esegui("mnuSalva");
             },
             {titoloProva, QStringLiteral("prova.krl"), false, false, prova, rossi, 2, 1, false}},
            {"Salva come scrive anche senza modifiche",
             [&] {
                 // Nothing was edited since the last save, yet the writes go from 2 to 3 and the
                 // dialogs from 1 to 2: unlike "Salva", this command does not depend on the
                 // modified flag.
                 b.domande.scegliFile(altro);
                 b.f().esegui("mnuSalvaCome");
             },
             {titoloAltro, QStringLiteral("altro.krl"), false, false, altro, rossi, 3, 2, false}},
            {"Apri",
             [&] {
                 // The set is unmodified, so no save question has to be answered. The test archive
                 // loads "Da file" and not the "Rossi" saved before, so a loading that left the
                 // old values in place would show.
                 b.domande.scegliFile(prova);
                 b.f().esegui("mnuApri");
             },
             {titoloProva, QStringLiteral("prova.krl"), false, false, prova, daFile, 3, 3, false}},
            // The name is kept, not used again: the next "Salva" asks for one.
            {"Nuovo",
             [&] { b.f().esegui("mnuNuovo"); },
             {nuovo, QStringLiteral("prova.krl"), true, false, prova, {}, 3, 3, true}},
            {"Nuovo senza modifiche: nessuna domanda",
             [&] { b.f().esegui("mnuNuovo"); },
             {nuovo, QStringLiteral("prova.krl"), true, false, prova, {}, 3, 3, true}},
        };
        QStringList differenze;
        for (const Passo& p : passi) {
            p.comando();
            const StatoFinestra trovato = statoDi(b);
            // A QCOMPARE here would leave the function at the first mismatch; the texts are
            // gathered instead and checked together after the loop.
            if (!(trovato == p.atteso))
                differenze << QStringLiteral("%1:\n  atteso  %2\n  trovato %3")
                                  .arg(QLatin1String(p.nome), p.atteso.testo(), trovato.testo());
        }
        QVERIFY2(differenze.isEmpty(), qPrintable(differenze.join(QLatin1Char('\n'))));

        // Full paths in the order of writing: prova.krl appears twice, for the save that asked the
        // name and the one that did not, then altro.krl from "Salva come".
        QCOMPARE(b.archivio.salvati, (QStringList{prova, prova, altro}));
        QCOMPARE(b.archivio.caricati, QStringList{prova});
        QCOMPARE(b.domande.dialoghi[0].filtro,
                 QStringLiteral("File di programmazione (.krl) (*.krl)"));
        QCOMPARE(b.domande.dialoghi[0].cartellaIniziale, cartellaDelPrimoDialogo());
        QVERIFY(b.domande.messaggi.isEmpty());
        QVERIFY(b.domande.tuttoRisposto());
    }

    // Data read from the unit does not come from a file, so the window must go on showing a new,
    // unnamed programming.
    void caricaLasciaTitoloENomeFile() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuCarica");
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
        // The "si" path in numbers: one question, one file dialog since the programming has no
        // name yet, one write, and only then the reading from the unit.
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
        // Yes leads to a save of an unnamed programming, which asks for a file; the other answers
        // open no dialog, so no choice is prepared for them.
        if (risposta == Risposta::Si)
            b.domande.scegliFile(percorsoProva(QStringLiteral("prima.krl")));

        b.f().esegui("mnuCarica");

        QCOMPARE(b.domande.messaggi.size(), modificato ? 1 : 0);
        if (modificato) {
            QCOMPARE(b.domande.messaggi[0].testo,
                     QStringLiteral("Salvare le modifiche apportate ?"));
            QCOMPARE(b.domande.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
        }
        // Whether the reading took place is judged by this log of calls and not by the values:
        // txtNome is still "Rossi" below, even in the rows where the unit was read.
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
        // The three "si" rows differ in where the save ends: completed, no name chosen (0 writes),
        // or a write that was tried and failed (1 write). Only the first may clear the data, as
        // "no" does without saving.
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

        b.f().esegui("mnuNuovo");

        // The save question is the first box in every row; when the writing fails the error box
        // comes after it and is read with last() further down.
        const Messaggio& domanda = b.domande.messaggi.at(0);
        QCOMPARE(domanda.testo, QStringLiteral("Salvare le modifiche apportate ?"));
        QCOMPARE(domanda.titolo, QStringLiteral("Avviso"));
        QCOMPARE(domanda.icona, Icona::Critica);
        QCOMPARE(domanda.pulsanti, Pulsanti::SiNoAnnulla);
        QCOMPARE(b.archivio.salvati.size(), scritture);
        QCOMPARE(b.dati().testo(Testo::txtNome),
                 nuovaProgrammazione ? QString() : QStringLiteral("Rossi"));
        // The flag must stay set wherever the command was abandoned, or the next command would
        // drop the edits without asking.
        QCOMPARE(b.dati().modificato(), !nuovaProgrammazione);
        // The same title is right in every row: either the new programming has replaced the one
        // just saved as n.krl, or the command was abandoned and no file name was ever taken on.
        QCOMPARE(b.f().windowTitle(), kTitoloNuovo);
        QVERIFY(b.f().fileSenzaNome());
        if (!scritturaRiuscita) // the failure was reported
            QCOMPARE(
                b.domande.messaggi.last().testo,
                app::messaggioErroreFile(files::Esito::ImpossibileAprire, QStringLiteral("n.krl"))
                    .testo);
        QVERIFY(b.domande.tuttoRisposto());
    }

    // A command that fails or is cancelled leaves the file, the title, the flags and every
    // value as they were; a failure is reported in a box whose words, title and icon the
    // kind of failure chooses.
    void comandoFallitoLasciaTuttoComEra_data() {
        QTest::addColumn<bool>("fileAperto");
        QTest::addColumn<Comando>("comando");
        QTest::addColumn<files::Esito>("esito");
        QTest::addColumn<QString>("scelto");      // the dialog's file, empty when cancelled
        QTest::addColumn<Messaggio>("messaggio"); // no text: nothing reported
        const QString nuovo = QStringLiteral("nuovo.krl");
        const QString rotto = QStringLiteral("rotto.krl");
        // Builds the box shared by most failures: no icon, one Ok button and the program's title.
        // The text is read as UTF-8 because one of the messages contains an accented letter.
        const auto errore = [](const char* testo) {
            return Messaggio{QString::fromUtf8(testo), QStringLiteral("Programmatore 59347"),
                             Icona::Nessuna, Pulsanti::Ok};
        };
        const auto impossibile = files::Esito::ImpossibileAprire;
        QTest::newRow("Salva, scrittura fallita")
            << true << Comando::Salva << impossibile << QString()
            << errore("Impossibile aprire il file: prova.krl");
        QTest::newRow("Salva come, scrittura fallita")
            << true << Comando::SalvaCome << impossibile << nuovo
            << errore("Impossibile aprire il file: nuovo.krl");
        QTest::newRow("Salva come di un file nuovo, scrittura fallita")
            << false << Comando::SalvaCome << impossibile << nuovo
            << errore("Impossibile aprire il file: nuovo.krl");
        QTest::newRow("Apri, impossibile aprire")
            << true << Comando::Apri << impossibile << rotto
            << errore("Impossibile aprire il file: rotto.krl");
        QTest::newRow("Apri, non un file")
            << true << Comando::Apri << files::Esito::NonUnFile << rotto
            << errore("Impossibile aprire il file: rotto.krl\nnon \u00e8 un file");
        // The one failure here that does not use errore(): it has its own title and the critical
        // icon, and its text does not name the file.
        QTest::newRow("Apri, formato non valido")
            << true << Comando::Apri << files::Esito::FormatoNonValido << rotto
            << Messaggio{QStringLiteral("Formato del file dati non valido."),
                         QStringLiteral("Koraline - Avviso"), Icona::Critica, Pulsanti::Ok};
        // The outcome is left at Ok, so the cancelled dialog is the only thing that can keep the
        // file from being read.
        QTest::newRow("Apri annullato")
            << false << Comando::Apri << files::Esito::Ok << QString() << Messaggio{};
    }
    void comandoFallitoLasciaTuttoComEra() {
        QFETCH(bool, fileAperto);
        QFETCH(Comando, comando);
        QFETCH(files::Esito, esito);
        QFETCH(QString, scelto);
        QFETCH(Messaggio, messaggio);
        BancoProva b;
        QVERIFY(b.avvia());
        if (fileAperto)
            apriEModifica(b);
        else
            b.scrivi(QStringLiteral("txtNome"), QStringLiteral("X"));
        // Taken after the preparation, so that it already includes the edit and, where a file was
        // opened, its name and path.
        const StatoFinestra prima = statoDi(b);
        // Kept besides the state, which holds only one text field and a flag for the initial
        // values; a change in another parameter would not show there.
        const Valori valori = b.dati().valori();
        const qsizetype caricati = b.archivio.caricati.size();
        // Set only now, because the opening done by apriEModifica() has to succeed first.
        b.archivio.esito = esito;
        // Both ways of preparing the window leave unsaved edits, so "Apri" asks the save question
        // in each of its rows and needs this answer.
        if (comando == Comando::Apri)
            b.domande.rispondi(Risposta::No); // the edits are not saved first
        // "Salva" is tested only with a file already open, so it writes to the known path without
        // a dialog and no choice is prepared for it.
        if (comando != Comando::Salva)
            b.domande.scegliFile(scelto.isEmpty() ? std::nullopt
                                                  : std::optional(percorsoProva(scelto)));
        b.domande.messaggi.clear();

        switch (comando) {
        case Comando::Salva:
            b.f().esegui("mnuSalva");
            break;
        case Comando::SalvaCome:
            b.f().esegui("mnuSalvaCome");
            break;
        case Comando::Apri:
            b.f().esegui("mnuApri");
            break;
        }

        // The failed command may rightly have tried a write and opened a dialog. These two totals
        // are therefore taken from the earlier state, and everything else has to match exactly.
        StatoFinestra dopo = statoDi(b);
        dopo.scritture = prima.scritture;
        dopo.dialoghi = prima.dialoghi;
        QCOMPARE(dopo.testo(), prima.testo());
        QCOMPARE(b.dati().valori(), valori);
        QVERIFY(b.domande.tuttoRisposto());
        // "Apri" first asks whether to save the edits.
        QList<Messaggio> mostrati = b.domande.messaggi;
        // The first box is the save question and not a report of the failure. It is taken off so
        // that what is left can be compared with the one expected message.
        if (comando == Comando::Apri && !mostrati.isEmpty())
            mostrati.removeFirst();
        if (messaggio.testo.isEmpty()) { // cancelled: nothing read, nothing reported
            QCOMPARE(b.archivio.caricati.size(), caricati);
            QVERIFY(mostrati.isEmpty());
            return;
        }
        QCOMPARE(mostrati.size(), 1);
        QCOMPARE(mostrati[0].testo, messaggio.testo);
        QCOMPARE(mostrati[0].titolo, messaggio.titolo);
        QCOMPARE(mostrati[0].icona, messaggio.icona);
        QCOMPARE(mostrati[0].pulsanti, messaggio.pulsanti);
    }

    // Whatever the focus is in, the field's correction runs before the parameters are read.
    void correzioneDelCampoPrimaDiLeggereIDati() {
        BancoProva b;
        QVERIFY(b.avvia());
        // The field is emptied so that the value under test is just what is typed next; the same
        // is done before the second case.
        b.dati().setTesto(Testo::txtTestGsm, QString());
        b.scrivi(QStringLiteral("txtTestGsm"), QStringLiteral("999"));
        // Makes sure the focus is still in the edited field. Had it moved, the correction could
        // already have run on leaving, and the shortcut would prove nothing.
        QCOMPARE(b.f().focusWidget()->objectName(), QStringLiteral("txtTestGsm"));

        b.domande.scegliFile(percorsoProva(QStringLiteral("p.krl")));
        QTest::keyClick(b.f().focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(b.archivio.valoriSalvati.size(), 1);
        // The archive notes the values it was given, so this looks at what was really saved: 999
        // was typed and 240 arrived. In the second case the unit receives "7" for the typed "007".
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
        // The trace a shortcut leaves, joined by commas: titles of the boxes, then "apri", "salva"
        // and the calls to the unit. It is put together in this fixed order, not by the time
        // things happened.
        QTest::addColumn<QString>("effetto");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << QStringLiteral("Avviso");
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << QStringLiteral("Avviso,apri");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << QStringLiteral("salva");
        // In a text field Ctrl+C normally copies and Ctrl+A selects all; here the menu commands
        // must win over the field's own keys.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << QStringLiteral("salva");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << QStringLiteral("Avviso,Fine Programma");
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << QStringLiteral("programma");
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << QStringLiteral("Avviso,carica");
        QTest::newRow("Ctrl+G") << int(Qt::Key_G) << QStringLiteral("configura");
        // Expected to leave no trace: no box, no file read or written, no call to the unit.
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << QStringLiteral("");
    }
    void scorciatoieDaUnCampo() {
        QFETCH(int, tasto);
        QFETCH(QString, effetto);
        BancoProva b;
        QVERIFY(b.avvia());
        b.scrivi(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
        // The same answers are prepared for every row, though not every shortcut uses them: Ctrl+S
        // takes the file and no answer, while Ctrl+Q takes both answers and no file.
        b.domande.scegliFile(percorsoProva(QStringLiteral("f.krl")));
        b.domande.rispondi(Risposta::No); // to the save question, when it comes
        b.domande.rispondi(Risposta::No); // and to the exit confirmation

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
        // The answers are given to the boxes in this order, and "domande" lists the titles of the
        // boxes expected. With edits the save question comes first, and cancelling it means that
        // the exit confirmation is not reached.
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
        // Answered No, so together with the rows before it the shortcut is shown to ask for
        // confirmation and to respect a refusal.
        QTest::newRow("Ctrl+Q") << QStringLiteral("ctrlq") << false << QList<Risposta>{Risposta::No}
                                << QStringList{fine} << false;
        // Fault guarded: the program ended, or its data lost, by a log-out the user declined.
        QTest::newRow("fine sessione, no, no")
            << QStringLiteral("sessione") << true << QList<Risposta>{Risposta::No, Risposta::No}
            << QStringList{avviso, fine} << false;
        QTest::newRow("fine sessione, annulla")
            << QStringLiteral("sessione") << true << QList<Risposta>{Risposta::Annulla}
            << QStringList{avviso} << false;
        QTest::newRow("fine sessione, no, si")
            << QStringLiteral("sessione") << true << QList<Risposta>{Risposta::No, Risposta::Si}
            << QStringList{avviso, fine} << true;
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
        // Set up before the window is closed, as a signal sent earlier than the spy's creation
        // would not be counted.
        QSignalSpy terminato(&b.f(), &app::Form1::programmaTerminato);
        SessioneFinta sessione;

        // Five ways out lead to the same sequence of questions; the last branch is the one for
        // "ctrlq". Esc and Ctrl+Q are sent to a text field, where the user's focus would be.
        if (modo == QLatin1String("chiudi"))
            b.f().close();
        else if (modo == QLatin1String("sessione"))
            b.f().fineSessione(sessione);
        else if (modo == QLatin1String("esc"))
            QTest::keyClick(b.campo(QStringLiteral("txtNome")), Qt::Key_Escape);
        else if (modo == QLatin1String("uscita"))
            b.f().Command1(0)->click();
        else
            QTest::keyClick(b.campo(QStringLiteral("txtNome")), Qt::Key_Q, Qt::ControlModifier);

        QStringList chieste;
        for (const Messaggio& m : b.domande.messaggi)
            chieste << m.titolo;
        // Comparing the whole list checks the order too, and that no box came after a cancelled
        // one.
        QCOMPARE(chieste, domande);
        if (chieste.contains(QStringLiteral("Fine Programma"))) {
            const Messaggio& m = b.domande.messaggi.last();
            QCOMPARE(m.testo, QStringLiteral("Si vuol terminare l'esecuzione del programma?"));
            QCOMPARE(m.icona, Icona::Domanda);
            QCOMPARE(m.pulsanti, Pulsanti::SiNo);
        }
        // The end must be announced exactly once when confirmed, and not at all when refused; the
        // window is hidden in the first case and stays open in the second.
        QCOMPARE(terminato.size(), termina ? 1 : 0);
        QCOMPARE(b.f().isVisible(), !termina);
        // The session may be held back only when the request came from it and the user declined.
        // In the other modes the object is not passed to the window and must stay untouched.
        QCOMPARE(sessione.annullata, modo == QLatin1String("sessione") && !termina);
        if (!termina) { // the program goes on with its data
            QCOMPARE(b.dati().testo(Testo::txtNome), modificato ? "Rossi" : "");
            QCOMPARE(b.dati().modificato(), modificato);
        }
    }

    void comandiSvuotanoIlSuggerimento() {
        BancoProva b;
        QVERIFY(b.avvia());
        auto* pannello = b.controllo<QLabel>(QStringLiteral("lblPanel1"));
        // Put there by hand, in place of the hint the panel would show, so that there is something
        // for the command to clear.
        pannello->setText(QStringLiteral(" Salva file di programmazione"));
        b.f().Command1(4)->click();
        QVERIFY(pannello->text().isEmpty());
        // Filled again, otherwise the panel would already be empty from the first command and the
        // second check would pass without proving anything.
        pannello->setText(QStringLiteral("x"));
        b.controllo<QAction>(QStringLiteral("mnuConfigurazione"))->trigger();
        QVERIFY(pannello->text().isEmpty());
        // The log holds this one call, so the button clicked before has asked nothing of the unit.
        QCOMPARE(b.periferica->chiamate, QStringList{QStringLiteral("configura")});
    }
};

// Provides main(), which creates the application object and runs the private slots; those ending
// in _data only fill the table of the test they are named after. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestForm1)
#include "test_form1.moc"
