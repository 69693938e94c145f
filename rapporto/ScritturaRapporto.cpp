#include "ScritturaRapporto.h"

#include "Disco.h"
#include "FileProgrammazione.h"
#include "Impaginazione.h"
#include "Rapporto.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

namespace rapporto {

Formato formatoDi(const QString& percorso) {
    const QString estensione = QFileInfo(percorso).suffix().toLower();
    if (estensione == QLatin1String("pdf"))
        return Formato::Pdf;
    if (estensione == QLatin1String("html") || estensione == QLatin1String("htm"))
        return Formato::Html;
    return Formato::Sconosciuto;
}

QByteArray rapportoPdf(const Scheda& scheda, const QDateTime& data) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter scrittore(&buffer);
        scrittore.setPageSize(QPageSize(QPageSize::A4));
        scrittore.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        scrittore.setTitle(titoloScheda(scheda));
        scrittore.setCreator(QStringLiteral("Programmatore 59347"));
        stampaScheda(scheda, data, scrittore);
    }
    return pdf;
}

void stampaScheda(const Scheda& scheda, const QDateTime& data, QPagedPaintDevice& pagine) {
    stampa(*rapportoImpaginato(scheda, data, pagine), pagine);
}

files::Esito scriviRapporto(const Scheda& scheda, const QDateTime& data, const QString& percorso) {
    // A name the system would take for another one is refused, as programming files refuse it.
    if (!files::nomeRappresentabile(percorso))
        return files::Esito::NomeNonValido;
    const Formato formato = formatoDi(percorso);
    if (formato == Formato::Sconosciuto)
        return files::Esito::ImpossibileAprire;
    const QByteArray contenuto =
        formato == Formato::Pdf ? rapportoPdf(scheda, data) : rapportoHtml(scheda, data).toUtf8();
    // The programming files' writer: a new file beside the target replaces it once whole, and
    // a target that is no regular file (a device behind a link) is refused, not replaced.
    return files::scriviFile(percorso, contenuto);
}

} // namespace rapporto
