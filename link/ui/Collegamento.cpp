#include "Collegamento.h"

#include "Configurazione.h"
#include "Dispositivo.h"
#include "ImpostazioniPorta.h"
#include "PortaSeriale.h"
#include "PorteDiSistema.h"
#include "Puntatore.h"
#include "statoFrm.h"

#include <QEvent>
#include <QWidget>

#include <optional>

namespace comunicazione {

Collegamento::Collegamento(QWidget* finestraPrincipale, editor::Domande& domande,
                           MotoreTrasferimento::CostruisciImmagine costruisciImmagine,
                           MotoreTrasferimento::RipristinaImmagine aggiornaCampi, int divisoreTempi)
    : QObject(finestraPrincipale), finestraPrincipale_(finestraPrincipale), domande_(domande),
      domandeConCausa_(domande, [this] { return linea().motivoMancataApertura(); }),
      statoFrm_(new statoFrm(finestraPrincipale)) {
    Apparato::Parti parti;
    parti.divisoreTempi = divisoreTempi;
    apparato_ =
        std::make_unique<Apparato>(*statoFrm_, domandeConCausa_, std::move(costruisciImmagine),
                                   std::move(aggiornaCampi), std::move(parti));
    connect(statoFrm_, &statoFrm::annullaPremuto, &motore(), &MotoreTrasferimento::Annulla);
    connect(statoFrm_, &statoFrm::chiuso, this, &Collegamento::riabilitaFinestraPrincipale);
}

Collegamento::~Collegamento() {
    // The engine refers to the window: it goes first.
    apparato_.reset();
    if (!finestraPrincipale_)
        delete statoFrm_; // otherwise the main window owns it
}

void Collegamento::caricaPortaCom() {
    portaCom_ = comunicazione::caricaPortaCom();
    emit testoStatoCambiato(testoStato());
}

QString Collegamento::testoStato() const {
    const QString testo = testoStatoPorta(portaCom_);
    return notaStato_.isEmpty() ? testo : testo + QStringLiteral(" (%1)").arg(notaStato_);
}

void Collegamento::sostituisciDispositivo(const QString& dispositivo, const QString& nota) {
    dispositivoSostitutivo_ = dispositivo;
    notaStato_ = nota;
    emit testoStatoCambiato(testoStato());
}

QString Collegamento::dispositivo() const {
    return dispositivoSostitutivo_.isEmpty() ? dispositivoPorta(portaCom_)
                                             : dispositivoSostitutivo_;
}

void Collegamento::programma() {
    avvia(&MotoreTrasferimento::Programma);
}

void Collegamento::carica() {
    avvia(&MotoreTrasferimento::Leggi);
}

void Collegamento::avvia(void (MotoreTrasferimento::*operazione)()) {
    if (!linea().libera() || configurazione_)
        return;
    linea().setDispositivo(dispositivo());
    disabilitaFinestraPrincipale(); // the progress window re-enables it when it closes
    (motore().*operazione)();
}

void Collegamento::configura() {
    if (!linea().libera() || configurazione_)
        return;
    configurazione_ = new Configurazione(
        portaCom_, [this](int numero, const QString& d) { return provaPorta(numero, d); },
        [] { return std::make_unique<PortaSeriale>(); }, finestraPrincipale_);
    configurazione_->setAttribute(Qt::WA_DeleteOnClose);
    if (!dispositivoSostitutivo_.isEmpty())
        configurazione_->sostituisci(portaCom_, dispositivoSostitutivo_);
    connect(configurazione_, &Configurazione::portaScelta, this, [this](int numero) {
        portaCom_ = numero;
        emit testoStatoCambiato(testoStato());
    });
    configurazione_->show();
    disabilitaFinoA(configurazione_);
}

bool provaPortaEAvvisa(Linea& linea, editor::Domande& domande, int numero,
                       const QString& dispositivo) {
    std::optional<finestre::Clessidra> occupato(std::in_place); // while the port is tried
    const std::optional<editor::Messaggio> messaggio = provaPorta(linea, numero, dispositivo);
    occupato.reset();
    if (messaggio)
        domande.chiedi(*messaggio);
    return !messaggio;
}

bool Collegamento::provaPorta(int numero, const QString& dispositivo) {
    // The replacement stays for this run and is never stored; another device ends it.
    if (!dispositivoSostitutivo_.isEmpty() && dispositivo == dispositivoSostitutivo_) {
        portaCom_ = numero;
        return true;
    }
    if (!provaPortaEAvvisa(linea(), domande_, numero, dispositivo))
        return false;
    portaCom_ = numero;
    dispositivoSostitutivo_.clear();
    notaStato_.clear();
    return true;
}

void Collegamento::disabilitaFinoA(QWidget* finestra) {
    disabilitaFinestraPrincipale();
    // A child window shares its parent's disabling unless enabled again explicitly.
    finestra->setEnabled(true);
    finestra->installEventFilter(this);
}

bool Collegamento::eventFilter(QObject* oggetto, QEvent* evento) {
    // Closing a window hides it, whether it is then deleted or kept.
    // A hide that the system makes (the main window minimised with its child windows) does not
    // close the window.
    if (evento->type() == QEvent::Hide && !evento->spontaneous()) {
        oggetto->removeEventFilter(this);
        riabilitaFinestraPrincipale();
    }
    return false;
}

void Collegamento::disabilitaFinestraPrincipale() {
    if (!finestraPrincipale_)
        return;
    // A disabled window loses its focus, and gets it back on its first button: the control
    // the user was in takes it again instead, where Space does not start "Nuovo".
    if (finestraPrincipale_->isEnabled())
        fuocoPrima_ = finestraPrincipale_->focusWidget();
    finestraPrincipale_->setEnabled(false);
}

void Collegamento::riabilitaFinestraPrincipale() {
    if (!finestraPrincipale_)
        return;
    finestraPrincipale_->setEnabled(true);
    if (fuocoPrima_ && fuocoPrima_->isVisibleTo(finestraPrincipale_) && fuocoPrima_->isEnabled())
        fuocoPrima_->setFocus(Qt::OtherFocusReason);
    finestraPrincipale_->activateWindow();
}

} // namespace comunicazione
