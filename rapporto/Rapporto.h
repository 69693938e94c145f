#pragma once

// The report of a whole programming for the customer's folder: a header with the file's name,
// the date and the user data, then one section per page with every parameter by its human name
// and its value as the page shows it, the event codes as a table.

#include "Valori.h"

#include <QDateTime>
#include <QSet>
#include <QString>

namespace rapporto {

// `nomeFile` is the programming's file name as the title shows it, empty for an unsaved one.
// Each piece counted in `nuovaPagina` begins a new page of a printed copy: the headings and the
// tables' rows below their headers are counted together from 0 in the report's order, and a
// row's table goes on there under its header repeated.
QString rapportoHtml(const editor::Valori& v, const QString& nomeFile, const QDateTime& data,
                     const QSet<int>& nuovaPagina = {});

} // namespace rapporto
