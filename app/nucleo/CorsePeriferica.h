#pragma once

#include "TabellaBlocchi.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace app {

// The runs of the transfer engine that a sequence of runs is made of, as a front end carries
// them out: the window with its progress window, the command line on standard error. `fine`
// follows once the run has ended (at once, or later from the event loop). False, and `fine` is
// not called, when a run or a dialog is in the way.
class CorsePeriferica {
public:
    using Ricevi = std::function<void(const image::ImmagineMemoria&)>;
    using Fine = std::function<void(bool riuscita)>;

    virtual ~CorsePeriferica() = default;
    // A reading run whose image goes to `ricevi`; the document is not touched.
    virtual bool leggiPer(Ricevi ricevi, Fine fine) = 0;
    // A programming run that writes `immagine` exactly as it stands.
    virtual bool programmaPoi(const image::ImmagineMemoria& immagine, Fine fine) = 0;
    // The progress window's line for a sequence of runs; empty hides it.
    virtual void setPassaggio(const QString& testo) = 0;
    // The next run of a sequence: its step by name ("copia", "programmazione", "verifica"),
    // for its trace, and whether it is the sequence's last. Only the last keeps its closing
    // text for the usual pause, and its `fine` follows as soon as it is complete, not once
    // its window has closed.
    virtual void preparaCorsa(const QString& passo, bool ultima) {
        Q_UNUSED(passo);
        Q_UNUSED(ultima);
    }
    // Whether the last run reached the unit at all; one that did not left it untouched.
    virtual bool raggiunta() const { return true; }
    // After a programming run cut short: the last block written and why, for the archive;
    // empty after any other run.
    virtual QString interruzione() const { return {}; }
    // The sequence has ended so: its last trace ends with that line.
    virtual void fineSequenza(const QString& esito) { Q_UNUSED(esito); }
};

} // namespace app
