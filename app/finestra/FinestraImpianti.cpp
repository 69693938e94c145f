/*
 * Runs the window of installations: a search field, the list of those found and the history of the
 * one chosen, each list beside the buttons that act on it. A change of the text asks the
 * background search, its answer fills the upper list, the row chosen there asks for its history,
 * and that answer fills the lower list and refreshes the buttons. Rows match impianti_ and storia_
 * by index, so list and data are replaced together. After a change to the archive the search runs
 * again; ids to keep chosen are set after that call, since cerca() forgets them.
 */
#include "FinestraImpianti.h"

#include "Caratteri.h"
#include "CartellaFile.h"
#include "FinestraConfronto.h"
#include "OperazioniRegistrazione.h"
#include "RicercaInSottofondo.h"
#include "SchedaImpianto.h"
#include "SchedaLavoro.h"
#include "ScritturaRapporto.h"
#include "ServerCondiviso.h"
#include "StampaScheda.h"
#include "TestiFile.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace app {

namespace {

// An answer quicker than this shows no busy bar: a bar flashing at every keystroke would only
// distract.
constexpr int kRitardoOccupatoMs = 150;

// The window's size where the screen has room for it.
constexpr int kLarghezza = 820;
constexpr int kAltezza = 560;
// What a window manager's frame and title bar take at most around the window.
constexpr int kMargineCornice = 40;

// Converts before formatting, so that a moment kept in UTC reads as the user's clock showed it:
// 14:30 UTC becomes 15:30 in a zone one hour ahead.
QString oraLocale(const QDateTime& t) {
    return t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// A flat list: no expanding marks, columns as wide as their contents and the last one taking the
// width left over. With ResizeToContents the user cannot drag the columns.
QTreeWidget* elencoCon(const char* nome, const QStringList& colonne) {
    auto* e = new QTreeWidget;
    e->setObjectName(QString::fromLatin1(nome));
    e->setRootIsDecorated(false);
    e->setHeaderLabels(colonne);
    e->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    e->header()->setStretchLastSection(true);
    return e;
}

// The row of the entry with this id; the first when it is not there.
// The list with its buttons in a column at its right.
QWidget* conPulsanti(QTreeWidget* elenco, QVBoxLayout* pulsanti) {
    // The layout makes this widget the parent of the list and of the buttons. The column's layout
    // stays reachable through the window's members, and showEvent goes through it again.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(elenco, 1);
    h->addLayout(pulsanti);
    return w;
}

// An id that is not listed, such as the null one that stands for "nothing to keep", gives row 0.
// An empty list gives 0 as well, so callers check for that before they use the row.
template <typename T> int rigaDi(const QList<T>& voci, const QUuid& id) {
    for (int riga = 0; riga < voci.size(); ++riga)
        if (voci[riga].id == id)
            return riga;
    return 0;
}

} // namespace

// The search receives the archive's path, not the archive object, while the window's own changes
// go through archivio_. The widgets are created here without a parent; the layouts below give them
// one.
FinestraImpianti::FinestraImpianti(archivio::Archivio& archivio, editor::Domande& domande,
                                   QWidget* genitore)
    : DialogoModale(genitore), archivio_(archivio), domande_(domande),
      ricerca_(new archivio::RicercaInSottofondo(archivio.percorso(), this)), cerca_(new QLineEdit),
      elenco_(elencoCon("lstImpianti",
                        {QStringLiteral("Periferica"), QStringLiteral("Cliente"),
                         QStringLiteral("Indirizzo"), QStringLiteral("Località"),
                         QStringLiteral("Etichetta"), QStringLiteral("Ultima attività")})),
      registrazioni_(
          elencoCon("lstStoria", {QStringLiteral("Data e ora"), QStringLiteral("Chi"),
                                  QStringLiteral("Operazione"), QStringLiteral("Esito")})),
      apri_(new QPushButton(QStringLiteral("&Apri"))),
      esporta_(new QPushButton(QStringLiteral("&Esporta..."))),
      elimina_(new QPushButton(QStringLiteral("E&limina impianto"))),
      scheda_(new QPushButton(QStringLiteral("&Scheda..."))),
      unisci_(new QPushButton(QStringLiteral("&Unisci impianti..."))),
      sposta_(new QPushButton(QStringLiteral("S&posta registrazione..."))),
      ripristina_(new QPushButton(QStringLiteral("&Ripristina nella periferica"))),
      confronta_(new QPushButton(QStringLiteral("Con&fronta"))),
      rapporto_(new QPushButton(QStringLiteral("Ra&pporto"))), occupato_(new QProgressBar),
      ritardoOccupato_(new QTimer(this)), controllo_(new QTimer(this)), avviso_(new QLabel),
      pulsantiImpianto_(new QVBoxLayout), pulsantiRegistrazione_(new QVBoxLayout) {
    setObjectName(QStringLiteral("frmImpianti"));
    setWindowTitle(QStringLiteral("Impianti"));
    setFont(fontNormale());

    auto* etichetta = new QLabel(QStringLiteral("&Cerca:"));
    etichetta->setBuddy(cerca_);
    cerca_->setObjectName(QStringLiteral("txtCerca"));
    cerca_->setPlaceholderText(
        QStringLiteral("cliente, indirizzo, località, telefono, codice o etichetta"));
    cerca_->setClearButtonEnabled(true);
    auto* riga = new QHBoxLayout;
    riga->addWidget(etichetta);
    riga->addWidget(cerca_, 1);
    occupato_->setObjectName(QStringLiteral("barRicerca"));
    occupato_->setRange(0, 0); // busy, of unknown length
    occupato_->setTextVisible(false);
    occupato_->setMaximumWidth(120);
    occupato_->setAccessibleName(QStringLiteral("Ricerca in corso"));
    occupato_->setToolTip(QStringLiteral("Ricerca in corso..."));
    occupato_->hide();
    riga->addWidget(occupato_);
    avviso_->setObjectName(QStringLiteral("lblAvviso"));
    avviso_->setWordWrap(true);
    avviso_->hide();

    // Each list with the buttons that act on what it shows beside it, in a column: a row of
    // them would leave a small screen at 150 %.
    scheda_->setObjectName(QStringLiteral("cmdScheda"));
    scheda_->setToolTip(QStringLiteral("I dati del cliente, le note e l'etichetta dell'impianto"));
    pulsantiImpianto_->addWidget(scheda_);
    unisci_->setObjectName(QStringLiteral("cmdUnisci"));
    unisci_->setToolTip(
        QStringLiteral("Le registrazioni di questo impianto passano a un altro, che resta"));
    pulsantiImpianto_->addWidget(unisci_);
    elimina_->setObjectName(QStringLiteral("cmdElimina"));
    pulsantiImpianto_->addWidget(elimina_);
    pulsantiImpianto_->addStretch();
    apri_->setObjectName(QStringLiteral("cmdApri"));
    apri_->setDefault(true);
    esporta_->setObjectName(QStringLiteral("cmdEsporta"));
    ripristina_->setObjectName(QStringLiteral("cmdRipristina"));
    confronta_->setObjectName(QStringLiteral("cmdConfronta"));
    sposta_->setObjectName(QStringLiteral("cmdSposta"));
    sposta_->setToolTip(QStringLiteral("La registrazione scelta passa a un altro impianto"));
    rapporto_->setObjectName(QStringLiteral("cmdRapporto"));
    rapporto_->setToolTip(QStringLiteral("La scheda di programmazione della registrazione"));
    // A push button with a menu opens it when pressed, so the three actions are connected one by
    // one and the button itself has no clicked connection below.
    auto* menuRapporto = new QMenu(rapporto_);
    menuRapporto->addAction(QStringLiteral("S&tampa rapporto..."), this,
                            &FinestraImpianti::stampaRapporto);
    menuRapporto->addAction(QStringLiteral("A&nteprima del rapporto..."), this,
                            &FinestraImpianti::anteprimaRapporto);
    menuRapporto->addAction(QStringLiteral("&Esporta rapporto..."), this,
                            &FinestraImpianti::esportaRapporto);
    rapporto_->setMenu(menuRapporto);
    for (QPushButton* p : {apri_, esporta_, confronta_, ripristina_, sposta_, rapporto_})
        pulsantiRegistrazione_->addWidget(p);
    pulsantiRegistrazione_->addStretch();

    auto* divisore = new QSplitter(Qt::Vertical);
    // Neither list can be dragged down to nothing, which would hide its buttons too.
    divisore->setChildrenCollapsible(false);
    divisore->addWidget(conPulsanti(elenco_, pulsantiImpianto_));
    divisore->addWidget(conPulsanti(registrazioni_, pulsantiRegistrazione_));

    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    auto* fondo = new QHBoxLayout;
    fondo->addStretch();
    fondo->addWidget(chiudi);

    auto* v = new QVBoxLayout(this);
    v->addLayout(riga);
    v->addWidget(divisore, 1);
    v->addWidget(avviso_);
    v->addLayout(fondo);
    resize(entroLoSchermo(QSize(kLarghezza, kAltezza)));

    connect(cerca_, &QLineEdit::textChanged, this, &FinestraImpianti::cerca);
    connect(ricerca_, &archivio::RicercaInSottofondo::trovati, this,
            [this](const QString&, const QList<archivio::Impianto>& impianti,
                   const QString& errore) { mostraTrovati(impianti, errore); });
    connect(
        ricerca_, &archivio::RicercaInSottofondo::storiaLetta, this,
        [this](const QUuid&, const QList<archivio::Registrazione>& storia, const QString& errore) {
            // The id to keep serves one answer only: exchange takes it and leaves a null one, so
            // the next history read starts on its first row unless aggiorna() has set an id again.
            mostraLetta(storia, errore, std::exchange(registrazioneDaTenere_, QUuid()));
        });
    ritardoOccupato_->setSingleShot(true);
    ritardoOccupato_->setInterval(kRitardoOccupatoMs);
    // Whether an answer is still pending is asked again when the delay ends, so the bar is not
    // shown for one that has already come.
    connect(ritardoOccupato_, &QTimer::timeout, this,
            [this] { occupato_->setVisible(ricerca_->inAttesa()); });
    controllo_->setInterval(250);
    connect(controllo_, &QTimer::timeout, this, &FinestraImpianti::seguiControllo);
    connect(elenco_, &QTreeWidget::currentItemChanged, this, &FinestraImpianti::mostraStoria);
    // Several rows can be selected so that two records can be compared; aggiornaPulsanti switches
    // off what acts on a single record meanwhile.
    registrazioni_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(registrazioni_, &QTreeWidget::itemSelectionChanged, this,
            &FinestraImpianti::aggiornaPulsanti);
    connect(registrazioni_, &QTreeWidget::itemActivated, this, &FinestraImpianti::apri);
    connect(apri_, &QPushButton::clicked, this, &FinestraImpianti::apri);
    connect(esporta_, &QPushButton::clicked, this, &FinestraImpianti::esporta);
    connect(elimina_, &QPushButton::clicked, this, &FinestraImpianti::elimina);
    connect(scheda_, &QPushButton::clicked, this, &FinestraImpianti::mostraScheda);
    connect(unisci_, &QPushButton::clicked, this, &FinestraImpianti::unisci);
    connect(sposta_, &QPushButton::clicked, this, &FinestraImpianti::sposta);
    connect(elenco_, &QTreeWidget::itemActivated, this, &FinestraImpianti::mostraScheda);
    connect(ripristina_, &QPushButton::clicked, this, &FinestraImpianti::ripristina);
    connect(confronta_, &QPushButton::clicked, this, &FinestraImpianti::confronta);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    // Last, once every connection is made: the first answer needs its receivers, and
    // seguiControllo() sets the buttons and the notice even when no check is running.
    seguiControllo();
    cerca();
}

// The two columns of buttons one width, that of the widest button of either, whatever buttons
// they hold by now.
void FinestraImpianti::showEvent(QShowEvent* evento) {
    QList<QPushButton*> colonne;
    // The stretch at the end of each column is an item without a widget; qobject_cast turns that
    // null into null again, and the item is skipped.
    for (QVBoxLayout* l : {pulsantiImpianto_, pulsantiRegistrazione_})
        for (int k = 0; k < l->count(); ++k)
            if (auto* p = qobject_cast<QPushButton*>(l->itemAt(k)->widget()))
                colonne << p;
    int larghezza = 0;
    for (const QPushButton* p : std::as_const(colonne))
        larghezza = std::max(larghezza, p->sizeHint().width());
    for (QPushButton* p : std::as_const(colonne))
        p->setMinimumWidth(larghezza);
    DialogoModale::showEvent(evento);
}

// The size asked for, or the screen's free part when that is smaller, with room for the frame.
QSize FinestraImpianti::entroLoSchermo(QSize voluta) const {
    // The window is not on screen yet when the constructor calls this, so the parent's screen is
    // preferred: that is where the user is working.
    const QScreen* s = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    if (s == nullptr)
        return voluta;
    const QRect libero = s->availableGeometry();
    // boundedTo takes the smaller value for width and height separately. With 800 x 560 free, the
    // limit is 760 x 480, and the 820 x 560 asked for becomes 760 x 480; on a large screen it
    // stays as it is.
    return voluta.boundedTo(
        QSize(libero.width() - kMargineCornice, libero.height() - 2 * kMargineCornice));
}

// While the archive's check runs in the background, the window reads; once it has ended, a
// damaged archive is told here and stays read-only.
void FinestraImpianti::seguiControllo() {
    // Called once by the constructor and then by the timer it starts, every 250 ms. The pass that
    // finds the check ended stops the timer and still refreshes the buttons and the notice, so the
    // final state of the archive is shown. The isActive() test keeps a running timer from being
    // started over.
    const bool inCorso = archivio_.inControllo();
    if (!inCorso)
        controllo_->stop();
    else if (!controllo_->isActive())
        controllo_->start();
    aggiornaPulsanti();
    mostraAvviso();
}

// What the archive's check found, then why the last reading failed; nothing when all is well.
void FinestraImpianti::mostraAvviso() {
    // Both reasons can hold at once and then take a line each. With neither the label is hidden,
    // so that it leaves no gap in the layout.
    QStringList righe;
    if (!archivio_.avviso().isEmpty())
        righe << archivio_.avviso();
    if (!erroreLettura_.isEmpty())
        righe << erroreLettura_;
    avviso_->setText(righe.join(QLatin1Char('\n')));
    avviso_->setVisible(!righe.isEmpty());
}

// Every keystroke asks; the answers of the texts typed over never show.
void FinestraImpianti::cerca() {
    // A search of the user's own starts afresh on the first row. Code that wants a row kept must
    // therefore set these two ids after calling here; set before, they would be lost.
    impiantoDaTenere_ = QUuid();
    registrazioneDaTenere_ = QUuid();
    ricerca_->cerca(cerca_->text());
    attesa();
}

// Repeats the search and returns to the installation and the record now chosen. Their ids are
// noted first, because rows may shift in the new answer, and stored only after cerca(), which
// clears both. Callers that want another choice overwrite them afterwards; the answers to come
// then use what was set last.
void FinestraImpianti::aggiorna() {
    const int riga = elenco_->indexOfTopLevelItem(elenco_->currentItem());
    const archivio::Registrazione* r = registrazioneCorrente();
    const QUuid impianto = riga >= 0 && riga < impianti_.size() ? impianti_[riga].id : QUuid();
    const QUuid registrazione = r != nullptr ? r->id : QUuid();
    cerca();
    impiantoDaTenere_ = impianto;
    registrazioneDaTenere_ = registrazione;
}

// The busy bar comes only when an answer keeps the user waiting; it goes with the last one.
void FinestraImpianti::attesa() {
    // Called after each request and after each answer. With nothing pending it stops both the
    // delay and the bar; otherwise it starts the delay, unless the bar shows or the delay already
    // runs.
    if (!ricerca_->inAttesa()) {
        ritardoOccupato_->stop();
        occupato_->hide();
    } else if (!occupato_->isVisible() && !ritardoOccupato_->isActive()) {
        // A running delay is not started over, or steady typing would put the bar off for ever:
        // with requests at 0 and 100 ms and no answer, the bar comes at 150 ms, not at 250.
        ritardoOccupato_->start();
    }
}

// Takes an answer of the search, which also decides the message: an answer without error clears
// what an earlier reading left there. The data is replaced before the list is cleared, since a
// change of the current row calls mostraStoria(), which looks the row up in impianti_.
void FinestraImpianti::mostraTrovati(const QList<archivio::Impianto>& impianti,
                                     const QString& errore) {
    impianti_ = impianti;
    erroreLettura_ =
        errore.isEmpty() ? QString() : QStringLiteral("Ricerca non riuscita: %1.").arg(errore);
    mostraAvviso();
    elenco_->clear();
    for (const archivio::Impianto& i : std::as_const(impianti_))
        new QTreeWidgetItem(elenco_, {i.codice, i.cliente.nome, i.cliente.indirizzo,
                                      i.cliente.localita, i.etichetta, oraLocale(i.attivita)});
    // Choosing a row sets off currentItemChanged, and mostraStoria() follows from that. An empty
    // list has no row to choose, so it is called directly to empty the history of the installation
    // shown before.
    if (!impianti_.isEmpty())
        elenco_->setCurrentItem(
            elenco_->topLevelItem(rigaDi(impianti_, std::exchange(impiantoDaTenere_, QUuid()))));
    else
        mostraStoria();
    attesa();
}

// The history shown is always that of the installation chosen: it is emptied at once and
// filled when its answer comes.
void FinestraImpianti::mostraStoria() {
    const int riga = elenco_->indexOfTopLevelItem(elenco_->currentItem());
    // Asked before the list is emptied, because mostraLetta() ends in attesa(), which looks at
    // whether an answer is pending. The id to keep stays untouched here: it belongs to the answer,
    // not to this emptying.
    if (riga >= 0 && riga < impianti_.size())
        ricerca_->storia(impianti_[riga].id);
    mostraLetta({}, QString());
}

// Fills the history, both for an answer and, with an empty list, for mostraStoria(). An empty
// error leaves the message alone: when a search has failed, mostraTrovati() shows why and then
// comes here through mostraStoria(), which must not wipe it.
void FinestraImpianti::mostraLetta(const QList<archivio::Registrazione>& storia,
                                   const QString& errore, const QUuid& scelta) {
    storia_ = storia;
    if (!errore.isEmpty()) {
        erroreLettura_ = QStringLiteral("Storia non letta: %1.").arg(errore);
        mostraAvviso();
    }
    registrazioni_->clear();
    for (const archivio::Registrazione& r : std::as_const(storia_)) {
        auto* voce = new QTreeWidgetItem(
            registrazioni_, {oraLocale(r.quando), archivio::testoAutore(r),
                             archivio::testoTipo(r.tipo), archivio::testoEsito(r.esito)});
        // The first differences; "Confronta" shows them all.
        const QString differenze = archivio::testoDifferenze(r.differenze);
        for (int c = 0; c < registrazioni_->columnCount(); ++c)
            voce->setToolTip(c, differenze);
    }
    // A null or unknown `scelta` falls on row 0, the newest record.
    if (!storia_.isEmpty())
        registrazioni_->setCurrentItem(registrazioni_->topLevelItem(rigaDi(storia_, scelta)));
    // Called outright as well, since an empty history selects nothing and its buttons must still
    // go off.
    aggiornaPulsanti();
    attesa();
}

// Points into storia_, so it holds only until the next answer or change of installation replaces
// that list. Whoever opens a dialog, during which answers can arrive, copies what is needed first.
// Null when no row is current.
const archivio::Registrazione* FinestraImpianti::registrazioneCorrente() const {
    const int riga = registrazioni_->indexOfTopLevelItem(registrazioni_->currentItem());
    return riga < 0 || riga >= storia_.size() ? nullptr : &storia_[riga];
}

// The same rule as for registrazioneCorrente(): the pointer goes into impianti_ and must not be
// used across a question to the user.
const archivio::Impianto* FinestraImpianti::impiantoCorrente() const {
    const int riga = elenco_->indexOfTopLevelItem(elenco_->currentItem());
    return riga < 0 || riga >= impianti_.size() ? nullptr : &impianti_[riga];
}

// A button is enabled only when it can act: on one record chosen (one with the unit's image to
// write back), on two to compare, on an installation of an archive that can be written.
void FinestraImpianti::aggiornaPulsanti() {
    const archivio::Registrazione* r = registrazioneCorrente();
    // The buttons for one record act on the current row, so they need one and no more than one row
    // selected. `una` also guards the uses of r below, which are reached only when r is not null.
    const bool una = r != nullptr && registrazioni_->selectedItems().size() <= 1;
    apri_->setEnabled(una);
    esporta_->setEnabled(una);
    ripristina_->setEnabled(una && r->conImmagine);
    rapporto_->setEnabled(una);
    confronta_->setEnabled(!daConfrontare().isEmpty());
    const bool scrivibile = archivio_.stato() == archivio::Stato::Scrittura;
    elimina_->setEnabled(impiantoCorrente() != nullptr && scrivibile);
    scheda_->setEnabled(impiantoCorrente() != nullptr);
    // Joining and moving need another installation listed to go to.
    const bool altri = scrivibile && impianti_.size() > 1 && impiantoCorrente() != nullptr;
    unisci_->setEnabled(altri);
    // Relies on the order of Tipo: only the kinds declared before Scheda can be moved, so a new
    // kind must be placed with that in mind.
    sposta_->setEnabled(altri && una && r->tipo < archivio::Tipo::Scheda);
}

// The rows of the two records to compare, the older first (the history lists the newest
// first): the two selected, or the one selected and the one before it; none otherwise.
QList<int> FinestraImpianti::daConfrontare() const {
    QList<int> righe;
    for (QTreeWidgetItem* voce : registrazioni_->selectedItems())
        righe << registrazioni_->indexOfTopLevelItem(voce);
    // Higher rows are older, so the descending order puts the older record first. Rows 1 and 4
    // selected give {4, 1}; row 3 alone gives {4, 3}; the last row alone has nothing before it and
    // gives an empty list.
    std::sort(righe.begin(), righe.end(), std::greater<>());
    if (righe.size() == 1 && righe[0] + 1 < storia_.size())
        righe.prepend(righe[0] + 1);
    // Three or more rows end here too. As the list is sorted, checking the smallest for a missing
    // item (-1) and the largest against the size covers both.
    if (righe.size() != 2 || righe[1] < 0 || righe[0] >= storia_.size())
        return {};
    return righe;
}

void FinestraImpianti::confronta() {
    const QList<int> righe = daConfrontare();
    if (righe.isEmpty())
        return;
    const std::optional<ConfrontoRegistrazioni> c =
        confrontaRegistrazioni(archivio_, storia_[righe[0]].id, storia_[righe[1]].id);
    if (!c)
        return;
    // Shown without waiting, so it must outlive this method: it is created on the heap and deletes
    // itself when closed. Built from the differences alone, it has no set to write values into.
    auto* finestra = new FinestraConfronto(c->differenze, c->lato, this);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->show();
}

void FinestraImpianti::apri() {
    const archivio::Registrazione* r = registrazioneCorrente();
    if (r == nullptr)
        return;
    // The whole record is read from the archive by id before the window closes, so when it cannot
    // be had the window stays open. What is emitted is this local copy, which does not depend on
    // the lists.
    const std::optional<archivio::Registrazione> intera = registrazioneIntera(archivio_, r->id);
    if (!intera)
        return;
    accept();
    emit scelta(intera->record);
}

// Only a record that kept the unit's exact memory can be written back; the window closes first,
// since the run disables the main window.
void FinestraImpianti::ripristina() {
    const archivio::Registrazione* r = registrazioneCorrente();
    const std::optional<archivio::Registrazione> intera =
        r != nullptr ? registrazioneIntera(archivio_, r->id) : std::nullopt;
    // Both tests come before accept(): a record that cannot be written back leaves the user in the
    // window with the history still there.
    if (!intera || !ripristinabile(*intera, domande_))
        return;
    accept();
    emit ripristino(*intera);
}

void FinestraImpianti::esporta() {
    const archivio::Registrazione* r = registrazioneCorrente();
    if (r == nullptr)
        return;
    // The window stays open after an export, and the signal goes out only when a path came back.
    if (const std::optional<QString> percorso = esportaRegistrazione(archivio_, r->id, domande_))
        emit esportata(*percorso);
}

// Shared by the three report actions, which do nothing when it returns no value. The record is
// read again by id on each request.
std::optional<rapporto::Scheda> FinestraImpianti::schedaCorrente() const {
    const archivio::Registrazione* r = registrazioneCorrente();
    return r != nullptr ? app::schedaDellaRegistrazione(archivio_, r->id) : std::nullopt;
}

void FinestraImpianti::stampaRapporto() {
    if (const std::optional<rapporto::Scheda> s = schedaCorrente())
        app::stampaConDialogo(*s, this);
}

void FinestraImpianti::anteprimaRapporto() {
    if (const std::optional<rapporto::Scheda> s = schedaCorrente())
        app::anteprimaScheda(*s, this);
}

void FinestraImpianti::esportaRapporto() {
    const std::optional<rapporto::Scheda> s = schedaCorrente();
    if (!s)
        return;
    // The window's own question object asks for the name, and no path means the user declined.
    const std::optional<QString> percorso = domande_.fileDaSalvare(
        {QStringLiteral("Rapporto PDF (*.pdf);;Rapporto HTML (*.html *.htm)"),
         app::cartellaIniziale(), QStringLiteral("Esporta rapporto")});
    if (!percorso)
        return;
    // The format follows from the name the user gave. An unknown one is never passed to the
    // writer; the placeholder result only keeps the code out of the Ok branch, and the message
    // then names the two endings instead of a file error.
    const bool formatoNoto = rapporto::formatoDi(*percorso) != rapporto::Formato::Sconosciuto;
    const files::Esito e =
        formatoNoto ? rapporto::scriviRapporto(*s, QDateTime::currentDateTime(), *percorso)
                    : files::Esito::ImpossibileAprire;
    if (e == files::Esito::Ok) {
        // Only a report really written makes its folder the one to remember.
        app::ricordaCartella(*percorso);
        return;
    }
    domande_.chiedi({formatoNoto ? app::testoErroreFile(e, QDir::toNativeSeparators(*percorso))
                                 : QStringLiteral("Il rapporto si scrive in un file .pdf o .html."),
                     windowTitle(), editor::Icona::Esclamazione, editor::Pulsanti::Ok});
}

// The card of the installation chosen; an edit is saved as a record of its own, then the lists
// read again, keeping the installation chosen.
void FinestraImpianti::mostraScheda() {
    const archivio::Impianto* i = impiantoCorrente();
    if (i == nullptr)
        return;
    const archivio::Impianto impianto = *i; // an answer may replace the list meanwhile
    SchedaImpianto scheda(impianto, archivio_.stato() == archivio::Stato::Scrittura, this);
    if (scheda.exec() != QDialog::Accepted)
        return;
    // The id comes from the copy, so the edit reaches the installation the card was opened for,
    // even if the list has changed while it was open.
    if (!archivio_.aggiornaScheda(impianto.id, scheda.cliente(), scheda.etichetta())) {
        domande_.chiedi({QStringLiteral("Scheda non salvata: %1.").arg(archivio_.errore()),
                         windowTitle(), editor::Icona::Esclamazione, editor::Pulsanti::Ok});
        return;
    }
    aggiorna();
    impiantoDaTenere_ = impianto.id;
    registrazioneDaTenere_ = QUuid(); // the card's record, the newest
}

// One of the installations listed but `escluso`, as the list shows them; nothing when the user
// declines.
std::optional<QUuid> FinestraImpianti::altroImpianto(const QString& testo, const QString& accetta,
                                                     const QUuid& escluso) {
    // Offers only what the list shows now, so an installation left out by the current search
    // cannot be picked. The headings and cells follow the same column order as elenco_.
    editor::Scelta s;
    s.testo = testo;
    s.titolo = windowTitle();
    for (int c = 0; c < elenco_->columnCount(); ++c)
        s.colonne << elenco_->headerItem()->text(c);
    QList<QUuid> ids;
    for (const archivio::Impianto& i : std::as_const(impianti_)) {
        if (i.id == escluso)
            continue;
        s.voci << QStringList{i.codice,           i.cliente.nome, i.cliente.indirizzo,
                              i.cliente.localita, i.etichetta,    oraLocale(i.attivita)};
        // Row numbers of the answer count without `escluso`, hence a list of ids of its own: with
        // A, B, C listed and B left out, answer 1 is C, while impianti_[1] would be B. Being
        // local, it also holds if an answer replaces impianti_ during the question.
        ids << i.id;
    }
    s.accetta = accetta;
    s.rifiuta = QStringLiteral("Annulla");
    // With no other installation listed the question is not asked at all, and the result is the
    // same as when the user declines.
    const std::optional<int> v = ids.isEmpty() ? std::nullopt : domande_.scegli(s);
    if (!v || *v < 0 || *v >= ids.size())
        return std::nullopt;
    return ids[*v];
}

void FinestraImpianti::unisci() {
    const archivio::Impianto* i = impiantoCorrente();
    if (i == nullptr)
        return;
    const archivio::Impianto da = *i; // an answer may replace the list meanwhile
    const std::optional<QUuid> in = altroImpianto(
        QStringLiteral("In quale impianto passano le registrazioni dell'impianto %1 (periferica "
                       "%2)?")
            .arg(da.cliente.nome, da.codice),
        QStringLiteral("&Unisci"), da.id);
    if (!in)
        return;
    editor::Messaggio m{QStringLiteral("Le registrazioni dell'impianto %1 (periferica %2) "
                                       "passano all'impianto scelto; l'impianto %1 non sarà più "
                                       "elencato. L'unione non si può annullare. Continuare?")
                            .arg(da.cliente.nome, da.codice),
                        QStringLiteral("Unisci impianti"), editor::Icona::Domanda,
                        editor::Pulsanti::SiNo};
    // The merge cannot be undone, so the answer offered by default is the one that changes
    // nothing.
    m.predefinita = editor::Risposta::No;
    if (domande_.chiedi(m) != editor::Risposta::Si)
        return;
    if (!archivio_.unisciImpianti(da.id, *in))
        domande_.chiedi({QStringLiteral("Impianti non uniti: %1.").arg(archivio_.errore()),
                         windowTitle(), editor::Icona::Esclamazione, editor::Pulsanti::Ok});
    // Read again whether the merge succeeded or not. The id set afterwards replaces the one
    // aggiorna() noted, so the choice moves to the installation that received the records.
    aggiorna();
    impiantoDaTenere_ = *in;
    registrazioneDaTenere_ = QUuid();
}

void FinestraImpianti::sposta() {
    const archivio::Registrazione* r = registrazioneCorrente();
    const archivio::Impianto* i = impiantoCorrente();
    if (r == nullptr || i == nullptr)
        return;
    // Both ids are copied before the question, since r and i point into lists that an answer may
    // replace while it waits.
    const QUuid registrazione = r->id;
    const QUuid da = i->id;
    const std::optional<QUuid> in =
        altroImpianto(QStringLiteral("In quale impianto spostare la registrazione del %1 (%2)?")
                          .arg(oraLocale(r->quando), archivio::testoTipo(r->tipo).toLower()),
                      QStringLiteral("&Sposta"), da);
    if (!in)
        return;
    if (!archivio_.spostaRegistrazione(registrazione, *in))
        domande_.chiedi({QStringLiteral("Registrazione non spostata: %1.").arg(archivio_.errore()),
                         windowTitle(), editor::Icona::Esclamazione, editor::Pulsanti::Ok});
    // The choice stays on the installation the record came from, so that several can be moved one
    // after another; the record itself is no longer looked for, and its history starts on the
    // first row.
    aggiorna();
    impiantoDaTenere_ = da;
    registrazioneDaTenere_ = QUuid();
}

void FinestraImpianti::elimina() {
    const int riga = elenco_->indexOfTopLevelItem(elenco_->currentItem());
    if (riga < 0 || riga >= impianti_.size())
        return;
    // A copy: an answer of the search may replace the list while the question waits. The count
    // is read here, so it holds even before the history has been shown.
    const archivio::Impianto i = impianti_[riga];
    const qsizetype registrazioni = archivio_.storia(i.id).size();
    // No is the default button, so a hasty Enter deletes nothing. The last part of the text
    // depends on whether a shared server is configured, because the deletion then reaches the
    // others at the next synchronisation.
    if (QMessageBox::question(
            this, QStringLiteral("Elimina impianto"),
            QStringLiteral("Eliminare l'impianto %1 (periferica %2) con tutte le sue %3 "
                           "registrazioni?%4")
                .arg(i.cliente.nome, i.codice)
                .arg(registrazioni)
                // The team's server keeps what it removes for its administrator to bring back.
                .arg(archivio::caricaImpostazioniServer().configurato()
                         ? QStringLiteral(" Sarà eliminato anche dall'archivio condiviso, per "
                                          "tutti, alla prossima sincronizzazione; solo "
                                          "l'amministratore del server potrà ripristinarlo.")
                         : QStringLiteral(" L'operazione non si può annullare.")),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!archivio_.eliminaImpianto(i.id))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Impianto non eliminato: %1.").arg(archivio_.errore()));
    // cerca() rather than aggiorna(): after a deletion there is no row to return to, and the first
    // one found is chosen.
    cerca();
}

} // namespace app
