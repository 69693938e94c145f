#include "Applicazione.h"
#include "Disco.h"
#include "Esegui.h"
#include "FinestraProgramma.h"
#include "Form1.h"
#include "PerifericaDimostrativa.h"
#include "QtDomande.h"
#include "RigaDiComando.h"

#include <QApplication>

#include <memory>

namespace {

int finestra(int argc, char* argv[], const cli::Comando& comando, QTextStream& err) {
    if (comando.simulatore && !cli::PerifericaDimostrativa::disponibile()) {
        err << cli::PerifericaDimostrativa::testoNonDisponibile() << Qt::endl;
        return cli::RigaErrata;
    }
    QApplication applicazione(argc, argv);
    if (!app::preparaApplicazione())
        err << "Traduzioni italiane di Qt non trovate: i testi di Qt restano in inglese."
            << Qt::endl;
    app::QtDomande domande;
    cli::FinestraProgramma programma(domande);
    domande.setGenitore(&programma.form1());
    if (QString errore; comando.simulatore && !programma.avviaSimulatore(errore)) {
        err << errore << Qt::endl;
        return cli::NonRiuscito;
    }
    QObject::connect(&programma.form1(), &app::Form1::programmaTerminato, &applicazione,
                     &QApplication::quit, Qt::QueuedConnection);
    programma.avvia(comando.file);
    return applicazione.exec();
}

// The report's PDF lays its text out with the system's fonts, which take a GUI application;
// it draws on no screen, so it needs no display either.
std::unique_ptr<QCoreApplication> applicazioneRiga(int& argc, char* argv[],
                                                   const cli::Comando& comando) {
    if (comando.azione != cli::Azione::Rapporto)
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
    QStringList argomenti;
    for (int i = 1; i < argc; ++i)
        argomenti.append(QString::fromLocal8Bit(argv[i]));
    const cli::Analisi analisi = cli::analizza(argomenti);
    QTextStream err(stderr);
    if (!analisi.errore.isEmpty()) {
        err << analisi.errore << '\n';
        return cli::RigaErrata;
    }
    if (analisi.comando.azione == cli::Azione::Finestra)
        return finestra(argc, argv, analisi.comando, err);
    const std::unique_ptr<QCoreApplication> applicazione =
        applicazioneRiga(argc, argv, analisi.comando);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAMMATORE_VERSIONE));
    QTextStream out(stdout);
    return cli::esegui(analisi.comando, out, err);
}
