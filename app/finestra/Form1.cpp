/*
 * Builds the main window, wires the declared commands to menu items and buttons, and carries the
 * program from its first display to its confirmed end. The constructor creates the parts and then
 * connects them; avvia() shows the window and starts a new programming. A command gets a freshly
 * made Contesto, works on the document and calls back into the window through Superficie. Windows
 * opened from here report back by signals, several of them queued so that the work starts after
 * the emitting window has finished its own. Closing and the end of the desktop session ask the
 * same questions, and uscitaConfermata_ keeps them from being asked twice.
 */
#include "Form1.h"

#include "ApriFile.h"
#include "AreaSchede.h"
#include "Attesa.h"
#include "BarraPulsanti.h"
#include "BarraStato.h"
#include "ComandiFile.h"
#include "ComandiPeriferica.h"
#include "Comando.h"
#include "DialogoArchivioCondiviso.h"
#include "EntroLoSchermo.h"
#include "FileRecenti.h"
#include "FileTrascinati.h"
#include "FineSessione.h"
#include "FinestraConfronto.h"
#include "FinestraCopie.h"
#include "FinestraImpianti.h"
#include "ImmagineArchiviata.h"
#include "RegistrazioneArchivio.h"
#include "SincronizzazioneInSottofondo.h"

#include "ImportazioneIniziale.h"
#include "LegameDati.h"
#include "Lettura.h"
#include "MostraInformazioni.h"
#include "Navigazione.h"
#include "OperazioniRegistrazione.h"
#include "Pagine.h"
#include "PortaCom.h"
#include "Puntatore.h"
#include "SchedeParametri.h"
#include "ScorciatoieOvunque.h"
#include "StampaScheda.h"
#include "SuggerimentiPulsanti.h"
#include "TitoloFinestra.h"
#include <QInputDialog>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStatusTipEvent>
#include <QVBoxLayout>

using namespace editor;

namespace app {

namespace {
constexpr int kUscita = 0; // Command1(0), the window's cancel button
} // namespace

// The document comes first, in the initialiser list, because costruisci() already hands dati() to
// the pages. collegaComandi() must follow costruisci(): it reads menu_, pulsanti_ and recenti_,
// which are null or empty until then.
Form1::Form1(Domande& domande, QWidget* genitore)
    : QMainWindow(genitore), domande_(domande), documento_(new Documento(this)) {
    setObjectName(QStringLiteral("Form1"));
    // The core's waits show the hourglass.
    Attesa::setSegno([] { return std::make_shared<finestre::Clessidra>(); });
    setWindowTitle(titoloIniziale());
    costruisci();
    collegaComandi();
    new finestre::EntroLoSchermo(*this);
    connect(new FileTrascinati(*this), &FileTrascinati::lasciato, this, &Form1::apriFile);
    // The session manager is valid only during the signal, so the wrapper lives on the stack and
    // the questions are asked before the handler returns.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& s) {
        FineSessioneDesktop sessione(s);
        fineSessione(sessione);
    });
}

Form1::~Form1() = default;

