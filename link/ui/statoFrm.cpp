#include "statoFrm.h"

#include "BarraPercentuale.h"
#include "Colori.h"
#include "FinestraFissa.h"
#include "Puntatore.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace comunicazione {

namespace {

// An empty title is one the system fills with the program's name; a blank shows nothing.
const QString kTitoloVuoto = QStringLiteral(" ");

} // namespace

statoFrm::statoFrm(QWidget* parent)
    : QWidget(parent, finestre::flagsFinestraFissa(finestre::Chiusura::Negata)),
      passaggio_(new QLabel(this)), SSPanel1_(new BarraPercentuale(this)),
      Label1_(new QLabel(this)), Command1_(new QPushButton(QStringLiteral("Annulla"), this)) {
    setObjectName(QStringLiteral("statoFrm"));
    // The title bar shows nothing, yet a screen reader names the window and its bar.
    setAccessibleName(QStringLiteral("Trasferimento con la periferica"));
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1_->setAccessibleName(QStringLiteral("Avanzamento"));
    Label1_->setObjectName(QStringLiteral("Label1"));
    Command1_->setObjectName(QStringLiteral("Command1"));
    Label1_->setAlignment(Qt::AlignCenter);
    passaggio_->setObjectName(QStringLiteral("lblPassaggio"));
    passaggio_->setAlignment(Qt::AlignCenter);
    passaggio_->hide();

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(passaggio_);
    colonna->addWidget(SSPanel1_);
    colonna->addWidget(Label1_);
    colonna->addWidget(Command1_, 0, Qt::AlignHCenter);
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(360);
    connect(Command1_, &QPushButton::clicked, this, &statoFrm::annullaPremuto);
    finestre::frecciaMentreVisibile(this);
}

void statoFrm::mostra() {
    setWindowTitle(kTitoloVuoto);
    SSPanel1_->setPercentuale(0);
    SSPanel1_->setTestoVisibile(false);
    Label1_->clear();
    Command1_->setEnabled(true);
    chiusuraConsentita_ = false;
    adjustSize();
    finestre::centraSulloSchermo(*this);
    show();
    // The main window, our parent, is disabled while a transfer runs; that must not reach us.
    setEnabled(true);
    raise();
    activateWindow();
}

void statoFrm::setPassaggio(const QString& testo) {
    passaggio_->setText(testo);
    passaggio_->setVisible(!testo.isEmpty());
    adjustSize();
}

void statoFrm::chiudi() {
    chiusuraConsentita_ = true;
    close();
}

void statoFrm::closeEvent(QCloseEvent* evento) {
    if (!chiusuraConsentita_) {
        evento->ignore(); // no close box, and neither Alt+F4 nor the task bar ends a transfer
        return;
    }
    chiusuraConsentita_ = false;
    evento->accept();
    emit chiuso();
}

void statoFrm::setTesto(const QString& testo) {
    Label1_->setText(testo);
}

int statoFrm::percentuale() const {
    return SSPanel1_->percentuale();
}

void statoFrm::setFase(Fase fase) {
    SSPanel1_->setColoreRiempimento(fase == Fase::Programmazione ? kColoreProgrammazione
                                                                 : kColoreLettura);
    SSPanel1_->setTestoVisibile(true);
    aggiornaColoreTesto();
}

void statoFrm::setPercentuale(int percentuale) {
    SSPanel1_->setPercentuale(percentuale);
    aggiornaColoreTesto();
}

void statoFrm::aggiornaColoreTesto() {
    // Once the fill reaches under the text, the text takes the background's colour to stay
    // readable on it.
    SSPanel1_->setColoreTesto(SSPanel1_->percentuale() >= kSogliaTestoSulRiempimento
                                  ? SSPanel1_->coloreSfondo()
                                  : SSPanel1_->coloreRiempimento());
}

void statoFrm::abilitaAnnulla(bool abilita) {
    Command1_->setEnabled(abilita);
}

void statoFrm::ridisegna() {
    // repaint() draws at once and lets no other event in, unlike processing the event queue.
    SSPanel1_->repaint();
    Label1_->repaint();
}

} // namespace comunicazione
