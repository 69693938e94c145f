#pragma once

#include "ComandiPeriferica.h"
#include "CorsePeriferica.h"
#include "Domande.h"
#include "SchedaProgrammazione.h"
#include "Tipi.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace comunicazione {
class Collegamento;
}

namespace app {

class Form1;
class ProgrammazioneVerificata;

// The main window's commands towards the unit, carried out by the serial link: the image is
// built from the window's parameter set and a read image is put back into it, unless a caller
// has asked for the image itself.
class PerifericaCollegata : public QObject, public ComandiPeriferica, public CorsePeriferica {
    Q_OBJECT
public:
    PerifericaCollegata(Form1& finestra, editor::Domande& domande, int divisoreTempi = 1);
    ~PerifericaCollegata() override;

    void programma() override;
    void carica() override;
    void configura() override;
    void testIngressiUscite() override;
    void programmaConVerifica() override;
    // The unit's values in the comparison window, beside the window's; nothing else changes.
    void confrontaConPeriferica() override;
    void ripristina(const Copia& copia) override;
    void ripristinaImmagine(
        const image::ImmagineMemoria& immagine,
        const std::function<void(const ProgrammazioneVerificata::Resoconto&)>& fatto) override;

    // The runs of a sequence; `fine` follows once the run has ended and its window has closed.
    // The reading run leaves the window's parameter set untouched; the programming run writes
    // the image it is given.
    bool leggiPer(Ricevi ricevi, Fine fine) override;
    bool programmaPoi(const image::ImmagineMemoria& immagine, Fine fine) override;
    bool raggiunta() const override;
    void setPassaggio(const QString& testo) override;
    void preparaCorsa(const QString& passo, bool ultima) override;
    void fineSequenza(const QString& esito) override;
    QString interruzione() const override;

    ProgrammazioneVerificata& verifica() { return *verifica_; }

    comunicazione::Collegamento& collegamento() { return *collegamento_; }

private:
    bool avvia(void (comunicazione::Collegamento::*operazione)(), Fine fine);
    // While "Registra la comunicazione" is ticked, the next run's trace goes into a file of its
    // own; a file that cannot be made is told, and the run goes ahead without it.
    void preparaRegistro(const QString& operazione);
    void corsaTerminata(bool riuscita);
    void corsaCompletata();
    bool testiAccettati();
    // "Programma" once the texts are accepted; again after "Riprova".
    void avviaProgrammazione();
    // A plain "Programma" or "Carica" that has ended goes into the installations archive.
    void registraCorsaSemplice(bool riuscita);
    void segnaLavoro(QList<rapporto::Passo> passi, const QDateTime& fine);
    void avvisaNonRegistrato(const QString& errore);

    Form1& finestra_;
    editor::Domande& domande_;
    std::unique_ptr<comunicazione::Collegamento> collegamento_;
    ProgrammazioneVerificata* verifica_;
    Ricevi ricevi_;
    Fine fine_;
    std::optional<image::ImmagineMemoria> daScrivere_; // a sequence's image for the next run
    QString passo_;      // the next sequence run's step, for its trace
    bool ultima_ = true; // the next sequence run is its sequence's last
    bool fineAlCompletamento_ = false;
    QString ultimoRegistro_; // the trace file of the last run, for a sequence's outcome
    std::optional<archivio::Tipo> corsaSemplice_;         // the plain run under way, if any
    std::optional<image::ImmagineMemoria> immagineCorsa_; // as that run sent or read it
};

} // namespace app
