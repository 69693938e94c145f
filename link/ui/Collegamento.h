#pragma once

// What the main window needs of the serial link: the port number and its status-bar text,
// "Programma", "Carica" and the port dialog. It owns the progress window and the engine with
// its line, port and timers, and keeps the main window disabled while a transfer or the dialog
// is shown.

#include "Apparato.h"
#include "Configurazione.h"
#include "DomandeConCausa.h"
#include "MotoreTrasferimento.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace comunicazione {

class statoFrm;

// The port dialog's trial: the hourglass while `dispositivo` is tried as port `numero` and
// stored, then the message when that failed. True when it succeeded.
bool provaPortaEAvvisa(Linea& linea, editor::Domande& domande, int numero,
                       const QString& dispositivo);

class Collegamento : public QObject {
    Q_OBJECT
public:
    // `divisoreTempi` shortens the unit's time-outs by that factor, for tests on a real line.
    Collegamento(QWidget* finestraPrincipale, editor::Domande& domande,
                 MotoreTrasferimento::CostruisciImmagine costruisciImmagine,
                 MotoreTrasferimento::RipristinaImmagine aggiornaCampi, int divisoreTempi = 1);
    ~Collegamento() override;

    // At start-up: reads the stored port number and announces its status-bar text.
    void caricaPortaCom();
    int portaCom() const { return portaCom_; }
    QString testoStato() const;

    // For this run of the program only, the port's device is `dispositivo` whatever the stored
    // setting binds, and the status-bar text adds `nota` in brackets. The setting is untouched.
    void sostituisciDispositivo(const QString& dispositivo, const QString& nota);
    // The device a transfer opens: the replacement if there is one, otherwise the stored one.
    QString dispositivo() const;

    void programma();
    void carica();
    // Shows "Configurazione Parametri" (not modal).
    void configura();

    MotoreTrasferimento& motore() { return apparato_->motore(); }
    Linea& linea() { return apparato_->linea(); }
    // The questions of the transfers and the live test: a port that does not open is told with
    // its cause.
    editor::Domande& domande() { return domandeConCausa_; }
    statoFrm& finestraAvanzamento() { return *statoFrm_; }
    // The dialog while it is shown, otherwise null.
    Configurazione* configurazione() const { return configurazione_; }

    // The main window is disabled from here until the window `finestra` closes; `finestra`
    // itself, a child of the main window, stays usable. For the live test's window too.
    void disabilitaFinoA(QWidget* finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

signals:
    void testoStatoCambiato(const QString& testo);

private:
    void avvia(void (MotoreTrasferimento::*operazione)());
    // The port dialog's "Ok": tries the port and stores it, or tells the user why not.
    bool provaPorta(int numero, const QString& dispositivo);
    void disabilitaFinestraPrincipale();
    void riabilitaFinestraPrincipale();

    QWidget* finestraPrincipale_;
    editor::Domande& domande_;
    DomandeConCausa domandeConCausa_;
    statoFrm* statoFrm_; // a child of the main window
    std::unique_ptr<Apparato> apparato_;
    QPointer<Configurazione> configurazione_;
    QPointer<QWidget> fuocoPrima_; // the main window's focus before it was disabled
    int portaCom_ = 1;
    QString dispositivoSostitutivo_;
    QString notaStato_;
};

} // namespace comunicazione
