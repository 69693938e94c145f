#pragma once

// Every parameter as the installer reads it on screen: the page, the frames around the control
// from the outermost in, the control's own caption and the unit of measure beside it. The pages
// build their captions from this table, and comparisons, reports and the command line name
// parameters with it, so each caption is written here only.

#include "CatalogoPagine.h"
#include "Parametri.h"

#include <QString>
#include <QStringList>

namespace editor {

// A page's name as its tab shows it, without the tab's blanks: "Trasmissione digitale".
QString nomePagina(int pagina);

struct NomeUmano {
    int pagina = 0;
    QStringList cornici; // the frame captions, outermost first, exactly as on screen
    QString etichetta;   // the control's caption (label, button or check box text); may be empty
    QString unita;       // "min", "ore", "sec" or empty
    // For two fields that share one label ("Numeri Telefono"), the place of this one: "1", "2".
    QString posizione;
    // The element of a control array as the installer counts it, from 1 ("Ingresso 3" is
    // txtAllarme(2)); 0 for a single control.
    int numero = 0;

    // "Trasmissione digitale › Codici evento › Ingresso 3 › Allarme": the captions joined, with
    // runs of blanks made one and the filler dots after a label left out.
    QString testo() const;
    // The same without the page: "Codici evento › Ingresso 3 › Allarme".
    QString testoNellaPagina() const;
};

NomeUmano partiNome(const Controllo& c);
NomeUmano partiNome(Testo t, int indice = 0);
NomeUmano partiNome(Opzione o);
NomeUmano partiNome(Spunta s, int indice = 0);
NomeUmano partiNome(Lista l);
// A choice pair as one parameter: its frames, without the caption of either button.
NomeUmano partiNomeScelta(int scelta);

QString nomeUmano(const Controllo& c);
QString nomeUmano(Testo t, int indice = 0);
QString nomeUmano(Spunta s, int indice = 0);
QString nomeUmanoScelta(int scelta);

// The caption of an option button on its own: "Multifrequenza".
QString didascaliaOpzione(Opzione o);

// One caption cleaned as testo() joins it: "Cognome e Nome ...." gives "Cognome e Nome".
QString didascaliaPulita(const QString& didascalia);

} // namespace editor
