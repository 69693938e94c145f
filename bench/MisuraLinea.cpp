#include "MisuraLinea.h"

#include "AttesaCiclo.h"
#include "ClienteNudo.h"
#include "CorsaMisurata.h"
#include "EcoNudo.h"
#include "SimulatoreInFilo.h"
#include "Statistica.h"
#include "TabellaBlocchi.h"
#include "Trasmissione.h"
#include "UnitaCronometrata.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace bench {

namespace {

// Each figure against a floor is the median of paired ratios: a round measures the floor and
// then the engine, and gives one ratio; the rounds alternate the two all through the run.
// A reaction round is short (a fifth of a second), so that both halves of it meet the same
// load of the machine. The 99th percentile is that of all rounds' samples, the engine's
// against the floor's: a loaded machine stretches the floor's tail as much as the engine's. The
// tails of both come from rare waits for the processor, so the target leaves them room.
constexpr int kRisposteEco = 40;     // answers of the bare echo in each round
constexpr double kRapportoEco = 1.5; // reaction median against the bare echo's
constexpr double kRapportoP99 = 5;   // reaction 99th percentile against the bare echo's
constexpr double kMargineCorsa = 1.01;
constexpr double kCpuMs = 50;

struct Ripetizioni {
    int giri;        // rounds of bare echo and engine
    int corseIntere; // pairs of whole runs at line pace of each kind
};

Ripetizioni ripetizioni(bool breve) {
    return breve ? Ripetizioni{80, 5} : Ripetizioni{160, 9};
}

void aggiungi(std::vector<double>& a, const std::vector<double>& b, std::size_t salta) {
    if (b.size() > salta)
        a.insert(a.end(), b.begin() + std::ptrdiff_t(salta), b.end());
}

// One round's reaction times, in microseconds.
struct Giro {
    std::vector<double> eco;
    std::vector<double> motore;
};

struct Reazioni {
    std::vector<double> rapporti; // each round's engine median against its echo median
    std::vector<double> eco;      // all rounds' samples
    std::vector<double> motore;
    QString errore;
};

QString misuraEco(UnitaCronometrata& unita, std::vector<double>& campioni) {
    unita.setModo(UnitaCronometrata::Modo::Eco);
    unita.azzera();
    {
        EcoNudo eco(unita.percorsoDispositivo());
        if (!eco.apri())
            return QStringLiteral("the bare echo cannot open the line");
        aspetta([&] { return unita.reazioniUs().size() >= kRisposteEco; }, 10000);
        eco.chiudi();
    }
    aggiungi(campioni, unita.reazioniUs(), 5);
    aspetta([] { return false; }, 20); // the unit sees the line close
    return {};
}

// One run of the engine, programming or reading.
QString misuraMotore(UnitaCronometrata& unita, Operazione operazione,
                     std::vector<double>& campioni) {
    unita.setModo(UnitaCronometrata::Modo::Periferica);
    unita.azzera();
    const EsitoCorsa e = corsa(unita.percorsoDispositivo(), operazione);
    if (!e.riuscita)
        return e.errore;
    aggiungi(campioni, unita.reazioniUs(), 0);
    aspetta([] { return false; }, 20);
    return {};
}

Reazioni misuraReazioni(UnitaCronometrata& unita, int giri) {
    Reazioni r;
    for (int giro = 0; giro < giri && r.errore.isEmpty(); ++giro) {
        Giro g;
        r.errore = misuraEco(unita, g.eco);
        if (r.errore.isEmpty())
            r.errore = misuraMotore(
                unita, giro % 2 ? Operazione::Lettura : Operazione::Programmazione, g.motore);
        if (!r.errore.isEmpty() || g.eco.empty() || g.motore.empty())
            break;
        r.rapporti.push_back(mediana(g.motore) / mediana(g.eco));
        r.eco.insert(r.eco.end(), g.eco.begin(), g.eco.end());
        r.motore.insert(r.motore.end(), g.motore.begin(), g.motore.end());
    }
    return r;
}

void righeReazione(Tabella& tabella, int giri) {
    const QString misuraMediana = QStringLiteral("line: reaction to \"A\", median of rounds");
    const QString misuraP99 = QStringLiteral("line: reaction to \"A\", 99th percentile");
    const QString obiettivoMediana = QStringLiteral("<= 1.5 x bare echo");
    const QString obiettivoP99 = QStringLiteral("<= 5 x bare echo's");
    UnitaCronometrata unita(UnitaCronometrata::Modo::Eco);
    const Reazioni r = unita.avvia() ? misuraReazioni(unita, giri)
                                     : Reazioni{{}, {}, {}, QStringLiteral("no pseudo-terminal")};
    if (!r.errore.isEmpty() || r.rapporti.empty()) {
        const QString perche = QStringLiteral("failed: ") + r.errore;
        tabella.aggiungi({misuraMediana, perche, obiettivoMediana, false});
        tabella.aggiungi({misuraP99, perche, obiettivoP99, false});
        return;
    }
    const double rapporto = mediana(r.rapporti);
    const double p99 = quantile(r.motore, 0.99);
    const double p99Eco = quantile(r.eco, 0.99);
    const double rapportoP99 = p99 / p99Eco;
    tabella.aggiungi(
        {misuraMediana,
         QStringLiteral("%1 x bare echo (%2 us against %3 us); %4 rounds, %5 blocks")
             .arg(numero(rapporto, 2), numero(mediana(r.motore)), numero(mediana(r.eco)))
             .arg(r.rapporti.size())
             .arg(r.motore.size()),
         obiettivoMediana, rapporto <= kRapportoEco});
    tabella.aggiungi({misuraP99,
                      QStringLiteral("%1 x bare echo's (%2 us against %3 us)")
                          .arg(numero(rapportoP99, 2), numero(p99), numero(p99Eco)),
                      obiettivoP99, rapportoP99 <= kRapportoP99});
}

// Line time of the bytes plus the simulator's pauses: its wait before the first frame and
// its pause after each block's answer.
double tempoAttesoUs(const EsitoCorsa& e, const simulatore::Opzioni& o) {
    return double(simulatore::tempoLineaUs(e.byteLinea)) +
           1000.0 * (o.intervalloProntoMs + image::kNumeroBlocchi * o.pausaMs);
}

struct CorseIntere {
    std::vector<double> motore; // run times of the engine, us
    std::vector<double> nudo;   // run times of the bare client, us
    std::vector<double> attesi; // line time + pauses of each engine run, us
    std::vector<double> cpu;    // engine runs' CPU time, us
    QString errore;
};

// Engine and bare client in pairs, the order switched every pair, so that both meet the same
// machine. A loaded machine only ever adds time to a run, and more to some runs than to others:
// the fastest run of each is the one it disturbed least, and the two fastest are compared.
CorseIntere corseIntere(const SimulatoreInFilo& simulatore, const simulatore::Opzioni& opzioni,
                        Operazione operazione, int coppie) {
    CorseIntere c;
    const Copione copione = copioneDi(operazione);
    for (int k = 0; k < coppie && c.errore.isEmpty(); ++k) {
        EsitoCorsa e;
        EsitoCorsa n;
        if (k % 2) {
            n = corsaNuda(simulatore.percorsoDispositivo(), copione);
            e = corsa(simulatore.percorsoDispositivo(), operazione);
        } else {
            e = corsa(simulatore.percorsoDispositivo(), operazione);
            n = corsaNuda(simulatore.percorsoDispositivo(), copione);
        }
        if (!e.riuscita || !n.riuscita) {
            c.errore = e.riuscita ? QStringLiteral("bare client: ") + n.errore : e.errore;
            break;
        }
        c.motore.push_back(e.durataUs);
        c.nudo.push_back(n.durataUs);
        c.attesi.push_back(tempoAttesoUs(e, opzioni));
        if (e.cpuUs >= 0)
            c.cpu.push_back(e.cpuUs);
    }
    return c;
}

void righeCorseIntere(Tabella& tabella, int coppie) {
    simulatore::Opzioni opzioni;
    opzioni.velocitaLinea = true;
    opzioni.pausaMs = kPausaCorseMs;
    SimulatoreInFilo simulatore;
    const bool pronto = simulatore.avvia(opzioni);
    std::vector<double> cpu;
    for (const auto& [operazione, nome] : {std::pair{Operazione::Programmazione, "programming"},
                                           std::pair{Operazione::Lettura, "reading"}}) {
        const QString misura = QStringLiteral("run: whole %1 at 9600 bit/s, %2 ms pauses")
                                   .arg(QLatin1String(nome))
                                   .arg(kPausaCorseMs);
        const QString obiettivo = QStringLiteral("<= 1.01 x bare client's run");
        const CorseIntere c =
            pronto ? corseIntere(simulatore, opzioni, operazione, coppie)
                   : CorseIntere{{}, {}, {}, {}, QStringLiteral("no pseudo-terminal")};
        if (!c.errore.isEmpty()) {
            tabella.aggiungi({misura, QStringLiteral("failed: ") + c.errore, obiettivo, false});
            continue;
        }
        if (operazione == Operazione::Programmazione)
            cpu = c.cpu;
        const double motore = minimo(c.motore);
        const double rapporto = motore / minimo(c.nudo);
        const double attesi = mediana(c.attesi);
        tabella.aggiungi(
            {misura,
             QStringLiteral("%1 x bare client, fastest of %2 runs each (%3 s against %4 s); %5 x "
                            "line time + pauses (%6 s)")
                 .arg(numero(rapporto, 4))
                 .arg(c.motore.size())
                 .arg(numero(motore / 1e6, 3), numero(minimo(c.nudo) / 1e6, 3),
                      numero(motore / attesi, 4), numero(attesi / 1e6, 3)),
             obiettivo, rapporto <= kMargineCorsa});
    }
    const QString misuraCpu = QStringLiteral("run: CPU time of a programming run");
    if (cpu.empty()) {
        tabella.aggiungi(
            {misuraCpu, QStringLiteral("not measured"), QStringLiteral("< 50 ms"), false});
        return;
    }
    const double ms = mediana(cpu) / 1000.0;
    tabella.aggiungi(
        {misuraCpu, numero(ms) + QStringLiteral(" ms"), QStringLiteral("< 50 ms"), ms < kCpuMs});
}

} // namespace

void misuraLinea(Tabella& tabella, bool breve) {
    const Ripetizioni quante = ripetizioni(breve);
    righeReazione(tabella, quante.giri);
    righeCorseIntere(tabella, quante.corseIntere);
}

} // namespace bench
