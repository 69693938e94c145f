#pragma once

#include "Confronto.h"
#include "LatoConfronto.h"
#include "SchedaProgrammazione.h"

#include <QList>
#include <QtGlobal>

namespace editor {
class Domande;
}

namespace app {

class ComandiFile;
class ComandiPeriferica;
class Documento;

// What a command asks of the window it runs in.
class Superficie {
public:
    virtual ~Superficie() = default;
    // Every command first empties the status bar's hint.
    virtual void inizioComando() = 0;
    // A command that reads the parameter set first corrects the field being edited, as leaving
    // it would, so that no uncorrected value reaches a file or the unit.
    virtual void correggiCampoConFuoco() = 0;
    // After "Nuovo": the pages that start disabled are editable, and txtNome takes the focus.
    virtual void dopoNuovo() = 0;
    // The exit sequence.
    virtual void chiudi() = 0;
    // The comparison window of the document's parameter set with `altro`; it stays open,
    // modal, until the user closes it.
    virtual void mostraConfronto(const editor::Valori& altro, QList<editor::Differenza> differenze,
                                 const LatoConfronto& lato, editor::Ambito ambito) = 0;
    // The list of the copies kept by "Programma con verifica...".
    virtual void mostraCopie() = 0;
    virtual void mostraInformazioni() = 0;
    // "Informazioni su Qt": Qt's own box, its version and licence.
    virtual void mostraInformazioniQt() {}
    // A recent file that is gone leaves the list.
    virtual void togliRecente(const QString& percorso) = 0;
    // "Impianti...": the installations archive's window.
    virtual void mostraImpianti() {}
    // A line in the status bar, until the next command empties it.
    virtual void mostraNellaBarra(const QString& testo) { Q_UNUSED(testo); }
    // "Archivio condiviso...": the team server's settings.
    virtual void mostraArchivioCondiviso() {}
    // "Sincronizza": a sync with the team's server now, in the background; the user hears how
    // it went once it ends.
    virtual void sincronizzaArchivio() {}
    // "Stampa rapporto...": the print dialog, then the sheet on the chosen printer;
    // "Anteprima del rapporto...": the sheet in the print preview.
    virtual void stampaScheda(const rapporto::Scheda& scheda) { Q_UNUSED(scheda); }
    virtual void anteprimaScheda(const rapporto::Scheda& scheda) { Q_UNUSED(scheda); }
};

// What a command works on.
struct Contesto {
    Documento& documento;
    ComandiFile& file;
    editor::Domande& domande;
    ComandiPeriferica* periferica; // nullptr: no serial link, the unit's commands do nothing
    Superficie& superficie;
};

} // namespace app
