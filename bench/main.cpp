// The project's benchmarks: one table of figures against their targets. Build in Release
// (scripts/benchmark.sh); the exit status is 1 when a figure misses its target or cannot be
// measured.
// Usage: programmatore_bench [--breve] [dati] [avvio] [memoria] [linea]; all of them without
// sections. --breve takes fewer rounds and pairs of the line, for CI.

#include "MisuraAvvio.h"
#include "MisuraLinea.h"
#include "MisuraMemoria.h"
#include "MisureDati.h"
#include "Tabella.h"

#include <QApplication>

#include <cstdio>

namespace {

// The offscreen platform says at every window shown that it ignores size hints; the table is
// what this program prints.
void soloMessaggiUtili(QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
    if (testo.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(testo));
    if (tipo == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(soloMessaggiUtili);
    QApplication app(argc, argv);
    QStringList sezioni = QApplication::arguments().mid(1);
    const bool breve = sezioni.removeAll(QStringLiteral("--breve")) > 0;
    if (sezioni.isEmpty())
        sezioni = {QStringLiteral("dati"), QStringLiteral("avvio"), QStringLiteral("memoria"),
                   QStringLiteral("linea")};
    bench::Tabella tabella;
    if (sezioni.contains(QLatin1String("dati"))) {
        bench::misuraFile(tabella);
        bench::misuraImmagine(tabella);
    }
    if (sezioni.contains(QLatin1String("avvio")))
        bench::misuraAvvio(tabella);
    if (sezioni.contains(QLatin1String("memoria")))
        bench::misuraMemoria(tabella);
    if (sezioni.contains(QLatin1String("linea")))
        bench::misuraLinea(tabella, breve);
    return tabella.stampa() ? 0 : 1;
}