// The order of creation follows the dependencies: area_ wraps schede_, recenti_ needs the File
// menu, legame_ needs the pages, and navigazione_ needs the pages, the data menu and legame_.
// Moving one of them up would pass on a pointer that is still null.
void Form1::costruisci() {
    pulsanti_ = new BarraPulsanti;
    stato_ = new BarraStato;
    schede_ = new SchedeParametri(dati());
    area_ = new AreaSchede(schede_);

    auto* centro = new QWidget;
    auto* v = new QVBoxLayout(centro);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // The three parts are created without a parent. The layout gives them to `centro`, and
    // setCentralWidget() gives `centro` to the window, which then deletes them all.
    v->addWidget(pulsanti_);
    // On a screen smaller than the tab control (a small screen at 125 % or 150 %) the tab
    // control shrinks to the ground and its pages scroll: the buttons, the status bar and the
    // whole tab row stay in sight, with one scroll bar per direction.
    v->addWidget(area_, 1);
    v->addWidget(stato_);
    setCentralWidget(centro);

    menu_ = creaMenu(*menuBar(), elencoComandi());
    file_ = new ComandiFile(*documento_, domande_, fileKrl_, this);
    recenti_ = new FileRecenti(*menu_.mnuFile, *menu_.separatoreEsci, this);
    legame_ = new LegameDati(dati(), schede_, this);
    // Told once the field's own event is over, not inside the paste that brought the text.
    connect(
        legame_, &LegameDati::testoRifiutato, this,
        [this](const QString& motivo) {
            domande_.chiedi({QStringLiteral("Testo non accettato: %1.").arg(motivo),
                             QStringLiteral("Koraline - Avviso"), Icona::Critica, Pulsanti::Ok});
        },
        Qt::QueuedConnection);
    navigazione_ = new Navigazione(*schede_, menu_.mnuDati, *legame_, this);
    suggerimenti_ = new SuggerimentiPulsanti(stato_->lblPanel1(), this);
    sincronizzazione_ = new SincronizzazioneInSottofondo(this);
    connect(sincronizzazione_, &SincronizzazioneInSottofondo::stato, this,
            &Form1::mostraStatoSincronizzazione);
    connect(sincronizzazione_, &SincronizzazioneInSottofondo::passwordRichiesta, this,
            &Form1::chiediPassword);
    connect(sincronizzazione_, &SincronizzazioneInSottofondo::avviso, this,
            [this](const QString& messaggio) {
                domande_.chiedi({messaggio, QStringLiteral("Archivio condiviso"),
                                 Icona::Esclamazione, Pulsanti::Ok});
            });
    connect(sincronizzazione_, &SincronizzazioneInSottofondo::conclusa, this,
            [this](const QString& messaggio) {
                domande_.chiedi({messaggio, QStringLiteral("Archivio condiviso"),
                                 Icona::Informazione, Pulsanti::Ok});
            });
    for (int i = 0; i < BarraPulsanti::kNumeroPulsanti; ++i)
        suggerimenti_->aggiungi(pulsanti_->pulsante(i), BarraPulsanti::suggerimento(i));
    // The user data is editable only once a programming has been started ("Nuovo").
    schede_->widget(kPaginaDatiUtente)->setEnabled(false);
}

// Wires each menu entry in one of three ways: a tick entry to its toggle function, an entry
// without a button straight to the command's body, and an entry with a button through that button.
// A command with neither a tick function nor a body gets no handler.
void Form1::collegaComandi() {
    for (const auto& [comando, voce] : menu_.voci) {
        QPushButton* pulsante =
            comando->pulsante >= 0 ? pulsanti_->pulsante(comando->pulsante) : nullptr;
        if (comando->spunta) {
            voce->setCheckable(true);
            // Set before `toggled` is connected, so that showing the initial state does not run
            // the command's toggle function.
            voce->setChecked(comando->spuntato());
            connect(voce, &QAction::toggled, this, comando->spunta);
            continue;
        }
        if (!comando->corpo)
            continue;
        // The context is made at each run, not captured here: the serial link is set after
        // construction through setComandiPeriferica(), and a context stored now would keep the
        // null pointer.
        const auto esegui = [this, corpo = comando->corpo] {
            Contesto c = contesto();
            corpo(c);
        };
        if (!pulsante) {
            connect(voce, &QAction::triggered, this, esegui);
            continue;
        }
        connect(pulsante, &QPushButton::clicked, this, esegui);
        // A menu item presses its button, with exactly the effect of a click.
        connect(voce, &QAction::triggered, pulsante, &QPushButton::click);
    }

    // "Uscita" is the window's cancel button: Esc presses it.
    auto* esc = new QAction(this);
    esc->setObjectName(QStringLiteral("escUscita"));
    esc->setShortcut(QKeySequence(Qt::Key_Escape));
    // Pressing the button, rather than calling the command, keeps its enabled state in force:
    // click() does nothing on a disabled button.
    connect(esc, &QAction::triggered, pulsanti_->pulsante(kUscita), &QPushButton::click);
    // The action is in no menu; adding it to the window is what makes its shortcut work.
    addAction(esc);

    QList<QKeySequence> scorciatoie;
    for (QAction* a : menu_.conScorciatoia())
        scorciatoie.append(a->shortcut());
    // Esc is appended by hand because menu_ knows only the shortcuts of its own entries.
    scorciatoie.append(esc->shortcut());
    new ScorciatoieOvunque(*this, scorciatoie);

    aggiornaComandi();
    // A command's rule may look at the document; a menu shows the rules as they stand now.
    connect(documento_, &Documento::titoloCambiato, this, &Form1::aggiornaComandi);
    // findChildren() searches the whole tree below the menu bar, so submenus refresh their entries
    // too.
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        connect(m, &QMenu::aboutToShow, this, &Form1::aggiornaComandi);
    connect(documento_, &Documento::titoloCambiato, this, &QWidget::setWindowTitle);
    connect(documento_, &Documento::fileUsato, recenti_, &FileRecenti::aggiungi);
    connect(recenti_, &FileRecenti::scelto, this, &Form1::apriRecente);
}

