#pragma once

// The parameters of a programming as the installer reads them: each parameter once (a choice
// pair as one parameter), page by page, with its human name and its value as the page shows
// it. Comparisons, reports and the command line present parameters through these.

#include "NomiUmani.h"
#include "Valori.h"

#include <QList>
#include <QString>

namespace editor {

// Which parameters a walk covers: all of them, or only those the unit holds (page 0's user
// data is kept in files only).
enum class Ambito : std::uint8_t { Tutto, SoloPeriferica };

// Every parameter in page order, the catalogue's order within a page. A choice pair is named by
// its first button.
QList<Controllo> parametri(Ambito ambito = Ambito::Tutto);

// The page that shows a parameter.
int paginaDi(const Controllo& parametro);

// The human name of a parameter; for a choice pair, the name of its frames.
QString nomeParametro(const Controllo& parametro);
// The same without the page, for a listing page by page.
QString nomeNellaPagina(const Controllo& parametro);

// The value as the page shows it: a text as it stands followed by its unit ("1 min"), the
// caption of the option set in a pair, "sì" or "no" for a check box ("grigio" for the grayed
// state some files hold), a list's item text. An empty text stays empty.
QString valoreLeggibile(const Valori& v, const Controllo& parametro);

// A value for a list of differences, where an empty text would read as nothing: "(vuoto)".
QString valoreMostrato(const QString& valore);

// A value on one line, as verification, comparison and report show it: "(vuoto)" when empty,
// line breaks and control characters escaped as the command line's listing escapes them.
QString valoreInRiga(const QString& valore);

} // namespace editor
