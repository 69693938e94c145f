/*
 * Builds the port dialog: a button for each port number, an editable box with the system's
 * devices, a search for the unit on them, and a page with the technician's name. Choosing a number
 * puts its device into the box, and the box's text is what the search result replaces and what Ok
 * passes to the trial function received by the constructor. The name is stored, portaScelta
 * emitted and the dialog closed only after that trial succeeds. A timer keeps porte_ and the list
 * up to date without changing the text in the box.
 */
#include "Configurazione.h"

#include "Detentori.h"
#include "Dispositivo.h"

#include "FinestraFissa.h"
#include "ImpostazioniPorta.h"
#include "ListaAccessibile.h"
#include "NomeTecnico.h"
#include "Puntatore.h"
#include "Rotella.h"

#include <QComboBox>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace comunicazione {

Configurazione::Configurazione(int portaCorrente, Prova prova, CercaPeriferica::CreaPorta creaPorta,
                               QWidget* parent, ElencaPorte elenca)
    : QDialog(parent, finestre::flagsFinestraFissa()), prova_(std::move(prova)),
      elenca_(std::move(elenca)), ricerca_(std::move(creaPorta), timerRicerca_) {
    setObjectName(QStringLiteral("Configurazione"));
    setWindowTitle(QStringLiteral("Configurazione Parametri"));

    auto* SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("Configurazione Parametri"));
    SSTab1->addTab(paginaComunicazione(), QStringLiteral("Comunicazione"));
    SSTab1->addTab(paginaTecnico(), QStringLiteral("Tecnico"));
    SSTab1->setCurrentIndex(0);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command1(1)"));
    ok->setDefault(true);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Command1(0)"));
    connect(ok, &QPushButton::clicked, this, &Configurazione::ok);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject); // Esc does the same

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(SSTab1);
    colonna->addLayout(pulsanti);
    // The dialog takes the size its contents ask for, so it grows when lblRicerca_ receives a
    // longer result, and the user cannot resize it.
    colonna->setSizeConstraint(QLayout::SetFixedSize);

    // Needs the box that paginaComunicazione has built. The list comes first, so that the
    // description of the device shown next can be found in it.
    aggiornaElenco();
    // An out-of-range number becomes the nearest valid one. Option1_ has kUltimaPorta buttons, so
    // the index numero - 1 stays inside it as long as kPrimaPorta is at least 1.
    const int numero = std::clamp(portaCorrente, kPrimaPorta, kUltimaPorta);
    Option1_[numero - 1]->setChecked(true);
    mostraDispositivo(numero);
    // Adapters plugged in or out while the dialog is open appear and go.
    connect(&timerElenco_, &QTimer::timeout, this, &Configurazione::aggiornaElenco);
    timerElenco_.start(kIntervalloElenco);
    connect(&ricerca_, &CercaPeriferica::finita, this, &Configurazione::ricercaFinita);
    finestre::frecciaMentreVisibile(this);
}

QWidget* Configurazione::paginaComunicazione() {
    auto* pagina = new QWidget;
    auto* Frame1 = new QGroupBox(QStringLiteral(" Porta di comunicazione: "), pagina);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* griglia = new QGridLayout(Frame1);
    for (int i = 0; i < kUltimaPorta; ++i) {
        auto* opzione = new QRadioButton(QStringLiteral("COM%1").arg(i + 1), Frame1);
        opzione->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        griglia->addWidget(opzione, i / 2, i % 2);
        connect(opzione, &QRadioButton::toggled, this, [this, i](bool scelta) {
            // A change of choice fires toggled twice, for the button left and for the one taken;
            // the second alone counts. It replaces whatever was typed in the box.
            if (scelta)
                mostraDispositivo(i + 1);
        });
        // The position in this list is the port number less one: COM3 is Option1_[2]. The
        // constructor and portaSelezionata rely on it.
        Option1_.append(opzione);
    }
    // Row 3 is free while there are at most six buttons: the sixth, i = 5, sits in row 2, column
    // 1.
    griglia->addWidget(rigaDispositivo(), 3, 0, 1, 2);
    auto* colonna = new QVBoxLayout(pagina);
    colonna->addWidget(Frame1);
    return pagina;
}

