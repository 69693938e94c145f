#pragma once

// Programming with a copy and a check, for the window ("Programma con verifica...") and the
// command line (--copia-sicurezza, --verifica): the unit is read first and what it held is kept
// as a programming file with the exact image beside it; only once that copy is saved is the
// programming written; then the unit is read back and compared with what was written, block by
// block. A failure in any run ends the sequence. The copy and the check are each optional; what
// the user is told is the front end's. A restore is the same sequence writing a copy's exact
// image in place of the parameter set's.

#include "CorsePeriferica.h"
#include "FileProgrammazione.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace editor {
class DatiProgrammazione;
}

namespace app {

class ProgrammazioneVerificata : public QObject {
    Q_OBJECT
public:
    enum class Esito {
        Riuscita,
        NonAvviata, // another window holds the line; nothing was done
        CopiaImpossibile,
        CopiaNonLetta,   // the run has told why; nothing was written
        CopiaNonSalvata, // nothing was written
        ProgrammazioneNonRiuscita,
        VerificaNonCompletata,
        VerificaDiversa, // the unit holds other values than were sent
    };
    struct Resoconto {
        Esito esito = Esito::Riuscita;
        files::Esito file = files::Esito::Ok; // why the copy was not saved
        QString fileNonSalvato;               // which of its two files that was
        QString copia;                        // the copy saved; empty until then
        QStringList differenze;               // with VerificaDiversa, by human name
        // Whether the programming's run reached the unit; one that did not changed nothing.
        bool programmazioneRaggiunta = false;
        // The memory images of the runs that went through, for the installations archive:
        // the unit as the copy read it, as the programming sent it, as the check read it.
        image::ImmagineMemoria immagineCopia;
        image::ImmagineMemoria immagineScritta;
        image::ImmagineMemoria immagineVerifica;
        // A programming cut short: the last block written and why (see CorsePeriferica).
        QString interruzione;
    };
    struct Passi {
        // Where the copy goes, asked with the values read when it is saved; without it no
        // copy is made.
        std::function<QString(const editor::Valori& letti)> percorsoCopia;
        // Whether the copy's place can take it, asked before anything is read.
        std::function<bool()> copiaPossibile;
        bool verifica = true;
        // The image to write exactly (a restore); without it, the parameter set's.
        std::optional<image::ImmagineMemoria> immagine;
        // Told the outcome at the end, before `terminata`.
        std::function<void(const Resoconto&)> riferisci;
    };

    ProgrammazioneVerificata(CorsePeriferica& corse, const editor::DatiProgrammazione& dati,
                             QObject* genitore = nullptr);

    void avvia(Passi passi);
    bool inCorso() const { return passo_ != Passo::Fermo; }
    // The copy this sequence made; empty until it is saved.
    QString copia() const { return resoconto_.copia; }
    const Resoconto& resoconto() const { return resoconto_; }

signals:
    void terminata(bool riuscita);

private:
    enum class Passo { Fermo, Copia, Programmazione, Verifica };

    void passo(Passo p);
    QString passaggio(int numero, const QString& testo) const;
    void dopoCopia(bool riuscita);
    void dopoProgrammazione(bool riuscita);
    void dopoVerifica(bool riuscita);
    void fine(Esito esito);

    CorsePeriferica& corse_;
    const editor::DatiProgrammazione& dati_;
    Passi passi_;
    Passo passo_ = Passo::Fermo;
    Resoconto resoconto_;
    image::ImmagineMemoria letta_;
    image::ImmagineMemoria scritta_;
};

} // namespace app
