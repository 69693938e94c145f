/*
 * Prints a sheet through rapporto::stampaScheda, either on the printer accepted in a print dialog
 * or into a preview that can request the pages repeatedly. Both ways give the printer its document
 * name and A4 size before building their dialog on it.
 */
#include "StampaScheda.h"

#include "Puntatore.h"
#include "ScritturaRapporto.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace app {

namespace {

void preparaStampante(QPrinter& stampante, const rapporto::Scheda& scheda) {
    stampante.setDocName(rapporto::titoloScheda(scheda));
    stampante.setPageSize(QPageSize(QPageSize::A4));
}

} // namespace

bool stampaConDialogo(const rapporto::Scheda& scheda, QWidget* genitore) {
    QPrinter stampante(QPrinter::HighResolution);
    preparaStampante(stampante, scheda);
    QPrintDialog dialogo(&stampante, genitore);
    dialogo.setWindowTitle(QStringLiteral("Stampa rapporto"));
    {
        // The inner block ends this object's life with the dialog, before the pages are laid out
        // and printed.
        const finestre::Freccia attesa;
        if (dialogo.exec() != QDialog::Accepted)
            return false;
    }
    rapporto::stampaScheda(scheda, QDateTime::currentDateTime(), stampante);
    // The printer's state after drawing decides the result; only Error brings the message and
    // false.
    if (stampante.printerState() != QPrinter::Error)
        return true;
    QMessageBox::warning(genitore, QStringLiteral("Stampa rapporto"),
                         QStringLiteral("La stampa su \u00ab%1\u00bb non \u00e8 riuscita.")
                             .arg(stampante.printerName()));
    return false;
}

void anteprimaScheda(const rapporto::Scheda& scheda, QWidget* genitore) {
    QPrinter stampante(QPrinter::HighResolution);
    preparaStampante(stampante, scheda);
    QPrintPreviewDialog anteprima(&stampante, genitore);
    anteprima.setWindowTitle(QStringLiteral("Anteprima del rapporto"));
    // Taken once, so pages redrawn by the preview keep the same time.
    const QDateTime data = QDateTime::currentDateTime();
    // The sheet is captured by reference, which holds because exec() below blocks until the
    // preview closes.
    QObject::connect(
        &anteprima, &QPrintPreviewDialog::paintRequested, &anteprima,
        [&scheda, data](QPrinter* pagine) { rapporto::stampaScheda(scheda, data, *pagine); });
    const finestre::Freccia attesa;
    anteprima.exec();
}

} // namespace app
