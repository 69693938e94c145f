#pragma once

// The report of a whole programming for the customer's folder: a header with the file's name,
// the date and the user data, then one section per page with every parameter by its human name
// and its value as the page shows it, the event codes as a table.

#include "Valori.h"

#include <QDateTime>
#include <QString>

namespace rapporto {

// `nomeFile` is the programming's file name as the title shows it, empty for an unsaved one.
QString rapportoHtml(const editor::Valori& v, const QString& nomeFile, const QDateTime& data);

} // namespace rapporto
