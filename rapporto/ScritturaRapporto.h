#pragma once

#include "Esito.h"
#include "SchedaProgrammazione.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QPagedPaintDevice;

namespace rapporto {

enum class Formato : std::uint8_t { Html, Pdf, Sconosciuto };

// By the target's extension, in any case: .pdf, .html or .htm.
Formato formatoDi(const QString& percorso);

// The report as a PDF document of A4 pages. Needs a QGuiApplication, for the fonts.
QByteArray rapportoPdf(const Scheda& scheda, const QDateTime& data);

// The sheet on the pages of `pagine` (a printer), laid out at their size, numbered.
void stampaScheda(const Scheda& scheda, const QDateTime& data, QPagedPaintDevice& pagine);

// Writes the report in the format of the target's extension, as programming files are written:
// an existing target is replaced only once the whole report is written, and on failure it stays
// as it was. A target without a report's extension gives ImpossibileAprire, a name the system
// would take for another one (see files::nomeRappresentabile) NomeNonValido.
files::Esito scriviRapporto(const Scheda& scheda, const QDateTime& data, const QString& percorso);

} // namespace rapporto
