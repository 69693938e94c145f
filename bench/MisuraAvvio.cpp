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

constexpr int kPassaggi = 41; // pairs of start-ups, program and floor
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

double avvioNudo(const Contenuto& contenuto, const std::vector<int>& layoutInPiu) {
    QElapsedTimer t;
    t.start();
    auto f = std::make_unique<FinestraNuda>(contenuto, layoutInPiu);
    f->showMaximized();
    attendiDisegno(*f);
    const double us = double(t.nsecsElapsed()) / 1000.0;
    f.reset();
    QApplication::processEvents();
    return us;
}

struct Pavimento {
    Contenuto contenuto;          // the program's window
    std::vector<int> layoutInPiu; // of each page, then of the rest of the window
    bool uguale = false;          // the floor holds the same, page by page
};

// The floor holding what the program's window holds; the first window also loads fonts and
// styles, and is not counted.
Pavimento pavimento() {
    Pavimento p;
    {
        Programma primo;
        attendiDisegno(primo.form1);
        p.contenuto = contaContenuto(primo.form1);
    }
    {
        const FinestraNuda senza(p.contenuto, {});
        const Contenuto nudo = contaContenuto(senza);
        int fuori = p.contenuto.finestra.layout - nudo.finestra.layout;
        for (std::size_t i = 0; i < p.contenuto.pagine.size() && i < nudo.pagine.size(); ++i) {
            p.layoutInPiu.push_back(p.contenuto.pagine[i].layout - nudo.pagine[i].layout);
            fuori -= p.layoutInPiu.back();
        }
        p.layoutInPiu.push_back(fuori);
    }
    const FinestraNuda con(p.contenuto, p.layoutInPiu);
    p.uguale = contaContenuto(con) == p.contenuto;
    return p;
}

} // namespace

void misuraAvvio(Tabella& tabella) {
    const QString misura = QStringLiteral("start-up: Form1 built and shown, median of pairs");
    const QString obiettivo = QStringLiteral("<= 1.5 x bare window");
    const Pavimento p = pavimento();
    if (!p.uguale) {
        tabella.aggiungi({misura, QStringLiteral("failed: the bare window cannot hold the same"),
                          obiettivo, false});
        return;
    }
    avvioNudo(p.contenuto, p.layoutInPiu);
    // Each pair in turn, the order switched every time, so that both meet the same machine.
    std::vector<double> rapporti;
    std::vector<double> programma;
    std::vector<double> nudo;
    for (int i = 0; i < kPassaggi; ++i) {
        double a = 0;
        double b = 0;
        if (i % 2) {
            b = avvioNudo(p.contenuto, p.layoutInPiu);
            a = avvioProgramma();
        } else {
            a = avvioProgramma();
            b = avvioNudo(p.contenuto, p.layoutInPiu);
        }
        programma.push_back(a);
        nudo.push_back(b);
        rapporti.push_back(a / b);
    }
    const double r = mediana(rapporti);
    const ConteggioControlli& c = p.contenuto.finestra;
    tabella.aggiungi(
        {misura,
         QStringLiteral("%1 x bare window (%2 ms against %3 ms; %4 controls, %5 layouts, "
                        "%6 validators, %7 menu items)")
             .arg(numero(r, 2), numero(mediana(programma) / 1000.0), numero(mediana(nudo) / 1000.0))
             .arg(c.totale())
             .arg(c.layout)
             .arg(c.validatori)
             .arg(c.voci),
         obiettivo, r <= kRapporto});
}

} // namespace bench