// The window is shown and page 0 selected before "mnuNuovo" runs, since dopoNuovo() gives the name
// field the focus only if it is visible. The background sync starts last, when the window is ready
// for its messages.
void Form1::avvia() {
    suggerimenti_->azzera();
    // Where no window manager maximises the window, it still covers the screen.
    if (screen())
        setGeometry(screen()->availableGeometry());
    showMaximized();
    {
        // The inner block ends this object's life before "mnuNuovo" runs, so the wait pointer
        // covers only the preparation of the pages and the port.
        const finestre::Clessidra occupato;
        SelezionaTab(kPaginaDatiUtente);
        schede_->impostaScorrimento();
        area_->centra();
        mostraPortaCom(caricaPortaCom());
    }
    esegui("mnuNuovo");
    sincronizzazione_->avvia();
}

// Entry and button get the same state. They must agree, because an entry with a button acts by
// clicking it: an enabled entry over a disabled button would do nothing.
void Form1::aggiornaComandi() {
    const Contesto c = contesto();
    for (const auto& [comando, voce] : menu_.voci) {
        // A command without a rule is enabled; the short circuit also keeps the absent rule from
        // being called.
        const bool abilitato = !comando->abilitato || comando->abilitato(c);
        voce->setEnabled(abilitato);
        // A negative index means that the command has no button.
        if (comando->pulsante >= 0)
            pulsanti_->pulsante(comando->pulsante)->setEnabled(abilitato);
    }
}

// Needs file_, so it can be called only after costruisci(). The serial link is passed as a pointer
// because it may be null. `*this` is accepted as the Superficie only inside the class, as that
// base is private.
Contesto Form1::contesto() {
    return {*documento_, *file_, domande_, periferica_, *this};
}

// Runs the body directly, not through the button. An unknown name, or a command that has only a
// tick function, does nothing.
void Form1::esegui(const char* nome) {
    const Comando* comando = trovaComando(nome);
    if (comando && comando->corpo) {
        Contesto c = contesto();
        comando->corpo(c);
    }
}

void Form1::setArchivio(ArchivioProgrammazioni& archivio) {
    file_->setArchivio(archivio);
}

void Form1::mostraPortaCom(int portaCom) {
    mostraTestoPorta(testoPortaCom(portaCom));
}

void Form1::mostraTestoPorta(const QString& testo) {
    stato_->lblPanel2().setText(testo);
}

void Form1::SelezionaTab(int pagina) {
    navigazione_->SelezionaTab(pagina);
}

