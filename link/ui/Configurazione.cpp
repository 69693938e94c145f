#include "Configurazione.h"

#include "Dispositivo.h"
#include "Domande.h"
#include "ErroriPorta.h"
#include "FinestraFissa.h"
#include "ImpostazioniPorta.h"
#include "Porta.h"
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
#include <QSerialPortInfo>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace link {

Configurazione::Configurazione(Porta& porta, editor::Domande& domande, int portaCorrente,
                               QWidget* parent)
    : QDialog(parent, finestre::flagsFinestraFissa()), porta_(porta), domande_(domande) {
    setObjectName(QStringLiteral("Configurazione"));
    setWindowTitle(QStringLiteral("Configurazione Parametri"));

    auto* SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(paginaComunicazione(), QStringLiteral("Comunicazione"));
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
    colonna->setSizeConstraint(QLayout::SetFixedSize);

    elencaDispositivi();
    const int numero = std::clamp(portaCorrente, kPrimaPorta, kUltimaPorta);
    Option1_[numero - 1]->setChecked(true);
    mostraDispositivo(numero);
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
            if (scelta)
                mostraDispositivo(i + 1);
        });
        Option1_.append(opzione);
    }
    griglia->addWidget(rigaDispositivo(), 3, 0, 1, 2);
    auto* colonna = new QVBoxLayout(pagina);
    colonna->addWidget(Frame1);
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
    cmbDispositivo_->setInsertPolicy(QComboBox::NoInsert);
    cmbDispositivo_->setMinimumContentsLength(18);
    etichetta->setBuddy(cmbDispositivo_);
    lblDescrizione_ = new QLabel(riga);
    lblDescrizione_->setObjectName(QStringLiteral("lblDescrizione"));
    connect(cmbDispositivo_, &QComboBox::currentTextChanged, this,
            &Configurazione::aggiornaDescrizione);
    auto* griglia = new QGridLayout(riga);
    griglia->setContentsMargins(0, 6, 0, 0);
    griglia->addWidget(etichetta, 0, 0);
    griglia->addWidget(cmbDispositivo_, 0, 1);
    griglia->addWidget(lblDescrizione_, 1, 1);
    return riga;
}

void Configurazione::elencaDispositivi() {
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        cmbDispositivo_->addItem(nomeDispositivo(info), info.description());
}

void Configurazione::mostraDispositivo(int numero) {
    cmbDispositivo_->setEditText(dispositivoPorta(numero));
    aggiornaDescrizione();
}

void Configurazione::aggiornaDescrizione() {
    const int i = cmbDispositivo_->findText(dispositivoScelto());
    lblDescrizione_->setText(i < 0 ? QString() : cmbDispositivo_->itemData(i).toString());
}

int Configurazione::portaSelezionata() const {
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

void Configurazione::ok() {
    std::optional<finestre::Clessidra> occupato(std::in_place); // while the port is tried
    const int numero = portaSelezionata();
    const QString dispositivo = dispositivoScelto();
    const QString precedente = porta_.dispositivo();
    porta_.setDispositivo(dispositivo);
    const EsitoApertura esito = porta_.apri();
    DiagnosiApertura diagnosi = porta_.diagnosi();
    diagnosi.esito = esito;
    porta_.chiudi();
    if (esito != EsitoApertura::Aperta) {
        porta_.setDispositivo(precedente);
        occupato.reset();
        if (const auto messaggio = messaggioApertura(diagnosi))
            domande_.chiedi(*messaggio);
        return;
    }
    salvaPortaCom(numero);
    legaDispositivo(numero, dispositivo);
    emit portaScelta(numero);
    accept();
}

} // namespace link
