#include "MisuraAvvio.h"

#include "FinestraNuda.h"
#include "Form1.h"
#include "PerifericaCollegata.h"
#include "QtDomande.h"
#include "Statistica.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <memory>

namespace bench {

namespace {

constexpr int kPassaggi = 11;
constexpr double kRapporto = 1.5;

// Until the window is on the (offscreen) screen and drawn once.
void attendiDisegno(QWidget& finestra) {
    while (!finestra.windowHandle() || !finestra.windowHandle()->isExposed())
        QApplication::processEvents();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The program's own start-up: the window, its link, then the start-up sequence.
struct Programma {
    app::QtDomande domande;
    app::Form1 form1{domande};
    app::PerifericaCollegata periferica{form1, domande};
    Programma() {
        domande.setGenitore(&form1);
        form1.setComandiPeriferica(&periferica);
        form1.avvia();
    }
};

double avvioProgramma() {
    QElapsedTimer t;
    t.start();
    auto p = std::make_unique<Programma>();
    attendiDisegno(p->form1);
    const double us = double(t.nsecsElapsed()) / 1000.0;
    p.reset();
    QApplication::processEvents();
    return us;
}

double avvioNudo(const ConteggioControlli& conteggio) {
    QElapsedTimer t;
    t.start();
    auto f = std::make_unique<FinestraNuda>(conteggio);
    f->showMaximized();
    attendiDisegno(*f);
    const double us = double(t.nsecsElapsed()) / 1000.0;
    f.reset();
    QApplication::processEvents();
    return us;
}

} // namespace

void misuraAvvio(Tabella& tabella) {
    ConteggioControlli conteggio;
    {
        Programma primo; // the first one also loads fonts and styles: not counted
        attendiDisegno(primo.form1);
        conteggio = contaControlli(primo.form1);
    }
    avvioNudo(conteggio);
    std::vector<double> programma;
    std::vector<double> nudo;
    for (int i = 0; i < kPassaggi; ++i) {
        programma.push_back(avvioProgramma());
        nudo.push_back(avvioNudo(conteggio));
    }
    const double p = mediana(programma) / 1000.0;
    const double n = mediana(nudo) / 1000.0;
    tabella.aggiungi({QStringLiteral("start-up: Form1 built and shown, median"),
                      QStringLiteral("%1 ms = %2 x bare window (%3 ms, %4 controls)")
                          .arg(numero(p), numero(p / n, 2), numero(n))
                          .arg(conteggio.totale()),
                      QStringLiteral("<= 1.5 x bare window"), p <= kRapporto * n});
}

} // namespace bench
