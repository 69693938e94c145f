#include "PerifericaCollegata.h"

#include "AggiornaCampi.h"
#include "ApriTest.h"
#include "Collegamento.h"
#include "ConfrontoPeriferica.h"
#include "CopiaEsatta.h"
#include "CopieSicurezza.h"
#include "CostruisciImmagine.h"
#include "FileProgrammazione.h"
#include "FinestraConfronto.h"
#include "Form1.h"
#include "MessaggiVerifica.h"
#include "ProgrammazioneVerificata.h"
#include "RegistrazioneArchivio.h"
#include "RegistroComunicazione.h"
#include "SchedaLavoro.h"
#include "Tecnico.h"
#include "TestiFile.h"
#include "TestiTagliati.h"
#include "statoFrm.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>

namespace app {

PerifericaCollegata::PerifericaCollegata(Form1& finestra, editor::Domande& domande,
                                         int divisoreTempi)
    : finestra_(finestra), domande_(domande) {
    editor::DatiProgrammazione& dati = finestra.dati();
    collegamento_ = std::make_unique<comunicazione::Collegamento>(
        &finestra, domande,
        [this, &dati] {
            if (daScrivere_)
                return *daScrivere_;
            immagineCorsa_ = image::costruisciImmagine(dati);
            return *immagineCorsa_;
        },
        [this, &dati](const image::ImmagineMemoria& immagine) {
            if (ricevi_) {
                ricevi_(immagine);
                return;
            }
            immagineCorsa_ = immagine;
            image::AggiornaCampi(immagine, dati);
        },
        divisoreTempi);
    connect(collegamento_.get(), &comunicazione::Collegamento::testoStatoCambiato, &finestra,
            &Form1::mostraTestoPorta);
    connect(&collegamento_->motore(), &comunicazione::MotoreTrasferimento::corsaTerminata, this,
            &PerifericaCollegata::corsaTerminata);
    // Queued: the sequence goes on once the engine has returned from the run's last step.
    connect(&collegamento_->motore(), &comunicazione::MotoreTrasferimento::corsaCompletata, this,
            &PerifericaCollegata::corsaCompletata, Qt::QueuedConnection);
    verifica_ = new ProgrammazioneVerificata(*this, dati, this);
    collegamento_->caricaPortaCom();
}

PerifericaCollegata::~PerifericaCollegata() = default;

// A text the unit would cut at its "ÿ" is named before anything is written; the installer
// may go ahead.
bool PerifericaCollegata::testiAccettati() {
    const QString avviso =
        image::avvisoTestiTagliati(image::testiTagliati(finestra_.dati().valori()));
    return avviso.isEmpty() ||
           domande_.chiedi({avviso + QStringLiteral("\nProgrammare comunque?"),
                            QStringLiteral("Attenzione!"), editor::Icona::Esclamazione,
                            editor::Pulsanti::SiNo}) == editor::Risposta::Si;
}

void PerifericaCollegata::programma() {
    if (testiAccettati())
        avviaProgrammazione();
}

void PerifericaCollegata::avviaProgrammazione() {
    preparaRegistro(QStringLiteral("programmazione"));
    corsaSemplice_ = archivio::Tipo::Programmazione;
    immagineCorsa_.reset();
    // A plain programming cut short offers to start again at once.
    collegamento_->motore().setRiprovaOfferta(true);
    collegamento_->programma();
}

QString PerifericaCollegata::interruzione() const {
    return collegamento_->motore().interruzione();
}

void PerifericaCollegata::carica() {
    preparaRegistro(QStringLiteral("lettura"));
    corsaSemplice_ = archivio::Tipo::Lettura;
    immagineCorsa_.reset();
    collegamento_->carica();
}

void PerifericaCollegata::configura() {
    collegamento_->configura();
}

void PerifericaCollegata::testIngressiUscite() {
    preparaRegistro(QStringLiteral("test"));
    comunicazione::apriTest(*collegamento_, &finestra_);
}

// The copies go into the copies folder, each under the time it was made; nothing is read or
// written when the folder cannot be created or written.
void PerifericaCollegata::programmaConVerifica() {
    if (!testiAccettati())
        return;
    const QString cartella = cartellaCopie();
    ProgrammazioneVerificata::Passi passi;
    passi.percorsoCopia = [cartella](const editor::Valori& letti) {
        return percorsoNuovaCopia(cartella, letti.testo(editor::Testo::txtCodice),
                                  QDateTime::currentDateTime());
    };
    passi.copiaPossibile = [cartella] { return cartellaScrivibile(cartella); };
    passi.riferisci = [this, cartella](const ProgrammazioneVerificata::Resoconto& r) {
        if (const auto messaggio = messaggioVerifica(r, cartella))
            domande_.chiedi(*messaggio);
        const QDateTime fine = QDateTime::currentDateTime();
        avvisaNonRegistrato(registraNellArchivio(
            finestra_.dati().valori(), archivio::Tipo::ProgrammazioneVerificata, r, domande_));
        segnaLavoro(passiSequenza(archivio::Tipo::ProgrammazioneVerificata, r), fine);
    };
    verifica_->avvia(std::move(passi));
}

// The question first; then the copy's exact image is written and read back byte for byte.
void PerifericaCollegata::ripristina(const Copia& copia) {
    image::ImmagineMemoria immagine;
    QString nome;
    if (const files::Esito e = files::caricaCopiaEsatta(copia.percorso, immagine, &nome);
        e != files::Esito::Ok) {
        domande_.chiedi(
            {e == files::Esito::FormatoNonValido
                 ? QStringLiteral("Il file %1 non è l'immagine di una copia di sicurezza, o è "
                                  "danneggiato. La periferica non è stata programmata.")
                       .arg(QDir::toNativeSeparators(nome))
                 : testoErroreFile(e, QDir::toNativeSeparators(nome)),
             QStringLiteral("Attenzione!"), editor::Icona::Esclamazione, editor::Pulsanti::Ok});
        return;
    }
    if (domande_.chiedi(domandaRipristino(QStringLiteral("quella della copia di sicurezza del %1")
                                              .arg(testoDataOra(copia.quando)),
                                          QString(), copia.cliente, copia.codice)) !=
        editor::Risposta::Si)
        return;
    // The copy's file holds the unit's values with the customer of the programming written over
    // them: its installation.
    editor::DatiProgrammazione delFile;
    const editor::Valori valori = files::Carica_Dati(delFile, copia.percorso) == files::Esito::Ok
                                      ? delFile.valori()
                                      : image::valoriLetti(immagine);
    ProgrammazioneVerificata::Passi passi;
    passi.immagine = immagine;
    passi.riferisci = [this, v = valori, immagine](const ProgrammazioneVerificata::Resoconto& r) {
        if (const auto messaggio = messaggioRipristino(r))
            domande_.chiedi(*messaggio);
        avvisaNonRegistrato(registraRipristinoCopia(v, immagine, r, domande_));
    };
    verifica_->avvia(std::move(passi));
}

void PerifericaCollegata::ripristinaImmagine(
    const image::ImmagineMemoria& immagine,
    const std::function<void(const ProgrammazioneVerificata::Resoconto&)>& fatto) {
    ProgrammazioneVerificata::Passi passi;
    passi.immagine = immagine;
    passi.riferisci = [this, fatto](const ProgrammazioneVerificata::Resoconto& r) {
        if (const auto messaggio = messaggioRipristino(r))
            domande_.chiedi(*messaggio);
        if (fatto)
            fatto(r);
    };
    verifica_->avvia(std::move(passi));
}

void PerifericaCollegata::confrontaConPeriferica() {
    auto letta = std::make_shared<image::ImmagineMemoria>();
    leggiPer([letta](const image::ImmagineMemoria& i) { *letta = i; },
             [this, letta](bool riuscita) {
                 if (!riuscita)
                     return; // the run has told why
                 // The unit's values whole, as its memory holds them.
                 const editor::Valori unita = image::valoriLetti(*letta);
                 finestra_.mostraConfronto(unita,
                                           image::confrontaConPeriferica(finestra_.dati(), unita),
                                           latoPeriferica(), editor::Ambito::SoloPeriferica);
             });
}

bool PerifericaCollegata::leggiPer(Ricevi ricevi, Fine fine) {
    ricevi_ = std::move(ricevi);
    if (avvia(&comunicazione::Collegamento::carica, std::move(fine)))
        return true;
    ricevi_ = {};
    return false;
}

bool PerifericaCollegata::programmaPoi(const image::ImmagineMemoria& immagine, Fine fine) {
    daScrivere_ = immagine;
    if (avvia(&comunicazione::Collegamento::programma, std::move(fine)))
        return true;
    daScrivere_.reset();
    return false;
}

bool PerifericaCollegata::avvia(void (comunicazione::Collegamento::*operazione)(), Fine fine) {
    if (fine_ || collegamento_->motore().inCorso())
        return false;
    fine_ = std::move(fine);
    preparaRegistro(!passo_.isEmpty() ? passo_
                    : operazione == &comunicazione::Collegamento::programma
                        ? QStringLiteral("programmazione")
                        : QStringLiteral("lettura"));
    // Within a sequence only its last run keeps "TERMINATA" for the pause, and the sequence
    // goes on as soon as that run is complete; the others close at once.
    fineAlCompletamento_ = !passo_.isEmpty() && ultima_;
    collegamento_->motore().setTempoChiusura(
        passo_.isEmpty() || ultima_ ? comunicazione::MotoreTrasferimento::kTempoChiusura : 0);
    passo_.clear();
    ultima_ = true;
    (collegamento_.get()->*operazione)();
    // A port that does not open has ended the run already, and said so; a refused start has
    // not begun one.
    if (fine_ && !collegamento_->motore().inCorso()) {
        fine_ = {};
        return false;
    }
    return true;
}

void PerifericaCollegata::preparaRegistro(const QString& operazione) {
    comunicazione::TracciaLinea& traccia = collegamento_->linea().traccia();
    traccia.setFile({});
    if (!registraComunicazione())
        return;
    QString errore;
    const QString percorso = nuovoRegistro(operazione, QDateTime::currentDateTime(), &errore);
    files::Esito esito = files::Esito::Ok;
    if (!percorso.isEmpty() && traccia.setFile(percorso, &esito)) {
        ultimoRegistro_ = percorso;
        return;
    }
    if (errore.isEmpty())
        errore = causaErroreFile(esito).isEmpty() ? QStringLiteral("impossibile aprire il file")
                                                  : causaErroreFile(esito);
    domande_.chiedi({QStringLiteral("Impossibile registrare la comunicazione: %1.").arg(errore),
                     QStringLiteral("Attenzione!"), editor::Icona::Esclamazione,
                     editor::Pulsanti::Ok});
}

void PerifericaCollegata::preparaCorsa(const QString& passo, bool ultima) {
    passo_ = passo;
    ultima_ = ultima;
}

// A run that failed has closed its trace already: the line goes at the end of that file.
void PerifericaCollegata::fineSequenza(const QString& esito) {
    comunicazione::TracciaLinea& traccia = collegamento_->linea().traccia();
    const bool riaperta =
        traccia.file().isEmpty() && !ultimoRegistro_.isEmpty() && traccia.setFile(ultimoRegistro_);
    traccia.nota(QStringLiteral("Esito: %1").arg(esito));
    traccia.scrivi();
    if (riaperta)
        traccia.setFile({});
    ultimoRegistro_.clear();
}

// The last run of a sequence is complete: the sequence is told now, while its window keeps
// the closing text for the pause.
void PerifericaCollegata::corsaCompletata() {
    if (!fineAlCompletamento_ || !fine_)
        return;
    fineAlCompletamento_ = false;
    ricevi_ = {};
    daScrivere_.reset();
    const Fine fine = std::move(fine_);
    fine_ = {};
    fine(true);
}

void PerifericaCollegata::corsaTerminata(bool riuscita) {
    collegamento_->linea().traccia().setFile({}); // one file per run
    collegamento_->motore().setTempoChiusura(comunicazione::MotoreTrasferimento::kTempoChiusura);
    fineAlCompletamento_ = false;
    ricevi_ = {};
    daScrivere_.reset();
    const Fine fine = std::move(fine_);
    fine_ = {};
    if (fine)
        fine(riuscita);
    else
        registraCorsaSemplice(riuscita);
    comunicazione::MotoreTrasferimento& motore = collegamento_->motore();
    const bool riprova =
        !fine && corsaSemplice_ == archivio::Tipo::Programmazione && motore.riprovaChiesta();
    motore.setRiprovaOfferta(false);
    corsaSemplice_.reset();
    immagineCorsa_.reset();
    // Once the ended run's window has gone: the next run opens its own.
    if (riprova)
        QTimer::singleShot(0, this, &PerifericaCollegata::avviaProgrammazione);
}

// A programming is recorded whenever the unit was reached, a reading only once the whole image
// came in: a reading cut short holds no programming of the unit, and a run that never reached
// the unit (no port, a silent unit) did nothing to it.
void PerifericaCollegata::registraCorsaSemplice(bool riuscita) {
    if (!corsaSemplice_ || !immagineCorsa_ || !raggiunta() ||
        (*corsaSemplice_ == archivio::Tipo::Lettura && !riuscita))
        return;
    const QDateTime fine = QDateTime::currentDateTime();
    avvisaNonRegistrato(registraCorsaNellArchivio(
        finestra_.dati().valori(), *corsaSemplice_,
        riuscita ? archivio::Esito::Riuscita : archivio::Esito::NonRiuscita, *immagineCorsa_,
        domande_, riuscita ? QString() : collegamento_->motore().interruzione()));
    segnaLavoro({passoCorsa(*corsaSemplice_, riuscita)}, fine);
}

// The window's sheet tells this job, ended at `fine`, while the window holds its values; its
// technician is the one the records name, asked for by the recording the first time. A restore
// writes a copy's values, not the window's: its sheet is its record's.
void PerifericaCollegata::segnaLavoro(QList<rapporto::Passo> passi, const QDateTime& fine) {
    if (passi.isEmpty())
        return;
    Documento& documento = finestra_.documento();
    rapporto::Scheda lavoro;
    lavoro.valori = documento.dati().valori();
    lavoro.origine = origineFinestra(documento);
    lavoro.quando = fine;
    lavoro.tecnico = autoreRegistrazioni();
    lavoro.passi = std::move(passi);
    documento.setUltimoLavoro(std::move(lavoro));
}

// What was done goes into the installation's history, told only when it cannot.
void PerifericaCollegata::avvisaNonRegistrato(const QString& errore) {
    if (errore.isEmpty())
        return;
    domande_.chiedi(
        {QStringLiteral("Operazione non registrata nell'archivio degli impianti: %1").arg(errore),
         QStringLiteral("Archivio degli impianti"), editor::Icona::Esclamazione,
         editor::Pulsanti::Ok});
}

bool PerifericaCollegata::raggiunta() const {
    return collegamento_->motore().perifericaRaggiunta();
}

void PerifericaCollegata::setPassaggio(const QString& testo) {
    collegamento_->finestraAvanzamento().setPassaggio(testo);
}

} // namespace app
