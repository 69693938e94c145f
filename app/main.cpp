#include "Esegui.h"
#include "Form1.h"
#include "PerifericaCollegata.h"
#include "QtDomande.h"
#include "RigaDiComando.h"

#include <QApplication>

namespace {

int finestra(int argc, char* argv[], const cli::Comando& comando) {
    QApplication applicazione(argc, argv);
    app::QtDomande domande;
    app::Form1 form1(domande);
    domande.setGenitore(&form1);
    app::PerifericaCollegata periferica(form1, domande);
    form1.setComandiPeriferica(&periferica);
    QObject::connect(&form1, &app::Form1::programmaTerminato, &applicazione, &QApplication::quit,
                     Qt::QueuedConnection);
    form1.avvia();
    (void)comando;
    return applicazione.exec();
}

} // namespace

int main(int argc, char* argv[]) {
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
        return finestra(argc, argv, analisi.comando);
    QCoreApplication applicazione(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAMMATORE_VERSIONE));
    QTextStream out(stdout);
    return cli::esegui(analisi.comando, out, err);
}