// Who signs the records and the programming sheets this computer makes.
QWidget* Configurazione::paginaTecnico() {
    auto* pagina = new QWidget;
    auto* etichetta = new QLabel(QStringLiteral("&Nome del tecnico:"), pagina);
    txtTecnico_ = new QLineEdit(impostazioni::nomeTecnico(), pagina);
    txtTecnico_->setObjectName(QStringLiteral("txtTecnico"));
    // A longer stored name is cut to 80 characters here, and Ok would then store the shortened
    // one.
    txtTecnico_->setMaxLength(80);
    etichetta->setBuddy(txtTecnico_);
    auto* nota = new QLabel(QStringLiteral("Firma le registrazioni dell'archivio degli impianti "
                                           "e le schede di programmazione."),
                            pagina);
    nota->setWordWrap(true);
    auto* colonna = new QVBoxLayout(pagina);
    colonna->addWidget(etichetta);
    colonna->addWidget(txtTecnico_);
    colonna->addWidget(nota);
    colonna->addStretch();
    return pagina;
}

QWidget* Configurazione::rigaDispositivo() {
    // Installers use USB adapters whose names no port number foresees: each number can stand
    // for any device the system lists, or for a path typed here.
    auto* riga = new QWidget;
    auto* etichetta = new QLabel(QStringLiteral("Dispositivo:"), riga);
    cmbDispositivo_ = new QComboBox(riga);
    finestre::rotellaSoloConFuoco(cmbDispositivo_);
    cmbDispositivo_->setObjectName(QStringLiteral("cmbDispositivo"));
    cmbDispositivo_->setEditable(true);
    // A path typed and confirmed with Enter stays out of the list, which holds just what elenca_
    // returned.
    cmbDispositivo_->setInsertPolicy(QComboBox::NoInsert);
    cmbDispositivo_->setMinimumContentsLength(18);
    etichetta->setBuddy(cmbDispositivo_);
    // Named by its label, not by the device it shows.
    finestre::nominaLista(*cmbDispositivo_, QStringLiteral("Dispositivo"));
    cmbDispositivo_->lineEdit()->setAccessibleName(QStringLiteral("Dispositivo"));
    lblDescrizione_ = new QLabel(riga);
    lblDescrizione_->setObjectName(QStringLiteral("lblDescrizione"));
    connect(cmbDispositivo_, &QComboBox::currentTextChanged, this,
            &Configurazione::aggiornaDescrizione);
    cmdCerca_ = new QPushButton(QStringLiteral("&Cerca periferica"), riga);
    cmdCerca_->setObjectName(QStringLiteral("cmdCerca"));
    // Ok remains the default button even when the focus comes here.
    cmdCerca_->setAutoDefault(false);
    connect(cmdCerca_, &QPushButton::clicked, this, &Configurazione::cerca);
    lblRicerca_ = new QLabel(riga);
    lblRicerca_->setObjectName(QStringLiteral("lblRicerca"));
    lblRicerca_->setWordWrap(true);
    auto* griglia = new QGridLayout(riga);
    griglia->setContentsMargins(0, 6, 0, 0);
    griglia->addWidget(etichetta, 0, 0);
    griglia->addWidget(cmbDispositivo_, 0, 1);
    griglia->addWidget(lblDescrizione_, 1, 1);
    griglia->addWidget(cmdCerca_, 2, 1, Qt::AlignLeft);
    griglia->addWidget(lblRicerca_, 3, 1);
    return riga;
}

void Configurazione::aggiornaElenco() {
    const QList<PortaDiSistema> porte = elenca_();
    const auto stessi = [](const PortaDiSistema& a, const PortaDiSistema& b) {
        return a.dispositivo == b.dispositivo && a.descrizione == b.descrizione;
    };
    // Rebuilding an unchanged list at every tick would move the cursor of someone typing in the
    // box.
    if (std::equal(porte.begin(), porte.end(), porte_.begin(), porte_.end(), stessi))
        return;
    porte_ = porte;
    const QString scritto = cmbDispositivo_->currentText(); // the list must not change it
    // Clearing and refilling change the box's text for a moment. With its signals blocked nobody
    // sees that, but aggiornaDescrizione must then be called by hand below.
    const QSignalBlocker zitto(cmbDispositivo_);
    cmbDispositivo_->clear();
    for (const PortaDiSistema& p : porte_)
        cmbDispositivo_->addItem(p.dispositivo, p.descrizione);
    cmbDispositivo_->setEditText(scritto);
    aggiornaDescrizione();
}

