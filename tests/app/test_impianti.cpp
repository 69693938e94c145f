// "Impianti..." in the main window: the archive found as the user types, a record's programming
// taken into the editor after the save question, and the recording setting.

#include "Archivio.h"
#include "ArchivioImpostazioni.h"
#include "BancoProva.h"
#include "CartellaFile.h"
#include "DialogoArchivioCondiviso.h"
#include "FinestraConfronto.h"
#include "FinestraImpianti.h"
#include "Lettura.h"
#include "RicercaInSottofondo.h"
#include "SchedaImpianto.h"
#include "Scrittura.h"
#include "ServerCondiviso.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <memory>

namespace {

// Drives the archive window through its real widgets and checks what the lists, buttons, files and
// status bar then show. Records are built by filling an editor::DatiProgrammazione and turning its
// values into bytes, then added to an archive in a temporary data folder. The tests start a
// BancoProva each, open the window by its menu name and find the controls by object name. Answers
// to file dialogs and questions are queued before the click that needs them, and searches end
// later, so their results are waited for with QTRY macros. Qt Test runs the slots in the order
// declared, and the tests share one archive, so the counts expected in one depend on the records
// added before it.
QByteArray recordDi(const QString& nome, const QString& codice, const QString& squilli = "9") {
    editor::DatiProgrammazione d;
    d.setTesto(editor::Testo::txtNome, nome);
    d.setTesto(editor::Testo::txtCodice, codice);
    d.setTesto(editor::Testo::txtNumeroSquilli, squilli);
    return files::recordDa(d.valori());
}

} // namespace

// Holds the data folder for the whole run: what one test adds to the archive is still there for
// the next. The two installations of initTestCase are the starting state; later tests add theirs
// under other names and codes and narrow the list by search, so the order of the slots matters.
class TestImpianti : public QObject {
    Q_OBJECT