QPushButton* Form1::Command1(int indice) const {
    return pulsanti_->pulsante(indice);
}

// The first panel is shared by button hints, menu tips and command messages; clearing it keeps the
// previous command's message from being read as the new one's.
void Form1::inizioComando() {
    stato_->lblPanel1().clear();
}

void Form1::mostraNellaBarra(const QString& testo) {
    stato_->lblPanel1().setText(testo);
}

void Form1::correggiCampoConFuoco() {
    legame_->correggi(focusWidget());
}

// Also used by mostraImpianti() after a record has been opened. Repeating it is harmless: the
// pages are just enabled again.
void Form1::dopoNuovo() {
    schede_->widget(kPaginaDatiUtente)->setEnabled(true);
    schede_->widget(kPaginaAltriParametri)->setEnabled(true);
    // The current page does not change; txtNome takes the focus only where it can.
    QWidget* nome = legame_->campo(Testo::txtNome);
    if (nome->isVisible())
        nome->setFocus(Qt::OtherFocusReason);
}

// Goes through closeEvent(), so a command that ends the program still meets the exit questions.
void Form1::chiudi() {
    close();
}

bool Form1::apriFile(const QString& percorso) {
    Contesto c = contesto();
    return comandi::apriFile(c, percorso);
}

bool Form1::apriRecente(const QString& percorso) {
    Contesto c = contesto();
    return comandi::apriRecente(c, percorso);
}

void Form1::togliRecente(const QString& percorso) {
    recenti_->togli(percorso);
}

void Form1::mostraCopie() {
    auto* finestra = new FinestraCopie(cartellaCopie(), this);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    // Once the list has closed: the save question and the file's messages stand on their own.
    connect(finestra, &FinestraCopie::scelta, this, &Form1::apriFile, Qt::QueuedConnection);
    connect(
        finestra, &FinestraCopie::ripristino, this,
        [this](const Copia& copia) {
            // Checked when the queued signal arrives, not when the list opens, so the link in
            // force at that moment is used.
            if (periferica_ != nullptr)
                periferica_->ripristina(copia);
        },
        Qt::QueuedConnection);
    // Connected without queuing, unlike the two above: the folder opens while the list is still
    // there.
    connect(finestra, &FinestraCopie::cartellaRichiesta, this,
            [this] { esegui("mnuApriCartellaCopie"); });
    finestra->show();
}

// The archive is opened for the window's time; a damaged or newer one is told and shown
// read-only. "Apri" asks the save question first, then the record's programming is the
// window's, as a new untitled one.
void Form1::mostraImpianti() {
    // Shared ownership lets the archive outlive this function, as FinestraImpianti holds only a
    // reference to it.
    auto archivio = std::make_shared<archivio::Archivio>();
    archivio->apri(archivio::percorsoPredefinito());
    if (!archivio->avviso().isEmpty())
        domande_.chiedi({archivio->avviso(), QStringLiteral("Archivio degli impianti"),
                         Icona::Esclamazione, Pulsanti::Ok});
    // The warning comes before this test, so that an archive that could not be opened is explained
    // and not just ignored.
    if (archivio->stato() == archivio::Stato::Chiuso)
        return;
    auto* finestra = new FinestraImpianti(*archivio, domande_, this);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    // The empty lambda exists for its capture, which holds the archive as long as the connection
    // lasts. `destroyed` is emitted by the QObject base's destructor, after FinestraImpianti's own
    // has finished, so the window's reference stays valid to its end.
    connect(finestra, &QObject::destroyed, this, [archivio] {});
    connect(
        finestra, &FinestraImpianti::scelta, this,
        [this](const QByteArray& record) {
            // The pages are enabled only if the record was really opened; otherwise the window
            // stays as it was.
            if (file_->apriRegistrazione(record))
                dopoNuovo();
        },
        Qt::QueuedConnection);
    // A queued signal carries a copy of its argument, so the record remains usable after the
    // window that listed it has been deleted.
    connect(finestra, &FinestraImpianti::ripristino, this, &Form1::ripristinaRegistrazione,
            Qt::QueuedConnection);
    connect(finestra, &FinestraImpianti::esportata, this, [this](const QString& percorso) {
        mostraNellaBarra(QStringLiteral("Programmazione esportata in %1")
                             .arg(QDir::toNativeSeparators(percorso)));
    });
    // The window is the receiver, so Qt drops this connection when it is destroyed and a later
    // sync does not reach a dead window.
    connect(sincronizzazione_, &SincronizzazioneInSottofondo::archivioCambiato, finestra,
            &FinestraImpianti::aggiorna);
    finestra->show();
}

