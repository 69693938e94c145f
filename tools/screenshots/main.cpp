// Renders each page of the main window and each dialog to PNG files, under a real X server
// (scripts/screenshots.sh runs it in Xvfb with the xcb platform plugin; the Windows build runs
// under wine there, scripts/windows/screenshots.sh). The live test talks to the simulated unit
// (UnitaProva.h).
// Usage: programmatore_screenshots <folder> [piccolo[NNN] | confronto]; the exit status is 1
// when a picture failed. With "piccolo" (a small screen at 125 %, "piccolo150" at 150 %) the
// pages are pictured and checked (every tab in sight, one scroll bar per direction), and the
// restored window on the whole screen; "Impianti..." and its card are pictured on every screen,
// each window and each of its buttons checked to stand on the screen ("largoNNN": those alone,
// on a wide low screen). With "confronto" the comparison window is pictured and
// checked (every name whole, the window on the screen).

#include "Applicazione.h"
#include "CodiciEvento.h"
#include "Collegamento.h"
#include "Configurazione.h"
#include "Confronto.h"
#include "FinestraConfronto.h"
#include "Form1.h"
#include "FotoImpianti.h"
#include "Fotografo.h"
#include "Informazioni.h"
#include "Pagine.h"
#include "PerifericaCollegata.h"
#include "QtDomande.h"
#include "UnitaProva.h"
#include "statoFrm.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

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
void fotografaStato(comunicazione::statoFrm& stato, Fotografo& fotografo) {
    stato.mostra();
    stato.setTesto(QStringLiteral("PROGRAMMAZIONE IN CORSO..."));
    stato.setFase(comunicazione::Fase::Programmazione);
    stato.setPercentuale(40);
    stato.abilitaAnnulla(false);
    fotografo.fotografa(&stato, QStringLiteral("statoFrm"));
    stato.chiudi();
}

// The live test against the simulated unit, with input 3 reported active.
void fotografaTest(app::PerifericaCollegata& periferica, app::Form1& form1,
                   strumenti::UnitaProva& unita, Fotografo& fotografo) {
    QWidget* test = unita.apriTest(periferica, form1);
    fotografo.fotografa(test, QStringLiteral("frmTest"));
    if (test)
        test->close();
    lasciaDisegnare(100);
}

