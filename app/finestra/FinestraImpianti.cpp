#include "FinestraImpianti.h"

#include "Caratteri.h"
#include "Confronto.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "FinestraConfronto.h"
#include "Lettura.h"
#include "RicercaInSottofondo.h"
#include "ServerCondiviso.h"
#include "TestiFile.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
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

QString oraLocale(const QDateTime& t) {
    return t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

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
template <typename T> int rigaDi(const QList<T>& voci, const QUuid& id) {
    for (int riga = 0; riga < voci.size(); ++riga)
        if (voci[riga].id == id)
            return riga;
    return 0;
}

} // namespace

FinestraImpianti::FinestraImpianti(archivio::Archivio& archivio, QWidget* genitore)
    : DialogoModale(genitore), archivio_(archivio),
      ricerca_(new archivio::RicercaInSottofondo(archivio.percorso(), this)), cerca_(new QLineEdit),
      elenco_(elencoCon("lstImpianti",
                        {QStringLiteral("Periferica"), QStringLiteral("Cliente"),
                         QStringLiteral("Località"), QStringLiteral("Ultima attività")})),
      registrazioni_(
          elencoCon("lstStoria", {QStringLiteral("Data e ora"), QStringLiteral("Chi"),
                                  QStringLiteral("Operazione"), QStringLiteral("Esito")})),
      apri_(new QPushButton(QStringLiteral("&Apri"))),
      esporta_(new QPushButton(QStringLiteral("&Esporta..."))),
      elimina_(new QPushButton(QStringLiteral("E&limina impianto"))),
      ripristina_(new QPushButton(QStringLiteral("&Ripristina nella periferica"))),
      confronta_(new QPushButton(QStringLiteral("Con&fronta"))), occupato_(new QProgressBar),
      ritardoOccupato_(new QTimer(this)), controllo_(new QTimer(this)), avviso_(new QLabel) {
    setObjectName(QStringLiteral("frmImpianti"));
    setWindowTitle(QStringLiteral("Impianti"));
    setFont(fontNormale());

    auto* etichetta = new QLabel(QStringLiteral("&Cerca:"));
    etichetta->setBuddy(cerca_);
    cerca_->setObjectName(QStringLiteral("txtCerca"));
    cerca_->setPlaceholderText(
        QStringLiteral("cliente, indirizzo, località, telefono o codice della periferica"));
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

    auto* divisore = new QSplitter(Qt::Vertical);
    divisore->addWidget(elenco_);
    divisore->addWidget(registrazioni_);

    apri_->setObjectName(QStringLiteral("cmdApri"));
    apri_->setDefault(true);
    esporta_->setObjectName(QStringLiteral("cmdEsporta"));
    elimina_->setObjectName(QStringLiteral("cmdElimina"));
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(elimina_);
    pulsanti->addStretch();
    ripristina_->setObjectName(QStringLiteral("cmdRipristina"));
    pulsanti->addWidget(ripristina_);
    confronta_->setObjectName(QStringLiteral("cmdConfronta"));
    pulsanti->addWidget(confronta_);
    pulsanti->addWidget(esporta_);
    pulsanti->addWidget(apri_);
    pulsanti->addWidget(chiudi);

    auto* v = new QVBoxLayout(this);
    v->addLayout(riga);
    v->addWidget(divisore, 1);
    v->addWidget(avviso_);
    v->addLayout(pulsanti);
    resize(760, 520);

    connect(cerca_, &QLineEdit::textChanged, this, &FinestraImpianti::cerca);
    connect(ricerca_, &archivio::RicercaInSottofondo::trovati, this,
            [this](const QString&, const QList<archivio::Impianto>& impianti,
                   const QString& errore) { mostraTrovati(impianti, errore); });
    connect(
        ricerca_, &archivio::RicercaInSottofondo::storiaLetta, this,
        [this](const QUuid&, const QList<archivio::Registrazione>& storia, const QString& errore) {
            mostraLetta(storia, errore, std::exchange(registrazioneDaTenere_, QUuid()));
        });
    ritardoOccupato_->setSingleShot(true);
    ritardoOccupato_->setInterval(kRitardoOccupatoMs);
    connect(ritardoOccupato_, &QTimer::timeout, this,
            [this] { occupato_->setVisible(ricerca_->inAttesa()); });
    controllo_->setInterval(250);
    connect(controllo_, &QTimer::timeout, this, &FinestraImpianti::seguiControllo);
    connect(elenco_, &QTreeWidget::currentItemChanged, this, &FinestraImpianti::mostraStoria);
    registrazioni_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(registrazioni_, &QTreeWidget::itemSelectionChanged, this,
            &FinestraImpianti::aggiornaPulsanti);
    connect(registrazioni_, &QTreeWidget::itemActivated, this, &FinestraImpianti::apri);
    connect(apri_, &QPushButton::clicked, this, &FinestraImpianti::apri);
    connect(esporta_, &QPushButton::clicked, this, &FinestraImpianti::esporta);
    connect(elimina_, &QPushButton::clicked, this, &FinestraImpianti::elimina);
    connect(ripristina_, &QPushButton::clicked, this, &FinestraImpianti::ripristina);
    connect(confronta_, &QPushButton::clicked, this, &FinestraImpianti::confronta);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    seguiControllo();
    cerca();
}

