/*
 * Chains a read, a write and a read-back of the unit through callbacks. passo() starts a run, and
 * that run's end reaches the matching dopo... method, which either moves to the next step or
 * closes the sequence through fine(). Both readings land in letta_, so the first has to be on disk
 * before the last replaces it. The path of that saved copy stays in copia_, which the later
 * messages quote.
 */
#include "ProgrammaConVerifica.h"

#include "AggiornaCampi.h"
#include "CopieSicurezza.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "PerifericaCollegata.h"
#include "VerificaImmagine.h"

#include <QDateTime>
#include <QDir>

using namespace editor;

namespace app {

namespace {

const QString kTitolo = QStringLiteral("Programma con verifica");

Messaggio avviso(const QString& testo) {
    return {testo, QStringLiteral("Attenzione!"), Icona::Esclamazione, Pulsanti::Ok};
}

} // namespace

ProgrammaConVerifica::ProgrammaConVerifica(PerifericaCollegata& periferica,
                                           const DatiProgrammazione& dati, Domande& domande,
                                           QObject* genitore)
    : QObject(genitore), periferica_(periferica), dati_(dati), domande_(domande) {}

void ProgrammaConVerifica::avvia(const QString& cartella) {
    // A call during a sequence is dropped without emitting terminata, so the caller gets no answer
    // of its own.
    if (inCorso())
        return;
    cartella_ = cartella;
    // Emptied first, so that copia() cannot return an earlier sequence's file if this one stops
    // before saving.
    copia_.clear();
    // Tested before the first run; passo_ is still Fermo here, so terminata is emitted directly
    // instead of through fine().
    if (!cartellaScrivibile(cartella)) {
        domande_.chiedi(avviso(QStringLiteral("Impossibile creare o scrivere la cartella delle "
                                              "copie di sicurezza %1. La periferica non è stata "
                                              "programmata.")
                                   .arg(QDir::toNativeSeparators(cartella))));
        emit terminata(false);
        return;
    }
    passo(Passo::Copia);
}

void ProgrammaConVerifica::passo(Passo p) {
    passo_ = p;
    // Both reading runs deliver through this; the dopo... methods count on letta_ being filled
    // before a successful end is reported.
    const auto prendi = [this](const image::ImmagineMemoria& i) { letta_ = i; };
    bool avviato = false;
    switch (p) {
    case Passo::Copia:
        periferica_.setPassaggio(
            QStringLiteral("Passo 1 di 3: copia della programmazione attuale"));
        avviato = periferica_.leggiPer(prendi, [this](bool ok) { dopoCopia(ok); });
        break;
    case Passo::Programmazione:
        periferica_.setPassaggio(QStringLiteral("Passo 2 di 3: programmazione"));
        // Built when the write step begins and kept in a member, because dopoVerifica() needs the
        // same image after the run; later edits to dati_ do not alter the comparison.
        scritta_ = image::costruisciImmagine(dati_);
        avviato = periferica_.programmaPoi([this](bool ok) { dopoProgrammazione(ok); });
        break;
    case Passo::Verifica:
        periferica_.setPassaggio(QStringLiteral("Passo 3 di 3: verifica"));
        avviato = periferica_.leggiPer(prendi, [this](bool ok) { dopoVerifica(ok); });
        break;
    case Passo::Fermo:
        return;
    }
    // Without this close, passo_ would keep its step and avvia() would turn away later calls.
    if (!avviato) // another window holds the line; nothing has been done
        fine(false, {});
}

// The unit's programming as a file of its own: the user data are not in the unit.
void ProgrammaConVerifica::dopoCopia(bool riuscita) {
    if (!riuscita) {
        fine(false, {}); // the run has told why; nothing was written
        return;
    }
    // A fresh parameter set receives the unit's values, leaving the window's own dati_ as it was
    // for the write step.
    DatiProgrammazione precedente;
    image::AggiornaCampi(letta_, precedente);
    const QString percorso = percorsoNuovaCopia(cartella_, QDateTime::currentDateTime());
    // The write step is reached only after the save returns Ok, so a failed save ends the sequence
    // with the unit's programming unchanged.
    if (files::Salva_Dati(precedente, percorso) != files::Esito::Ok) {
        fine(false, avviso(QStringLiteral("Impossibile salvare la copia di sicurezza nella "
                                          "cartella %1. La periferica non è stata programmata.")
                               .arg(QDir::toNativeSeparators(cartella_))));
        return;
    }
    // Set only once the file is saved; dove() relies on this and is called only from the steps
    // that follow.
    copia_ = percorso;
    passo(Passo::Programmazione);
}

void ProgrammaConVerifica::dopoProgrammazione(bool riuscita) {
    if (!riuscita) {
        fine(false, avviso(QStringLiteral("La programmazione non è stata completata. ") + dove()));
        return;
    }
    passo(Passo::Verifica);
}

void ProgrammaConVerifica::dopoVerifica(bool riuscita) {
    if (!riuscita) {
        fine(false, avviso(QStringLiteral("La verifica non è stata completata. ") + dove()));
        return;
    }
    const image::EsitoVerifica esito = image::verifica(scritta_, letta_);
    // A run that ended well can still fail here: the differences found are listed one per line,
    // followed by the copy's path.
    if (!esito.riuscita()) {
        fine(false,
             avviso(QStringLiteral("Verifica non riuscita: la periferica contiene valori "
                                   "diversi da quelli inviati.\n\n") +
                    esito.differenze.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + dove()));
        return;
    }
    fine(true, {QStringLiteral("Programmazione verificata: la periferica contiene esattamente "
                               "i valori inviati. ") +
                    dove(),
                kTitolo, Icona::Informazione, Pulsanti::Ok});
}

QString ProgrammaConVerifica::dove() const {
    return QStringLiteral("La programmazione precedente della periferica è salvata in %1.")
        .arg(QDir::toNativeSeparators(copia_));
}

void ProgrammaConVerifica::fine(bool riuscita, const Messaggio& messaggio) {
    // Reset before the message and the signal, so inCorso() is already false while the box is open
    // and a slot on terminata may call avvia() again.
    passo_ = Passo::Fermo;
    periferica_.setPassaggio({});
    // An empty text means there is nothing to add, and the sequence ends without a box.
    if (!messaggio.testo.isEmpty())
        domande_.chiedi(messaggio);
    emit terminata(riuscita);
}

} // namespace app