void Configurazione::mostraDispositivo(int numero) {
    // The substitute shows under its own number alone: after sostituisci(3, d), COM3 shows d and
    // COM2 still shows its stored device.
    cmbDispositivo_->setEditText(numero == numeroSostituito_ ? sostituto_
                                                             : dispositivoPorta(numero));
    // Setting the text already shown emits no signal, so the description is refreshed explicitly.
    aggiornaDescrizione();
}

void Configurazione::sostituisci(int numero, const QString& dispositivo) {
    numeroSostituito_ = numero;
    sostituto_ = dispositivo;
    mostraDispositivo(portaSelezionata());
}

void Configurazione::aggiornaDescrizione() {
    // A path that is not in the list gives -1; descrizione and itemText(-1) are then both empty
    // and the label is cleared.
    const int i = cmbDispositivo_->findText(dispositivoScelto());
    const QString descrizione = i < 0 ? QString() : cmbDispositivo_->itemData(i).toString();
    // A port the system knows by its name alone (COM1 with no maker, as under wine) has nothing
    // to add to the list's line.
    lblDescrizione_->setText(descrizione == cmbDispositivo_->itemText(i) ? QString() : descrizione);
}

int Configurazione::portaSelezionata() const {
    // Stands when no button is checked.
    int numero = kPrimaPorta;
    for (int i = 0; i < Option1_.size(); ++i) {
        if (Option1_[i]->isChecked())
            numero = i + 1;
    }
    return numero;
}

QString Configurazione::dispositivoScelto() const {
    return cmbDispositivo_->currentText().trimmed();
}

void Configurazione::cerca() {
    QStringList dispositivi;
    // The search covers the listed ports; a path typed by hand is not added to them.
    for (const PortaDiSistema& p : porte_)
        dispositivi << p.dispositivo;
    // Button and text are set before avvia, so that a search ending within that call would still
    // have its result shown and the button enabled again by ricercaFinita.
    cmdCerca_->setEnabled(false);
    lblRicerca_->setText(QStringLiteral("Ricerca della periferica in corso..."));
    ricerca_.avvia(dispositivi);
}

void Configurazione::ricercaFinita(const QString& dispositivo) {
    cmdCerca_->setEnabled(true);
    // An empty name means that no port answered. The text then adds the ports that sent
    // unrecognised data and, for each listed port, the programs found holding it.
    if (dispositivo.isEmpty()) {
        QString testo = QStringLiteral("Nessuna periferica ha risposto sulle porte del sistema.");
        if (!ricerca_.nonRiconosciute().isEmpty())
            testo += QStringLiteral(" Dati non riconosciuti su %1.")
                         .arg(ricerca_.nonRiconosciute().join(QStringLiteral(", ")));
        // A program that holds a port and takes every byte leaves only silence there.
        for (const PortaDiSistema& p : porte_) {
            const QString percorso = percorsoCompleto(p.dispositivo);
            if (const QString chi = testoDetentori(percorso, detentoriDi(percorso).processi);
                !chi.isEmpty())
                testo += QLatin1Char('\n') + chi;
        }
        lblRicerca_->setText(testo);
        return;
    }
    // The found device goes under the number now selected; nothing is stored until Ok.
    cmbDispositivo_->setEditText(dispositivo);
    lblRicerca_->setText(QStringLiteral("La periferica ha risposto su %1.").arg(dispositivo));
}

// During a search Ok does nothing, while Annulla still closes the dialog.
void Configurazione::ok() {
    if (ricerca_.inCorso())
        return; // the ports being listened on are not free for the trial
    const int numero = portaSelezionata();
    // After a failed trial, or with no trial function, the dialog stays open with its entries and
    // the technician's name is not stored. No message is shown here: telling the user why is left
    // to the trial function.
    if (!prova_ || !prova_(numero, dispositivoScelto()))
        return;
    impostazioni::setNomeTecnico(txtTecnico_->text());
    emit portaScelta(numero);
    accept();
}

} // namespace comunicazione
