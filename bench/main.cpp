// The project's benchmarks: one table of figures against their targets. Build in Release
// (scripts/benchmark.sh); the exit status is 1 when a target is missed.

#include "MisuraMemoria.h"
#include "MisureDati.h"
#include "Tabella.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bench::Tabella tabella;
    bench::misuraFile(tabella);
    bench::misuraImmagine(tabella);
    bench::misuraMemoria(tabella);
    return tabella.stampa() ? 0 : 1;
}
