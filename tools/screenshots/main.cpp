// Renders each page of the main window and each dialog to PNG files, under a real X server
// (scripts/screenshots.sh runs it in Xvfb with the xcb platform plugin).
// Usage: programmatore_screenshots <folder>; the exit status is 1 when a picture failed.

#include "CodiciEvento.h"
#include "Collegamento.h"
#include "Configurazione.h"
#include "Form1.h"
#include "Fotografo.h"
#include "Informazioni.h"
#include "Pagine.h"
#include "PerifericaCollegata.h"
#include "QtDomande.h"
#include "statoFrm.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTextStream>

namespace {

using strumenti::Fotografo;
using strumenti::lasciaDisegnare;

void fotografaPagine(app::Form1& form1, Fotografo& fotografo) {
    for (int p = 0; p < app::kNumeroPagine; ++p) {
        form1.SelezionaTab(p);
        fotografo.fotografa(&form1, QStringLiteral("Form1_pagina%1").arg(p));
    }
}

// The progress window as a programming run shows it halfway.
void fotografaStato(link::statoFrm& stato, Fotografo& fotografo) {
    stato.mostra();
    stato.setTesto(QStringLiteral("PROGRAMMAZIONE IN CORSO..."));
    stato.setColoreRiempimento(0x0000FF);
    stato.setColoreTesto(0x0000FF);
    stato.mostraPercentuale(true);
    stato.setPercentuale(40);
    stato.abilitaAnnulla(false);
    fotografo.fotografa(&stato, QStringLiteral("statoFrm"));
    stato.chiudi();
}

void fotografaDialoghi(app::Form1& form1, app::PerifericaCollegata& periferica,
                       Fotografo& fotografo) {
    form1.Configurazione();
    fotografo.fotografa(periferica.collegamento().configurazione(),
                        QStringLiteral("Configurazione"));
    if (auto* c = periferica.collegamento().configurazione())
        c->close();
    lasciaDisegnare(100);

    // The picker lists the codes of the format selected: Contact ID.
    form1.dati().setIndice(editor::Lista::cmbFormatoDati, 1);
    editor::CodiciEvento codici(form1.dati(), 0, &form1);
    codici.show();
    fotografo.fotografa(&codici, QStringLiteral("CodiciEvento"));
    codici.hide();

    fotografaStato(periferica.collegamento().finestraAvanzamento(), fotografo);

    app::Informazioni informazioni(&form1);
    informazioni.show();
    fotografo.fotografa(&informazioni, QStringLiteral("Informazioni"));
    informazioni.hide();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: programmatore_screenshots <folder>\n";
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    Fotografo fotografo(cartella);

    // Started as the program starts.
    app::QtDomande domande;
    app::Form1 form1(domande);
    domande.setGenitore(&form1);
    app::PerifericaCollegata periferica(form1, domande);
    form1.setComandiPeriferica(&periferica);
    form1.avvia();
    // Xvfb runs no window manager, and only a window manager carries out showMaximized();
    // give the window the whole screen as one would.
    form1.setGeometry(form1.screen()->availableGeometry());

    fotografaPagine(form1, fotografo);
    fotografaDialoghi(form1, periferica, fotografo);
    return fotografo.errori().isEmpty() ? 0 : 1;
}
