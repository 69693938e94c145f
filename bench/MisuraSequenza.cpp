/*
 * Times the same verified programming from the window and from the command line and compares the
 * two as a ratio. sequenze() collects the durations pair by pair and stops at the first failure;
 * misuraSequenza() then turns them into a row, or into a failed row with the reason. One temporary
 * folder serves both sides, and one window serves every pair.
 */
#include "MisuraSequenza.h"

#include "MisuraLinea.h"
#include "SequenzaVerificata.h"
#include "Statistica.h"

#include <QTemporaryDir>

#include <vector>

namespace bench {

namespace {

// The window may take 2% longer: 10.1 s against 10 s gives 1.01 and meets the target, 10.3 s gives
// 1.03 and does not.
constexpr double kMargineSequenza = 1.02;

struct Sequenze {
    std::vector<double> finestra; // us
    std::vector<double> riga;     // us
    QString errore;
};

// Window and command line in pairs, the order switched every pair; as with the whole runs,
// the fastest of each is compared.
Sequenze sequenze(const simulatore::Opzioni& opzioni, int coppie) {
    Sequenze s;
    QTemporaryDir cartella;
    if (!cartella.isValid())
        return {{}, {}, QStringLiteral("no temporary folder")};
    // Declared after `cartella`, so the window goes before the folder holding its file is removed.
    FinestraInProva finestra(cartella.path());
    for (int k = 0; k < coppie && s.errore.isEmpty(); ++k) {
        EsitoSequenza f;
        EsitoSequenza r;
        if (k % 2) {
            r = sequenzaRiga(opzioni, cartella.path());
            f = finestra.sequenza(opzioni);
        } else {
            f = finestra.sequenza(opzioni);
            r = sequenzaRiga(opzioni, cartella.path());
        }
        // A pair counts only when both sides finish; if both failed, the window's reason is told.
        if (!f.riuscita || !r.riuscita) {
            s.errore = f.riuscita ? QStringLiteral("command line: ") + r.errore
                                  : QStringLiteral("window: ") + f.errore;
            break;
        }
        s.finestra.push_back(f.durataUs);
        s.riga.push_back(r.durataUs);
    }
    return s;
}

} // namespace

void misuraSequenza(Tabella& tabella, bool breve) {
    simulatore::Opzioni opzioni;
    opzioni.velocitaLinea = true;
    opzioni.pausaMs = kPausaCorseMs;
    const QString misura =
        QStringLiteral("run: window's verified programming at 9600 bit/s, %1 ms pauses")
            .arg(kPausaCorseMs);
    const QString obiettivo = QStringLiteral("<= 1.02 x command line's");
    const Sequenze s = sequenze(opzioni, breve ? 2 : 7);
    // An empty list would make both minima 0 and the ratio 0/0.
    if (!s.errore.isEmpty() || s.finestra.empty()) {
        tabella.aggiungi({misura, QStringLiteral("failed: ") + s.errore, obiettivo, false});
        return;
    }
    const double finestra = minimo(s.finestra);
    const double riga = minimo(s.riga);
    const double rapporto = finestra / riga;
    tabella.aggiungi(
        {misura,
         QStringLiteral("%1 x command line, fastest of %2 each (%3 s against %4 s; medians %5 s "
                        "against %6 s)")
             .arg(numero(rapporto, 4))
             .arg(s.finestra.size())
             .arg(numero(finestra / 1e6, 3), numero(riga / 1e6, 3),
                  numero(mediana(s.finestra) / 1e6, 3), numero(mediana(s.riga) / 1e6, 3)),
         obiettivo, rapporto <= kMargineSequenza});
}

} // namespace bench