// The question first, then the record's exact image written and verified, and the restore
// recorded into the record's installation.
void Form1::ripristinaRegistrazione(const archivio::Registrazione& r) {
    // Tested before the question, so the user is not asked to confirm a restore that no link could
    // carry out.
    if (periferica_ == nullptr)
        return;
    const std::optional<RipristinoRegistrazione> chiesto = ripristinoChiesto(r, domande_);
    if (!chiesto)
        return;
    // The callback captures copies of the installation and the values, because `chiesto` is gone
    // once this function returns. An empty error text means that the restore was recorded; a
    // failure to record is only reported, and does not undo what was written to the device.
    periferica_->ripristinaImmagine(
        chiesto->immagine, [this, impianto = chiesto->impianto, v = chiesto->valori](
                               const ProgrammazioneVerificata::Resoconto& resoconto) {
            if (const QString errore = registraRipristino(impianto, v, resoconto);
                !errore.isEmpty())
                domande_.chiedi(
                    {QStringLiteral("Ripristino non registrato nell'archivio: %1").arg(errore),
                     QStringLiteral("Archivio degli impianti"), Icona::Esclamazione, Pulsanti::Ok});
        });
}

void Form1::attendiImportazioneIniziale(const QStringList& recenti) {
    auto* offerta = new QPushButton(QStringLiteral("&Importa copie e file recenti..."));
    offerta->setObjectName(QStringLiteral("cmdImportazioneIniziale"));
    offerta->setToolTip(QStringLiteral("Importare nell'archivio degli impianti le copie di "
                                       "sicurezza e i file recenti già presenti"));
    offerta->setAutoDefault(false);
    stato_->aggiungiPulsante(offerta);
    connect(offerta, &QPushButton::clicked, this, [this, offerta, recenti] {
        offerta->hide();
        // Deletion is deferred because this runs inside the button's own `clicked` signal; hiding
        // it first takes the offer away at once.
        offerta->deleteLater();
        offriImportazioneIniziale(domande_, recenti);
    });
}

void Form1::stampaScheda(const rapporto::Scheda& scheda) {
    if (stampaConDialogo(scheda, this))
        mostraNellaBarra(QStringLiteral("Rapporto inviato alla stampante"));
}

void Form1::anteprimaScheda(const rapporto::Scheda& scheda) {
    // The prefix selects the free function; without it the name would be looked up in the class
    // first and find this member.
    app::anteprimaScheda(scheda, this);
}

void Form1::mostraArchivioCondiviso() {
    DialogoArchivioCondiviso dialogo(archivio::caricaImpostazioniServer(), this);
    // Only an accepted dialog writes the settings, while the sync is told in either case.
    if (dialogo.exec() == QDialog::Accepted)
        archivio::salvaImpostazioniServer(dialogo.impostazioni());
    sincronizzazione_->impostazioniCambiate();
}

void Form1::sincronizzaArchivio() {
    sincronizzazione_->sincronizza(true);
}