void fotografaDialoghi(app::Form1& form1, app::PerifericaCollegata& periferica,
                       Fotografo& fotografo) {
    form1.esegui("mnuConfigurazione");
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

// The dialog of "Apri..." as the installer meets it: Qt's own dialog in Italian (Windows' own on
// Windows).
void fotografaDialogoFile(app::QtDomande& domande, Fotografo& fotografo) {
    QTemporaryDir cartella;
    for (const char* nome : {"impianto-rossi.krl", "negozio-bianchi.krl", "ufficio.krl"}) {
        QFile file(cartella.filePath(QLatin1String(nome)));
        file.open(QIODevice::WriteOnly);
    }
    QTimer::singleShot(0, [&] {
        QWidget* dialogo = QApplication::activeModalWidget();
        // Windows' own dialog, which Qt shows there, is no window of Qt's: the screen shows it
        // over the main window.
        if (dialogo && dialogo->testAttribute(Qt::WA_DontShowOnScreen)) {
            lasciaDisegnare(700); // the system's dialog lists its folder
            fotografo.fotografaSchermo(*dialogo, QStringLiteral("DialogoFile"));
        } else {
            fotografo.fotografa(dialogo, QStringLiteral("DialogoFile"));
        }
        if (auto* d = qobject_cast<QDialog*>(dialogo))
            d->reject();
    });
    domande.fileDaAprire(
        {QStringLiteral("File di programmazione (.krl) (*.krl)"), cartella.path()});
}

// Faults of the window on a small screen: a tab out of sight, two scroll bars in one direction.
QString difettiSchermoPiccolo(app::Form1& form1) {
    QStringList difetti;
    auto* schede = form1.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QTabBar* barra = schede->tabBar();
    const QRect finestra = form1.rect();
    for (int t = 0; t < barra->count(); ++t) {
        const QRect tab = barra->tabRect(t);
        const QRect inFinestra(barra->mapTo(&form1, tab.topLeft()), tab.size());
        if (!barra->rect().contains(tab) || !finestra.contains(inFinestra))
            difetti << QStringLiteral("tab %1 out of sight").arg(t);
    }
    for (const Qt::Orientation verso : {Qt::Vertical, Qt::Horizontal}) {
        int visibili = 0;
        for (const QScrollBar* b : form1.findChildren<QScrollBar*>()) {
            // The note field's own bar is the field's, not the page's.
            auto* area = qobject_cast<QAbstractScrollArea*>(b->parentWidget()->parentWidget());
            if (area && !qobject_cast<QScrollArea*>(area))
                continue;
            if (b->isVisible() && b->orientation() == verso)
                ++visibili;
        }
        if (visibili > 1)
            difetti << QStringLiteral("%1 %2 scroll bars")
                           .arg(visibili)
                           .arg(QLatin1String(verso == Qt::Vertical ? "vertical" : "horizontal"));
    }
    return difetti.join(QStringLiteral(", "));
}

// A small screen: every page, with the tab control shrunk to the window and its pages
// scrolling, then the window restored from maximised, with the screen around it to show its
// frame.
void fotografaSchermoPiccolo(app::Form1& form1, Fotografo& fotografo, const QString& prefisso) {
    for (int p = 0; p < app::kNumeroPagine; ++p) {
        form1.SelezionaTab(p);
        const QString nome = QStringLiteral("%1_pagina%2").arg(prefisso).arg(p);
        fotografo.fotografa(&form1, nome);
        if (const QString difetti = difettiSchermoPiccolo(form1); !difetti.isEmpty())
            fotografo.errore(nome, difetti);
    }
    form1.SelezionaTab(app::kPaginaTrasmissioneDigitale);
    form1.showNormal();
    lasciaDisegnare(500);
    // The window fits itself as its frame arrives; on a loaded machine that takes a while.
    const QRect schermo = form1.screen()->availableGeometry();
    for (int attesa = 0; attesa < 25 && !schermo.contains(form1.frameGeometry()); ++attesa)
        lasciaDisegnare(100);
    lasciaDisegnare(300); // and a frame that grows once more is caught
    const QRect cornice = form1.frameGeometry();
    const qreal scala = form1.devicePixelRatioF();
    QTextStream(stdout) << "restored window: frame " << cornice.x() << ',' << cornice.y() << ' '
                        << cornice.width() << 'x' << cornice.height() << " ("
                        << qRound(cornice.width() * scala) << 'x'
                        << qRound(cornice.height() * scala) << " pixels), free screen "
                        << schermo.width() << 'x' << schermo.height() << '\n';
    const QString nome = prefisso + QStringLiteral("_ripristinata");
    // Without a window manager there is no frame to test.
    if (!schermo.contains(cornice))
        fotografo.errore(nome, QStringLiteral("the restored window stands out of the screen"));
    if (const QString difetti = difettiSchermoPiccolo(form1); !difetti.isEmpty())
        fotografo.errore(nome, difetti);
    fotografo.fotografaSchermo(form1, nome);
}

// The comparison with a file that differs in the associations of a number, in long texts and in
// a choice: the rows' whole names, long values elided.
void fotografaConfronto(app::Form1& form1, Fotografo& fotografo) {
    editor::DatiProgrammazione altro;
    for (int s = 0; s < editor::kAssociazioniPerNumero; s += 2)
        altro.setSpunta(static_cast<editor::Spunta>(s), 7, editor::Spuntato);
    altro.seleziona(editor::Opzione::optPulse);
    altro.setTesto(editor::Testo::txtNote,
                   QStringLiteral("Impianto del magazzino: centrale al piano terra, sirena "
                                  "esterna sul lato del cortile, chiave presso il custode."));
    altro.setTesto(editor::Testo::txtSMS, 4,
                   QStringLiteral("Allarme magazzino: intrusione nella zona di carico"));
    form1.mostraConfronto(altro.valori(), editor::confronta(form1.dati().valori(), altro.valori()),
                          app::latoFile(QStringLiteral("magazzino-rossi.krl")),
                          editor::Ambito::Tutto);
    auto* finestra = form1.findChild<app::FinestraConfronto*>();
    const QString nome = QStringLiteral("FinestraConfronto");
    fotografo.fotografa(finestra, nome);
    if (!finestra)
        return;
    const auto* lista = finestra->findChild<QTreeWidget*>(QStringLiteral("lstDifferenze"));
    for (int g = 0; g < lista->topLevelItemCount(); ++g)
        for (int r = 0; r < lista->topLevelItem(g)->childCount(); ++r) {
            const QString testo = lista->topLevelItem(g)->child(r)->text(0);
            if (lista->fontMetrics().horizontalAdvance(testo) >= lista->columnWidth(0))
                fotografo.errore(nome, QStringLiteral("\"%1\" cut").arg(testo));
        }
    if (!finestra->screen()->availableGeometry().contains(finestra->frameGeometry()))
        fotografo.errore(nome, QStringLiteral("the window stands out of the screen"));
    finestra->close();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    app::preparaApplicazione();
    // The pointer out of the way, in the screen's corner, so that no control is pictured in the
    // style's hover colours.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    // "piccolo" or "piccolo150": the pictures' names begin "Piccolo" or "Piccolo150".
    const bool piccolo = argc == 3 && qstrncmp(argv[2], "piccolo", 7) == 0;
    const bool confronto = argc == 3 && qstrcmp(argv[2], "confronto") == 0;
    // "largo125" or "largo150": a wide low screen (1366 by 768) at that scale, "Impianti..."
    // alone, its pictures named "Largo125..." or "Largo150...".
    const bool largo = argc == 3 && qstrncmp(argv[2], "largo", 5) == 0;
    if (argc != 2 && !piccolo && !confronto && !largo) {
        QTextStream(stderr) << "usage: programmatore_screenshots <folder> [piccolo[NNN] | "
                               "largoNNN | confronto]\n";
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(cartella);
    Fotografo fotografo(cartella);
    // The window's texts in a proportional face, whatever fonts the machine has.
    const QFontInfo font(QApplication::font());
    QTextStream(stdout) << "window font: " << font.family() << '\n';
    if (font.fixedPitch())
        fotografo.errore(QStringLiteral("Form1"),
                         QStringLiteral("the window's font is monospaced"));

    // A simulated unit for the live test.
    strumenti::UnitaProva unita;
    if (QString errore; !unita.avvia(errore)) {
        QTextStream(stderr) << errore << '\n';
        return 1;
    }

    // Started as the program starts.
    app::QtDomande domande;
    app::Form1 form1(domande);
    domande.setGenitore(&form1);
    app::PerifericaCollegata periferica(form1, domande);
    form1.setComandiPeriferica(&periferica);
    form1.avvia();

    if (confronto) {
        fotografaConfronto(form1, fotografo);
        return fotografo.errori().isEmpty() ? 0 : 1;
    }
    if (largo) {
        strumenti::fotografaImpianti(
            form1, fotografo, QStringLiteral("Largo%1_").arg(QString::fromLatin1(argv[2] + 5)));
        return fotografo.errori().isEmpty() ? 0 : 1;
    }
    if (piccolo) {
        const QString prefisso = QStringLiteral("Piccolo") + QString::fromLatin1(argv[2] + 7);
        fotografaSchermoPiccolo(form1, fotografo, prefisso);
        strumenti::fotografaImpianti(form1, fotografo, prefisso + QLatin1Char('_'));
        return fotografo.errori().isEmpty() ? 0 : 1;
    }
    fotografaPagine(form1, fotografo);
    fotografaDialogoFile(domande, fotografo);
    fotografaDialoghi(form1, periferica, fotografo);
    fotografaTest(periferica, form1, unita, fotografo);
    strumenti::fotografaImpianti(form1, fotografo, QString());
    return fotografo.errori().isEmpty() ? 0 : 1;
}
