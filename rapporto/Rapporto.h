#pragma once

// The programming sheet for the customer's folder: the job (customer, unit, when, by whom, each
// step on the unit with its outcome), the customer's data, then one section per page with every
// parameter by its human name under its frame and its value as the page shows it, the event
// codes as a table, the associations as a matrix, and the lines for the signatures.

#include "SchedaProgrammazione.h"

#include <QDateTime>
#include <QSet>
#include <QString>

namespace rapporto {

// `data` is when the sheet is made, shown when it tells no job. Each piece counted in
// `nuovaPagina` begins a new page of a printed copy: the headings and the tables' rows below
// their headers are counted together from 0 in the sheet's order, and a row's table goes on
// there under its header repeated.
QString rapportoHtml(const Scheda& scheda, const QDateTime& data,
                     const QSet<int>& nuovaPagina = {});

} // namespace rapporto