    QTemporaryDir dati_;

private slots:
    void initTestCase() {
        // Must come before percorsoPredefinito() is asked for, so that the archive is made in the
        // temporary folder.
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_.path()));
        archivio::Archivio a;
        QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
        for (const auto& [nome, codice] :
             {std::pair{"Rossi Mario", "1111"}, {"Bianchi Nicolò", "2222"}}) {
            archivio::DatiCliente c;
            c.nome = nome;
            // Two installations with one record each. The record carries the same name and code as
            // the installation, and the default "9" rings, which cercaEApri looks for in the
            // editor after opening it.
            const std::optional<archivio::Impianto> i = a.creaImpianto(c, codice);
            archivio::Registrazione r;
            r.impianto = i->id;
            r.record = recordDi(nome, codice);
            QVERIFY(a.aggiungi(r));
        }
    }

    // Follows a record from the search to the editor. No row is clicked: once the search leaves
    // one installation, its history fills by itself and "cmdApri" acts on the record in it. The
    // programming arrives in the editor as a file without a name, so it is not tied to any file on
    // disk.
    void cercaEApri() {
        BancoProva b;
        QVERIFY(b.avvia());
        QStringList menu;
        for (QAction* a : b.f().menuBar()->actions())
            menu << a->text();
        QVERIFY(menu.contains("&Archivio"));
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QVERIFY(finestra != nullptr);
        auto* elenco = finestra->findChild<QTreeWidget*>("lstImpianti");
        QTRY_COMPARE(elenco->topLevelItemCount(), 2);
        // Capitals and no accent on purpose: "NICOLO" has to find "Nicolò", so the match ignores
        // both case and accents.
        QTest::keyClicks(finestra->findChild<QLineEdit*>("txtCerca"), "NICOLO");
        QTRY_COMPARE(elenco->topLevelItemCount(), 1);
        QCOMPARE(elenco->topLevelItem(0)->text(1), "Bianchi Nicolò");
        QTRY_COMPARE(finestra->findChild<QTreeWidget*>("lstStoria")->topLevelItemCount(), 1);

        finestra->findChild<QPushButton*>("cmdApri")->click();
        QTRY_COMPARE(b.dati().testo(editor::Testo::txtNome), "Bianchi Nicolò");
        QCOMPARE(b.dati().testo(editor::Testo::txtNumeroSquilli), "9");
        QVERIFY(b.f().fileSenzaNome());
    }

    // "Esporta..." starts where the other file dialogs start, and what it saves is remembered
    // as they remember it.
    void esportaDallaCartellaDeiFile() {
        QTemporaryDir cartella;
        // The file need not exist; only its folder counts. This makes the temporary folder the one
        // where the next file dialog must start.
        app::ricordaCartella(cartella.filePath("ultimo.krl"));
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QTRY_COMPARE(finestra->findChild<QTreeWidget*>("lstImpianti")->topLevelItemCount(), 2);
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_VERIFY(storia->topLevelItemCount() > 0);
        storia->setCurrentItem(storia->topLevelItem(0));
        // Queued before the click, since the dialog is answered while click() is still running.
        // The first try names a folder not yet made, so the export ends with a message; the
        // second, after mkpath, writes the file.
        b.domande.scegliFile(cartella.filePath("altrove/esportato.krl"));
        finestra->findChild<QPushButton*>("cmdEsporta")->click();
        QCOMPARE(b.domande.dialoghi.size(), 1);
        QCOMPARE(QDir(b.domande.dialoghi[0].cartellaIniziale).absolutePath(),
                 QDir(cartella.path()).absolutePath());
        QCOMPARE(b.domande.messaggi.size(), 1); // the folder is not there: told, nothing saved
        QVERIFY(QDir().mkpath(cartella.filePath("altrove")));
        b.domande.scegliFile(cartella.filePath("altrove/esportato.krl"));
        finestra->findChild<QPushButton*>("cmdEsporta")->click();
        QVERIFY(QFileInfo(cartella.filePath("altrove/esportato.krl")).isFile());
        // The remembered folder has moved from the one set at the start to "altrove", the folder
        // of the file just saved.
        QCOMPARE(QDir(app::cartellaIniziale()).absolutePath(),
                 QDir(cartella.filePath("altrove")).absolutePath());
    }

    // A search held up on its thread (as by a slow disk): the window goes on answering and shows
    // a busy bar; the texts typed meanwhile are answered by the last one only, and no answer
    // to an earlier text ever shows.
    void ricercaFuoriDalFiloDellaFinestra() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        auto* elenco = finestra->findChild<QTreeWidget*>("lstImpianti");
        QTRY_COMPARE(elenco->topLevelItemCount(), 2);
        // The window's first search must be over before the hook below is set, or it could be held
        // and counted with the searches typed here.
        QTRY_VERIFY(!finestra->findChild<archivio::RicercaInSottofondo*>()->inAttesa());

        // A gate that starts with no permits, so the first search to reach it stops. The hook
        // gives back the permit it takes, so one release() by the test opens the gate for that
        // search and for those after it.
        QSemaphore cancello;
        // Counts the searches that reached the gate. Atomic because the hook adds to it on the
        // search's thread while the test reads it on the window's.
        std::atomic<int> ferme{0};
        finestra->findChild<archivio::RicercaInSottofondo*>()->setPrimaDellaLettura([&] {
            ++ferme;
            cancello.acquire();
            cancello.release();
        });
        QStringList mostrati;
        // Notes the name in each row as it is inserted, so an answer that appears for a moment and
        // is then replaced is caught too. Looking at the list at the end alone would miss it.
        connect(elenco->model(), &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int primo, int ultimo) {
                    for (int r = primo; r <= ultimo; ++r)
                        mostrati << elenco->topLevelItem(r)->text(1);
                });
        auto* cerca = finestra->findChild<QLineEdit*>("txtCerca");
        QTest::keyClicks(cerca, "ross"); // each keystroke a search; "r", "ro", ... never show
        // Selects the whole text, so the "b" typed next replaces "ross" rather than following it.
        QTest::keyClick(cerca, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cerca, "bian");
        // Eight texts have been typed by now, four on the way to "ross" and four on the way to
        // "bian", but a single search has started: it is held at the gate, and the later texts
        // wait behind it.
        QTRY_COMPARE(ferme.load(), 1);
        int battiti = 0;
        QTimer orologio;
        connect(&orologio, &QTimer::timeout, this, [&] { ++battiti; });
        // Ticks every 5 ms in the window's event loop. More than three ticks by the time the busy
        // bar is seen prove that the loop kept running while the search was held; a search on the
        // window's own thread would have stopped them.
        orologio.start(5);
        auto* occupato = finestra->findChild<QProgressBar*>("barRicerca");
        QTRY_VERIFY(occupato->isVisible());
        QVERIFY2(battiti > 3, "the window's events wait for the search");
        QCOMPARE(elenco->topLevelItemCount(), 2); // the last answer stays until the next

        cancello.release();
        QTRY_VERIFY(!occupato->isVisible());
        // Compared without waiting: the new rows must already be in the list when the busy bar
        // goes away.
        QCOMPARE(elenco->topLevelItemCount(), 1);
        QCOMPARE(elenco->topLevelItem(0)->text(1), "Bianchi Nicolò");
        QCOMPARE(mostrati, QStringList{"Bianchi Nicolò"});
        QTRY_COMPARE(finestra->findChild<QTreeWidget*>("lstStoria")->topLevelItemCount(), 1);
        QVERIFY(ferme.load() <= 3); // the texts typed over were dropped, not searched one by one
    }

    // Beside the window, the archive's check ends after the window opened: a damaged file is
    // told there, with its path, and nothing can be removed from it.
    void danneggiatoTrovatoAccantoAllaFinestra() {
        QTemporaryDir altri;
        // Put back however the test ends, so that a failure here fails no other test.
        struct Ripristina {
            // Read when the object is made, so ripristina has to be declared before the variable
            // is changed below. Being declared after altri, it is also destroyed first, and the
            // old folder is back in force before the temporary one is deleted.
            QByteArray dati = qgetenv("PROGRAMMATORE_DATI");
            ~Ripristina() {
                archivio::setControlloInSottofondo(false);
                qputenv("PROGRAMMATORE_DATI", dati);
            }
        } ripristina;
        qputenv("PROGRAMMATORE_DATI", QFile::encodeName(altri.path()));
        const QString percorso = archivio::percorsoPredefinito();
        {
            // In a block of its own so that the archive object is gone before the file is written
            // over by hand.
            archivio::Archivio a;
            QCOMPARE(a.apri(percorso), archivio::Stato::Scrittura);
            archivio::DatiCliente c;
            c.nome = "Gialli Ugo";
            const std::optional<archivio::Impianto> i = a.creaImpianto(c, "5555");
            // Six records, with rings from 1 to 6, make the file grow; the size check further down
            // confirms that it grew enough.
            for (int n = 0; n < 6; ++n) {
                archivio::Registrazione r;
                r.impianto = i->id;
                r.record = recordDi(c.nome, "5555", QString::number(n + 1));
                QVERIFY(a.aggiungi(r));
            }
        }
        QFile file(percorso);
        // The file must be longer than 16384 bytes. The damage covers bytes 8192 to 12287, so it
        // falls wholly inside the file: it overwrites content without lengthening the file, and
        // leaves the first 8192 bytes as they were.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.size() > 4 * 4096);
        file.seek(2 * 4096);
        file.write(QByteArray(4096, '\x5a'));
        file.close();

        // Set before the window starts, so that opening the archive returns first and the damage
        // is reported afterwards. The window lives in an inner block and is closed before the
        // setting and the data folder are put back.
        archivio::setControlloInSottofondo(true);
        {
            BancoProva b;
            QVERIFY(b.avvia());
            b.f().esegui("mnuImpianti");
            auto* finestra = b.f().findChild<app::FinestraImpianti*>();
            auto* avviso = finestra->findChild<QLabel*>("lblAvviso");
            // The check's end is the event; on a busy machine it may take a while.
            QTRY_VERIFY_WITH_TIMEOUT(avviso->text().contains("danneggiato"), 60000);
            QVERIFY(avviso->isVisible());
            QVERIFY2(avviso->text().contains(QDir::toNativeSeparators(percorso)),
                     qPrintable(avviso->text()));
            QVERIFY(!finestra->findChild<QPushButton*>("cmdElimina")->isEnabled());
        }
    }

    // The team server's settings are kept, a password never; the status bar then tells how
    // many records wait for the server, which is not there.
    void impostazioniServerSenzaPassword() {
        BancoProva b;
        QVERIFY(b.avvia());
        // Nothing is ever created at this path. libpq takes a host that begins with a slash as a
        // socket folder, so the connection fails there without looking up a name on the network.
        const QString nessunServer = dati_.filePath("nessun-server");
        // The dialog is modal and esegui() does not return until it closes, so the code that fills
        // it in is scheduled beforehand. With a delay of zero it runs as soon as the dialog's own
        // event loop starts.
        QTimer::singleShot(0, [nessunServer] {
            auto* d =
                qobject_cast<app::DialogoArchivioCondiviso*>(QApplication::activeModalWidget());
            QVERIFY(d != nullptr);
            d->findChild<QLineEdit*>("txtHost")->setText(nessunServer);
            d->findChild<QLineEdit*>("txtDatabase")->setText("archivio");
            d->findChild<QLineEdit*>("txtUtente")->setText("mario");
            auto* tls = d->findChild<QComboBox*>("cmbTls");
            QCOMPARE(tls->currentData().toString(), ""); // libpq's own, unless set
            QCOMPARE(d->findChild<QSpinBox*>("txtPorta")->text(), "predefinita");
            // Chosen by the stored value rather than by position or label; the label is then
            // checked on its own, and the stored value again in the settings read back.
            tls->setCurrentIndex(tls->findData("verify-full"));
            QCOMPARE(tls->currentText(), "cifrata, server verificato (consigliata) (verify-full)");
            QMetaObject::invokeMethod(d, "accept");
        });
        b.f().esegui("mnuArchivioCondiviso");
        const archivio::ImpostazioniServer i = archivio::caricaImpostazioniServer();
        QCOMPARE(i.host, nessunServer);
        QCOMPARE(i.utente, "mario");
        QCOMPARE(i.modoTls, "verify-full");
        // Looks through the names of all the user's settings, not just the server's, so a password
        // kept under another group would be found too.
        for (const QString& chiave : impostazioni::archivioUtente().allKeys())
            QVERIFY2(!chiave.contains("password", Qt::CaseInsensitive), qPrintable(chiave));
        auto* stato = b.controllo<QLabel>("lblArchivio");
        QVERIFY(stato->isVisibleTo(&b.f()));
        // The two records are those of initTestCase, so this test has to run before the ones that
        // add more to the shared archive. The text is waited for because it appears only after the
        // attempt to connect has failed.
        QTRY_COMPARE(stato->text(), "Archivio condiviso: non raggiungibile, 2 registrazioni da "
                                    "inviare");
        // Takes the server's settings away, so that the tests that follow do not start with a
        // shared archive that cannot be reached.
        impostazioni::archivioUtente().remove("ArchivioCondiviso");
    }

    // Two records chosen are compared older against newer whatever the order of choosing; one
    // alone against the record before it; the oldest alone, or three, cannot be compared.
    void confrontaRegistrazioni() {
        {
            archivio::Archivio a;
            QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
            archivio::DatiCliente c;
            c.nome = "Verdi Anna";
            const std::optional<archivio::Impianto> i = a.creaImpianto(c, "3333");
            // Fixed times an hour apart make the order certain: 3 rings at 9:00, 4 at 10:00 and 4
            // at 11:00. With the newest first, row 0 is 11:00, row 1 is 10:00 and row 2 is 9:00.
            const QDateTime inizio(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
            int ora = 0;
            for (const char* squilli : {"3", "4", "4"}) {
                archivio::Registrazione r;
                r.impianto = i->id;
                r.quando = inizio.addSecs(3600 * ora++);
                r.record = recordDi(c.nome, "3333", squilli);
                QVERIFY(a.aggiungi(r));
            }
        }
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QTest::keyClicks(finestra->findChild<QLineEdit*>("txtCerca"), "verdi");
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_COMPARE(storia->topLevelItemCount(), 3); // the newest first
        auto* confronta = finestra->findChild<QPushButton*>("cmdConfronta");
        // Clears the selection first, so that the rows given are the only ones chosen.
        const auto scegli = [&](std::initializer_list<int> righe) {
            storia->clearSelection();
            for (int r : righe)
                storia->topLevelItem(r)->setSelected(true);
        };
        // Clicks and takes ownership of the comparison window found, or returns null if none
        // opened. The search is by type alone, so the previous window has to be destroyed with
        // reset() before the next call: the right side of an assignment runs first and would
        // otherwise find the old one.
        const auto confronto = [&]() -> std::unique_ptr<app::FinestraConfronto> {
            confronta->click();
            return std::unique_ptr<app::FinestraConfronto>(
                finestra->findChild<app::FinestraConfronto*>());
        };

        // Row 0 alone is compared with row 1 before it in time. Both have 4 rings, so the window
        // opens with an empty list of differences.
        scegli({0});
        std::unique_ptr<app::FinestraConfronto> c = confronto();
        QVERIFY(c != nullptr);
        QVERIFY(c->differenze().isEmpty());
        QVERIFY(c->findChild<QPushButton*>("cmdPrendi") == nullptr);
        c.reset();

        // The newest against the oldest: A is the older with 3 rings and B the newer with 4,
        // though the newer row is selected first. The header of column 1 must name the older
        // record.
        scegli({0, 2});
        c = confronto();
        QCOMPARE(c->differenze().size(), 1);
        QCOMPARE(c->differenze()[0].valoreA, "3");
        QCOMPARE(c->differenze()[0].valoreB, "4");
        const QString vecchia = storia->topLevelItem(2)->text(0);
        QCOMPARE(c->findChild<QTreeWidget*>("lstDifferenze")->headerItem()->text(1),
                 "Registrazione del " + vecchia);
        c.reset();

        // Row 1 alone is set against row 2, which gives A the value "3". Had it been compared with
        // the newer row 0, there would be no difference.
        scegli({1});
        c = confronto();
        QCOMPARE(c->differenze().size(), 1);
        QCOMPARE(c->differenze()[0].valoreA, "3");
        c.reset();

        // The oldest alone, three rows, and no row: in none of these cases is there a pair to
        // compare.
        for (const auto& righe : {std::initializer_list<int>{2}, {0, 1, 2}, {}}) {
            scegli(righe);
            QVERIFY(!confronta->isEnabled());
        }
    }

    // The differences from the record before under the pointer: an empty value reads
    // "(vuoto)", and a long list stops at twelve lines with how many more there are.
    void differenzeNelSuggerimento() {
        {
            archivio::Archivio a;
            QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
            archivio::DatiCliente c;
            c.nome = "Neri Piero";
            const std::optional<archivio::Impianto> i = a.creaImpianto(c, "4444");
            archivio::Registrazione prima;
            prima.impianto = i->id;
            prima.quando = QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC);
            prima.record = recordDi(c.nome, "4444");
            QVERIFY(a.aggiungi(prima));
            editor::DatiProgrammazione d;
            // The second record starts from the first one read back, so the fields changed below
            // are the only differences between the two.
            QVERIFY(files::leggiRecord(d, prima.record) == files::Esito::Ok);
            for (int n = 0; n < editor::kNumeroSms; ++n)
                d.setTesto(editor::Testo::txtSMS, n, QStringLiteral("allarme %1").arg(n));
            for (int n = 0; n < 4; ++n)
                d.setTesto(editor::Testo::txtNumero, n, QStringLiteral("0123%1").arg(n));
            archivio::Registrazione dopo;
            dopo.impianto = i->id;
            dopo.quando = prima.quando.addSecs(60);
            dopo.record = files::recordDa(d.valori());
            QVERIFY(a.aggiungi(dopo));
            // aggiungi() fills in the differences of the record passed to it: one for each message
            // text and four for the phone numbers, all of them empty before.
            QCOMPARE(dopo.differenze.size(), editor::kNumeroSms + 4);
        }
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QTest::keyClicks(finestra->findChild<QLineEdit*>("txtCerca"), "neri");
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_COMPARE(storia->topLevelItemCount(), 2);
        const QStringList righe = storia->topLevelItem(0)->toolTip(2).split('\n');
        // Twelve differences and the closing line. With ten message texts, for example, there
        // would be 14 differences: twelve are listed and the last line says 2 more.
        QCOMPARE(righe.size(), 13);
        QVERIFY2(righe[0].contains(": (vuoto) \u2192 "), qPrintable(righe[0]));
        QCOMPARE(righe.last(),
                 QStringLiteral("... e altre %1 differenze").arg(editor::kNumeroSms + 4 - 12));
        // The lower row is the first record of this installation; with none before it, it has no
        // tooltip.
        QVERIFY(storia->topLevelItem(1)->toolTip(0).isEmpty());
    }

    // The card shows the customer's data whole and saves an edit as a record of its own: the
    // lists show the new data at once.
    void schedaModificata() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QTest::keyClicks(finestra->findChild<QLineEdit*>("txtCerca"), "1111");
        auto* elenco = finestra->findChild<QTreeWidget*>("lstImpianti");
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_COMPARE(elenco->topLevelItemCount(), 1);
        QTRY_COMPARE(storia->topLevelItemCount(), 1);
        bool vista = false;
        // Runs inside the card's modal loop, while the click on "cmdScheda" below is still
        // waiting. That is why it can use the test's local variables by reference.
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<app::SchedaImpianto*>(QApplication::activeModalWidget());
            QVERIFY(s != nullptr);
            QCOMPARE(s->findChild<QLineEdit*>("txtNome")->text(), "Rossi Mario");
            auto* salva = s->findChild<QPushButton*>("cmdSalva");
            // Nothing has been changed yet, so there is nothing to save.
            QVERIFY(!salva->isEnabled());
            // A NUL pasted into a field is told at once, and the card cannot be saved so.
            auto* nome = s->findChild<QLineEdit*>("txtNome");
            auto* rifiuto = s->findChild<QLabel*>("lblRifiuto");
            nome->setText(QString("Rossi") + QChar(QChar::Null));
            QVERIFY(!salva->isEnabled());
            QVERIFY(rifiuto->isVisible());
            QVERIFY2(rifiuto->text().contains("\"Dati utente \u203a Cognome e Nome\""),
                     qPrintable(rifiuto->text()));
            nome->setText("Rossi Mario");
            QVERIFY(rifiuto->isHidden());
            s->findChild<QLineEdit*>("txtIndirizzo")->setText("Via Roma 3");
            s->findChild<QLineEdit*>("txtEtichetta")->setText("Casa al mare");
            QVERIFY(salva->isEnabled());
            // Set only when every check above has passed: a failed QVERIFY leaves the lambda, not
            // the test, and the check after the click would then find it still false.
            vista = true;
            salva->click();
        });
        finestra->findChild<QPushButton*>("cmdScheda")->click();
        QVERIFY(vista);
        // Saving the card adds a record to the history beside the programming, marked "Scheda" in
        // column 2, and the list row takes the new address and label without another search.
        QTRY_COMPARE(storia->topLevelItemCount(), 2);
        QCOMPARE(storia->topLevelItem(0)->text(2), "Scheda");
        QTRY_COMPARE(elenco->topLevelItem(0)->text(2), "Via Roma 3");
        QCOMPARE(elenco->topLevelItem(0)->text(4), "Casa al mare");
    }

    // "Esporta..." offers the customer's, the unit's and the record's day as the name, adds
    // ".krl" to a name typed without it and says in the status bar where it wrote.
    void esportaConNomeEEstensione() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QTest::keyClicks(finestra->findChild<QLineEdit*>("txtCerca"), "2222");
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_COMPARE(storia->topLevelItemCount(), 1);
        const QString giorno = QDate::currentDate().toString("yyyy-MM-dd");
        b.domande.scegliFile(dati_.filePath("exp-copia"));
        finestra->findChild<QPushButton*>("cmdEsporta")->click();
        QCOMPARE(b.domande.dialoghi.size(), 1);
        // The proposed name is in lower case with accents dropped and a hyphen for the space:
        // "Bianchi Nicolò", unit 2222, becomes "bianchi-nicolo_2222_" and the day. The record was
        // added during this run, so its day is today's.
        QCOMPARE(b.domande.dialoghi[0].nome, "bianchi-nicolo_2222_" + giorno + ".krl");
        QVERIFY(QFileInfo::exists(dati_.filePath("exp-copia.krl")));
        // The extension is added before writing, so no second file is left under the name as
        // typed.
        QVERIFY(!QFileInfo::exists(dati_.filePath("exp-copia")));
        QCOMPARE(b.controllo<QLabel>("lblPanel1")->text(),
                 "Programmazione esportata in " +
                     QDir::toNativeSeparators(dati_.filePath("exp-copia.krl")));
    }

    // "Unisci impianti...": the installation chosen from the list takes the other's records in,
    // after a question whose default is "No"; "Sposta registrazione..." moves one record.
    void unisciESposta() {
        {
            archivio::Archivio a;
            QCOMPARE(a.apri(archivio::percorsoPredefinito()), archivio::Stato::Scrittura);
            // One customer name with two codes, so that a search by name shows exactly these two
            // installations.
            for (const char* codice : {"6001", "6002"}) {
                archivio::DatiCliente c;
                c.nome = "Gialli Ada";
                const std::optional<archivio::Impianto> i = a.creaImpianto(c, codice);
                archivio::Registrazione r;
                r.impianto = i->id;
                r.record = recordDi(c.nome, codice);
                QVERIFY(a.aggiungi(r));
            }
        }
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QTest::keyClicks(finestra->findChild<QLineEdit*>("txtCerca"), "gialli ada");
        auto* elenco = finestra->findChild<QTreeWidget*>("lstImpianti");
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_COMPARE(elenco->topLevelItemCount(), 2);
        QTRY_COMPARE(storia->topLevelItemCount(), 1);
        // Row 0 is the current installation, so row 1 is the one offered to join with. It is the
        // one that remains: after the join it is alone in the list, with the other's record in its
        // history.
        const QString tenuto = elenco->topLevelItem(1)->text(0);
        b.domande.scegliVoce(0); // the other one, the only one offered
        b.domande.rispondi(editor::Risposta::Si);
        finestra->findChild<QPushButton*>("cmdUnisci")->click();
        QVERIFY(b.domande.tuttoRisposto());
        // The archive holds other installations by now, but just one is offered: the choice comes
        // from the list as narrowed by the search.
        QCOMPARE(b.domande.scelte.last().voci.size(), 1);
        QCOMPARE(b.domande.scelte.last().voci[0][0], tenuto);
        QCOMPARE(b.domande.messaggi.last().predefinita, editor::Risposta::No);
        QTRY_COMPARE(elenco->topLevelItemCount(), 1);
        QCOMPARE(elenco->topLevelItem(0)->text(0), tenuto);
        QTRY_COMPARE(storia->topLevelItemCount(), 3); // both records and the join
        QCOMPARE(storia->topLevelItem(0)->text(2), "Unione");
        // Alone in the list: nothing to join with or move to.
        QVERIFY(!finestra->findChild<QPushButton*>("cmdUnisci")->isEnabled());
        QVERIFY(!finestra->findChild<QPushButton*>("cmdSposta")->isEnabled());

        finestra->findChild<QLineEdit*>("txtCerca")->clear();
        QTRY_VERIFY(elenco->topLevelItemCount() >= 2);
        QTRY_COMPARE(elenco->topLevelItem(0)->text(0), tenuto); // the newest activity
        QTRY_VERIFY(storia->topLevelItemCount() > 0);
        // Measured rather than assumed, as the expected count after the move is one less. The
        // newest row is the join itself, so the last row is taken, to move a programming.
        const int prima = storia->topLevelItemCount();
        storia->setCurrentItem(storia->topLevelItem(prima - 1)); // the oldest: a programming
        b.domande.scegliVoce(0);
        finestra->findChild<QPushButton*>("cmdSposta")->click();
        QVERIFY(b.domande.tuttoRisposto());
        QTRY_COMPARE(storia->topLevelItemCount(), prima - 1);
    }

    // A button is enabled only when it can act: nothing found, nothing to remove or open; a
    // record without the unit's image cannot be written back.
    void pulsantiSoloQuandoAgiscono() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_VERIFY(storia->topLevelItemCount() > 0);
        const auto abilitato = [finestra](const char* nome) {
            return finestra->findChild<QPushButton*>(nome)->isEnabled();
        };
        QVERIFY(abilitato("cmdElimina"));
        QVERIFY(abilitato("cmdApri"));
        // Records made by recordDi() are added without an image of the unit, so this button stays
        // off while the others can act on the same record.
        QVERIFY(!abilitato("cmdRipristina"));
        auto* elenco = finestra->findChild<QTreeWidget*>("lstImpianti");
        // setText() changes the text once, so a single search is asked for. When it finds nothing
        // the history must empty too, or the buttons would still have a record to act on.
        finestra->findChild<QLineEdit*>("txtCerca")->setText("nessuno così");
        QTRY_COMPARE(elenco->topLevelItemCount(), 0);
        QTRY_COMPARE(storia->topLevelItemCount(), 0);
        for (const char* nome : {"cmdElimina", "cmdApri", "cmdEsporta", "cmdRipristina"})
            QVERIFY2(!abilitato(nome), nome);
    }

    // "Rapporto" writes the chosen record's programming sheet: the record named, its customer,
    // its time; without a record chosen it is disabled.
    void rapportoDellaRegistrazione() {
        BancoProva b;
        QVERIFY(b.avvia());
        b.f().esegui("mnuImpianti");
        auto* finestra = b.f().findChild<app::FinestraImpianti*>();
        QTest::keyClicks(finestra->findChild<QLineEdit*>("txtCerca"), "2222");
        auto* storia = finestra->findChild<QTreeWidget*>("lstStoria");
        QTRY_COMPARE(storia->topLevelItemCount(), 1);
        auto* rapporto = finestra->findChild<QPushButton*>("cmdRapporto");
        QTRY_VERIFY(rapporto->isEnabled());
        const QString percorso = dati_.filePath("scheda.html");
        b.domande.scegliFile(percorso);
        // The menu's action is triggered directly, without opening the menu, which would wait for
        // the user. The text is checked first because the action is found by its position, the
        // last one.
        QAction* esporta = rapporto->menu()->actions().last();
        QCOMPARE(esporta->text(), "&Esporta rapporto...");
        esporta->trigger();
        QVERIFY(b.domande.tuttoRisposto());
        // The export must finish without showing any message; the sheet is then read back from
        // disk as UTF-8, so the accented name is checked as well.
        QVERIFY(b.domande.messaggi.isEmpty());
        QFile scritto(percorso);
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(scritto.readAll());
        QVERIFY(html.contains("Registrazione "));
        QVERIFY(html.contains("Bianchi Nicolò"));
        QVERIFY(html.contains("Data e ora del lavoro"));
        finestra->findChild<QLineEdit*>("txtCerca")->setText("nessuno così");
        QTRY_COMPARE(storia->topLevelItemCount(), 0);
        QVERIFY(!rapporto->isEnabled());
    }
};

// Makes the main() that creates the application object and runs the slots in the order declared.
QTEST_MAIN(TestImpianti)
#include "test_impianti.moc"