// Asked only for a sync the user asked for; kept in memory for the program's run, never stored.
void Form1::chiediPassword() {
    const archivio::ImpostazioniServer i = archivio::caricaImpostazioniServer();
    const QString password = QInputDialog::getText(
        this, QStringLiteral("Archivio condiviso"),
        QStringLiteral("Password di %1 per l'archivio condiviso:")
            .arg(i.utente.isEmpty() ? QStringLiteral("questo utente") : i.utente),
        QLineEdit::Password);
    // getText() returns an empty text both for Cancel and for OK on an empty field, so both end
    // here with no new sync.
    if (password.isEmpty()) {
        domande_.chiedi({QStringLiteral("Sincronizzazione annullata."),
                         QStringLiteral("Archivio condiviso"), Icona::Informazione, Pulsanti::Ok});
        return;
    }
    // Set before the sync is started again, so that the new attempt already has it.
    sincronizzazione_->setPassword(password);
    sincronizzazione_->sincronizza(true);
}

void Form1::mostraStatoSincronizzazione(const QString& testo, const QString& dettaglio) {
    stato_->lblArchivio().setText(testo);
    stato_->lblArchivio().setToolTip(dettaglio);
    // An empty text hides the label altogether, so it takes no room in the status bar.
    stato_->lblArchivio().setVisible(!testo.isEmpty());
}

void Form1::mostraInformazioni() {
    app::mostraInformazioni(this);
}

void Form1::mostraInformazioniQt() {
    // aboutQt() is modal and returns when its box is closed, so this object lasts exactly as long
    // as the box.
    const finestre::Freccia attesa;
    QMessageBox::aboutQt(this, QStringLiteral("Informazioni su Qt"));
}

void Form1::mostraConfronto(const Valori& altro, QList<Differenza> differenze,
                            const LatoConfronto& lato, Ambito ambito) {
    auto* finestra =
        new FinestraConfronto(dati(), altro, std::move(differenze), lato, ambito, this);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->show();
}

// The focused field is dealt with before the save question, so that the question takes account of
// what the user was still typing.
bool Form1::chiediUscita() {
    correggiCampoConFuoco();
    return file_->confermaUscita();
}

// The flag lets a close that is already confirmed through without questions. For example,
// fineSessione() gets a Yes, sets it and calls close(): this handler then accepts at once and
// announces the end.
void Form1::closeEvent(QCloseEvent* evento) {
    if (uscitaConfermata_ || chiediUscita()) {
        uscitaConfermata_ = true;
        evento->accept();
        emit programmaTerminato();
    } else {
        evento->ignore();
    }
}

void Form1::fineSessione(FineSessione& sessione) {
    // Without permission to interact no question can be shown, so nothing is closed or cancelled
    // here.
    if (uscitaConfermata_ || !sessione.interazione())
        return;
    const bool esci = chiediUscita();
    // Released right after the questions, whatever the answer, so that both the cancelling and the
    // closing path give the interaction back to the session.
    sessione.rilascia();
    if (!esci) {
        sessione.annulla();
        return;
    }
    uscitaConfermata_ = true;
    close();
}

void Form1::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    // Maximising or restoring changes the room around the pages, so they are centred again; other
    // change events leave them alone.
    if (evento->type() == QEvent::WindowStateChange)
        area_->centra();
}

// An empty tip means that the pointer has left the item, and clears the panel only if it still
// shows the last tip. With the tip "a.krl" shown, leaving clears it; if a command has meanwhile
// written "Rapporto inviato alla stampante", the texts differ and the message stays.
bool Form1::event(QEvent* evento) {
    // The window's status bar is its own: a menu item's status tip (the recent files' full
    // paths) shows in the hint panel while the pointer is on the item.
    if (evento->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(evento)->tip();
        if (!tip.isEmpty())
            stato_->lblPanel1().setText(tip);
        else if (stato_->lblPanel1().text() == ultimoTip_)
            stato_->lblPanel1().clear();
        ultimoTip_ = tip;
        // Reported as handled, so QMainWindow does not treat the tip in its own way as well.
        return true;
    }
    return QMainWindow::event(evento);
}

} // namespace app
