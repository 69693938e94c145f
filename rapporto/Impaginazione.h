#pragma once

// The report on the pages of a printed copy (the PDF): laid out at the pages' own size and
// resolution, so that what is checked is what is painted, with no table row across a page end
// whatever the fonts make of the rows' heights.

#include "SchedaProgrammazione.h"

#include <QDateTime>
#include <QString>
#include <QTextDocument>

#include <memory>

class QPagedPaintDevice;

namespace rapporto {

// The report laid out on the pages of `pagine`. Each table row that would run from one page
// onto the next begins the next page instead, under its table's header repeated, and so does
// a heading that would stand alone at a page's foot; only a row taller than a page is left
// split. A table of several rows never leaves one of them alone on a page, at its foot or at its
// top, and the last page never holds a single row.
std::unique_ptr<QTextDocument> rapportoImpaginato(const Scheda& scheda, const QDateTime& data,
                                                  QPagedPaintDevice& pagine);

// How many of the tables' rows below their headers run from one page of the laid-out document
// onto the next.
int righeTraLePagine(const QTextDocument& documento);

// Paints the document laid out by rapportoImpaginato on `pagine`, one page after the other,
// each with its number at its foot.
void stampa(const QTextDocument& documento, QPagedPaintDevice& pagine);

} // namespace rapporto
