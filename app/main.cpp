#include "Esegui.h"
#include "RigaDiComando.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>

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
    if (analisi.comando.azione != cli::Azione::Finestra) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAMMATORE_VERSIONE));
        QTextStream out(stdout);
        return cli::esegui(analisi.comando, out, err);
    }
    QApplication app(argc, argv);
    QMainWindow w;
    w.setObjectName(QStringLiteral("Form1"));
    w.setWindowTitle(QStringLiteral("Programmazione periferiche 59347"));
    w.showMaximized();
    return app.exec();
}