// While the archive's check runs in the background, the window reads; once it has ended, a
// damaged archive is told here and stays read-only.
void FinestraImpianti::seguiControllo() {
    const bool inCorso = archivio_.inControllo();
    if (!inCorso)
        controllo_->stop();
    else if (!controllo_->isActive())
        controllo_->start();
    elimina_->setEnabled(archivio_.stato() == archivio::Stato::Scrittura);
    mostraAvviso();
}

// What the archive's check found, then why the last reading failed; nothing when all is well.
void FinestraImpianti::mostraAvviso() {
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
    impiantoDaTenere_ = QUuid();
    registrazioneDaTenere_ = QUuid();
    ricerca_->cerca(cerca_->text());
    attesa();
}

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
    if (!ricerca_->inAttesa()) {
        ritardoOccupato_->stop();
        occupato_->hide();
    } else if (!occupato_->isVisible() && !ritardoOccupato_->isActive()) {
        ritardoOccupato_->start();
    }
}

void FinestraImpianti::mostraTrovati(const QList<archivio::Impianto>& impianti,
                                     const QString& errore) {
    impianti_ = impianti;
    erroreLettura_ =
        errore.isEmpty() ? QString() : QStringLiteral("Ricerca non riuscita: %1.").arg(errore);
    mostraAvviso();
    elenco_->clear();
    for (const archivio::Impianto& i : std::as_const(impianti_))
        new QTreeWidgetItem(elenco_,
                            {i.codice, i.cliente.nome, i.cliente.localita, oraLocale(i.attivita)});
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
    if (riga >= 0 && riga < impianti_.size())
        ricerca_->storia(impianti_[riga].id);
    mostraLetta({}, QString());
}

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
        QStringList differenze;
        for (const archivio::Variazione& d : r.differenze)
            differenze << QStringLiteral("%1: %2 \u2192 %3").arg(d.nome, d.prima, d.dopo);
        for (int c = 0; c < 4; ++c)
            voce->setToolTip(c, differenze.join(QLatin1Char('\n')));
    }
    if (!storia_.isEmpty())
        registrazioni_->setCurrentItem(registrazioni_->topLevelItem(rigaDi(storia_, scelta)));
    aggiornaPulsanti();
    attesa();
}

const archivio::Registrazione* FinestraImpianti::registrazioneCorrente() const {
    const int riga = registrazioni_->indexOfTopLevelItem(registrazioni_->currentItem());
    return riga < 0 || riga >= storia_.size() ? nullptr : &storia_[riga];
}

void FinestraImpianti::aggiornaPulsanti() {
    const bool presente = registrazioneCorrente() != nullptr;
    apri_->setEnabled(presente);
    esporta_->setEnabled(presente);
    ripristina_->setEnabled(presente);
    confronta_->setEnabled(!daConfrontare().isEmpty());
}

