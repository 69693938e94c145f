#include "Applicazione.h"
#include "Archivio.h"
#include "AvvioDiProva.h"
#include "CartellaDati.h"
#include "ConsoleRiga.h"
#include "Disco.h"
#include "Esegui.h"
#include "FileRecenti.h"
#include "FinestraProgramma.h"
#include "Form1.h"
#include "ImportazioneIniziale.h"
#include "PerifericaDimostrativa.h"
#include "QtDomande.h"
#include "RigaDiComando.h"
#include "Transazione.h"

#include <QApplication>
#include <QFileInfo>
#include <QStatusBar>

#include <memory>
#include <optional>

namespace {

// The action the command line asks for, before there is an application to ask: the window,
// or one that runs without it; nothing for a wrong command line. Qt's own options are left to
// the application that takes them. Only the options decide it,
// and their names are plain ASCII, so the narrow arguments serve; the command itself, with its
// file names, is read later from QCoreApplication::arguments(), which on Windows takes the wide
// command line.
std::optional<cli::Azione> azioneChiesta(int argc, char* argv[]) {
    QStringList grezzi;
    for (int i = 1; i < argc; ++i)
        grezzi.append(QString::fromLocal8Bit(argv[i]));
    const cli::Analisi analisi = cli::analizza(cli::senzaOpzioniQt(grezzi));
    if (!analisi.errore.isEmpty())
        return std::nullopt;
    return analisi.comando.azione;
}

cli::Analisi analisiDellaRiga() {
    // The window's QApplication has taken Qt's options it knows; the rest are no command's.
    return cli::analizza(cli::senzaOpzioniQt(QCoreApplication::arguments().mid(1)));
}

// The line of a failure the window reports before it opens, on the console it was started from.
int rifiuta(const QString& testo, int esito) {
    cli::collegaConsole();
    QTextStream(stderr) << testo << Qt::endl;
    return esito;
}

int finestra(QApplication& applicazione, const cli::Comando& comando) {
    if (comando.simulatore && !cli::PerifericaDimostrativa::disponibile())
        return rifiuta(cli::PerifericaDimostrativa::testoNonDisponibile(), cli::RigaErrata);
    if (!app::preparaApplicazione()) {
        // A note for whoever reads standard error (a terminal, a log); the window opens anyway.
        QTextStream(stderr) << "Traduzioni italiane di Qt non trovate: i testi di Qt restano in "
                               "inglese."
                            << Qt::endl;
    }
    // Data an earlier version kept in Windows' roaming profile come to the local folder first.
    const QString spostati = impostazioni::spostaDatiPrecedenti();
    if (!spostati.isEmpty())
        QTextStream(stderr) << spostati << Qt::endl;
    // The window never waits for the archive's integrity check (seconds on a company's file):
    // when the file is due for it (once a day), it starts now and runs beside the window.
    archivio::setControlloInSottofondo(true);
    // Before the check's and the sync's threads open the archive.
    archivio::caricaDriver();
    if (QFileInfo::exists(archivio::percorsoPredefinito()))
        archivio::avviaControllo(archivio::percorsoPredefinito());
    app::QtDomande domande;
    cli::FinestraProgramma programma(domande);
    domande.setGenitore(&programma.form1());
    if (QString errore; comando.simulatore && !programma.avviaSimulatore(errore))
        return rifiuta(errore, cli::NonRiuscito);
    // Before the file named opens, which makes it a recent file.
    const app::ImportazioneIniziale iniziale =
        app::preparaImportazioneIniziale(programma.form1().fileRecenti().elenco());
    QObject::connect(&programma.form1(), &app::Form1::programmaTerminato, &applicazione,
                     &QApplication::quit, Qt::QueuedConnection);
    programma.avvia(comando.file);
    if (!spostati.isEmpty())
        programma.form1().statusBar()->showMessage(spostati);
    // A file the user named (on the command line, from the desktop) comes first: the offer then
    // waits in the status bar until the user takes it up.
    if (iniziale.offerta && comando.file.isEmpty())
        app::offriImportazioneIniziale(domande, iniziale.recenti);
    else if (iniziale.offerta)
        programma.form1().attendiImportazioneIniziale(iniziale.recenti);
    if (app::avvioDiProva())
        app::avviaProva(programma.form1());
    return applicazione.exec();
}

// The sheet's PDF and its printed pages lay their text out with the system's fonts, which take a
// GUI application; they draw on no screen, so they need no display either.
std::unique_ptr<QCoreApplication> applicazioneRiga(int& argc, char* argv[],
                                                   std::optional<cli::Azione> azione) {
    if (azione != cli::Azione::Rapporto && azione != cli::Azione::Stampa)
        return std::make_unique<QCoreApplication>(argc, argv);
#ifndef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    files::ignoraSegnaleLimiteDimensione();
    const std::optional<cli::Azione> azione = azioneChiesta(argc, argv);
    if (azione == cli::Azione::Finestra) {
        QApplication applicazione(argc, argv);
        const cli::Analisi analisi = analisiDellaRiga();
        if (!analisi.errore.isEmpty())
            return rifiuta(analisi.errore, cli::RigaErrata);
        return finestra(applicazione, analisi.comando);
    }
    const std::unique_ptr<QCoreApplication> applicazione = applicazioneRiga(argc, argv, azione);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAMMATORE_VERSIONE));
    cli::collegaConsole();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (const QString spostati = impostazioni::spostaDatiPrecedenti(); !spostati.isEmpty())
        err << spostati << '\n';
    const cli::Analisi analisi = analisiDellaRiga();
    if (!analisi.errore.isEmpty()) {
        err << analisi.errore << '\n';
        return cli::RigaErrata;
    }
    return cli::chiudiUscite(cli::esegui(analisi.comando, out, err), analisi.comando, out, err);
}
