#include "Form1.h"
#include "QtDomande.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    app::QtDomande domande;
    app::Form1 finestra(domande);
    domande.setGenitore(&finestra);
    QObject::connect(&finestra, &app::Form1::programmaTerminato, &applicazione, &QApplication::quit,
                     Qt::QueuedConnection);
    finestra.avvia();
    return applicazione.exec();
}