// The rows of the two records to compare, the older first (the history lists the newest
// first): the two selected, or the one selected and the one before it; none otherwise.
QList<int> FinestraImpianti::daConfrontare() const {
    QList<int> righe;
    for (QTreeWidgetItem* voce : registrazioni_->selectedItems())
        righe << registrazioni_->indexOfTopLevelItem(voce);
    std::sort(righe.begin(), righe.end(), std::greater<>());
    if (righe.size() == 1 && righe[0] + 1 < storia_.size())
        righe.prepend(righe[0] + 1);
    if (righe.size() != 2 || righe[1] < 0 || righe[0] >= storia_.size())
        return {};
    return righe;
}

void FinestraImpianti::confronta() {
    const QList<int> righe = daConfrontare();
    if (righe.isEmpty())
        return;
    editor::DatiProgrammazione a;
    editor::DatiProgrammazione b;
    const std::optional<archivio::Registrazione> ra = archivio_.registrazione(storia_[righe[0]].id);
    const std::optional<archivio::Registrazione> rb = archivio_.registrazione(storia_[righe[1]].id);
    if (!ra || !rb || files::leggiRecord(a, ra->record) != files::Esito::Ok ||
        files::leggiRecord(b, rb->record) != files::Esito::Ok)
        return;
    auto* finestra = new FinestraConfronto(
        editor::confronta(a.valori(), b.valori()),
        latoRegistrazioni(oraLocale(ra->quando), oraLocale(rb->quando)), this);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->show();
}

void FinestraImpianti::apri() {
    const archivio::Registrazione* r = registrazioneCorrente();
    if (r == nullptr)
        return;
    const std::optional<archivio::Registrazione> intera = archivio_.registrazione(r->id);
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
        r != nullptr ? archivio_.registrazione(r->id) : std::nullopt;
    if (!intera)
        return;
    if (intera->immagine.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Questa registrazione non contiene l'immagine "
                                                "della memoria della periferica: si può aprire, "
                                                "non ripristinare byte per byte."));
        return;
    }
    accept();
    emit ripristino(*intera);
}

void FinestraImpianti::esporta() {
    const archivio::Registrazione* r = registrazioneCorrente();
    const std::optional<archivio::Registrazione> intera =
        r != nullptr ? archivio_.registrazione(r->id) : std::nullopt;
    editor::DatiProgrammazione dati;
    if (!intera || files::leggiRecord(dati, intera->record) != files::Esito::Ok)
        return;
    const QString percorso =
        QFileDialog::getSaveFileName(this, QStringLiteral("Esporta la programmazione"), QString(),
                                     QStringLiteral("File di programmazione (*.krl)"));
    if (percorso.isEmpty())
        return;
    const files::Esito e = files::Salva_Dati(dati, percorso);
    if (e != files::Esito::Ok)
        QMessageBox::warning(this, windowTitle(), app::testoErroreFile(e, percorso));
}

void FinestraImpianti::elimina() {
    const int riga = elenco_->indexOfTopLevelItem(elenco_->currentItem());
    if (riga < 0 || riga >= impianti_.size())
        return;
    // A copy: an answer of the search may replace the list while the question waits. The count
    // is read here, so it holds even before the history has been shown.
    const archivio::Impianto i = impianti_[riga];
    const qsizetype registrazioni = archivio_.storia(i.id).size();
    if (QMessageBox::question(
            this, QStringLiteral("Elimina impianto"),
            QStringLiteral("Eliminare l'impianto %1 (periferica %2) con tutte le sue %3 "
                           "registrazioni?%4 L'operazione non si può annullare.")
                .arg(i.cliente.nome, i.codice)
                .arg(registrazioni)
                .arg(archivio::caricaImpostazioniServer().configurato()
                         ? QStringLiteral(" Sarà eliminato anche dall'archivio condiviso, per "
                                          "tutti, alla prossima sincronizzazione.")
                         : QString()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!archivio_.eliminaImpianto(i.id))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Impianto non eliminato: %1.").arg(archivio_.errore()));
    cerca();
}

} // namespace app
