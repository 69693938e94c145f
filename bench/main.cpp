// The project's benchmarks: one table of figures against their targets. Build in Release
// (scripts/benchmark.sh); the exit status is 1 when a figure misses its target or cannot be
// measured.
// Usage: programmatore_bench [--breve] [dati] [avvio] [memoria] [linea] [sequenza]; all of them
// without sections. --breve takes fewer rounds and pairs of the line, for CI.

#include "MisuraAvvio.h"
#include "MisuraLinea.h"
#include "MisuraMemoria.h"
#include "MisuraSequenza.h"
#include "MisureDati.h"
#include "Tabella.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The offscreen platform says at every window shown that it ignores size hints and cannot
// raise a window; the table is what this program prints.
void soloMessaggiUtili(QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
    if (testo.contains(QLatin1String("propagateSizeHints")) ||
        testo.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(testo));
    if (tipo == QtFatalMsg)
        std::abort();
}

// The windows measured here keep their settings, copies and archive in a folder of the run's
// own, never in the user's, unless the caller has named others.
void cartelleDellaProva(const QTemporaryDir& cartella) {
    for (const char* variabile : {"PROGRAMMATORE_IMPOSTAZIONI", "PROGRAMMATORE_DATI"}) {
        if (!qEnvironmentVariableIsSet(variabile))
            qputenv(variabile, QFile::encodeName(cartella.filePath(QLatin1String(variabile))));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(soloMessaggiUtili);
    const QTemporaryDir cartella;
    cartelleDellaProva(cartella);
    QApplication app(argc, argv);
    QStringList sezioni = QApplication::arguments().mid(1);
    const bool breve = sezioni.removeAll(QStringLiteral("--breve")) > 0;
    if (sezioni.isEmpty())
        sezioni = {QStringLiteral("dati"), QStringLiteral("avvio"), QStringLiteral("memoria"),
                   QStringLiteral("linea"), QStringLiteral("sequenza")};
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
    if (sezioni.contains(QLatin1String("sequenza")))
        bench::misuraSequenza(tabella, breve);
    return tabella.stampa() ? 0 : 1;
}
