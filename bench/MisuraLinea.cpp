#include "MisuraLinea.h"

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

constexpr int kGiri = 3;             // alternations of floor and engine, against drift
constexpr int kRisposteEco = 300;    // answers of the bare echo in each round
constexpr int kCorsePerGiro = 6;     // engine runs in each round, programming and reading
constexpr int kCorseIntere = 3;      // whole runs at line pace of each kind; the median counts
constexpr double kRapportoEco = 1.5; // reaction median against the bare echo's
constexpr double kP99Us = 2000;
constexpr double kMargineCorsa = 1.01;
constexpr double kCpuMs = 50;

// Lets the event loop run until `fatto` holds or `massimoMs` passed.
void aspetta(const std::function<bool()>& fatto, int massimoMs) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < massimoMs) {
        QEventLoop ciclo;
        QTimer::singleShot(5, &ciclo, &QEventLoop::quit);
        ciclo.exec();
    }
}

void aggiungi(std::vector<double>& a, const std::vector<double>& b, std::size_t salta) {
    if (b.size() > salta)
        a.insert(a.end(), b.begin() + std::ptrdiff_t(salta), b.end());
}

struct Reazioni {
    std::vector<double> eco;
    std::vector<double> motore;
    QString errore;
};

Reazioni misuraReazioni(UnitaCronometrata& unita) {
    Reazioni r;
    for (int giro = 0; giro < kGiri && r.errore.isEmpty(); ++giro) {
        unita.setModo(UnitaCronometrata::Modo::Eco);
        unita.azzera();
        {
            EcoNudo eco(unita.percorsoDispositivo());
            if (!eco.apri()) {
                r.errore = QStringLiteral("the bare echo cannot open the line");
                break;
            }
            aspetta([&] { return unita.reazioniUs().size() >= kRisposteEco; }, 10000);
            eco.chiudi();
        }
        aggiungi(r.eco, unita.reazioniUs(), 5);
        aspetta([] { return false; }, 20); // the unit sees the line close

        unita.setModo(UnitaCronometrata::Modo::Periferica);
        unita.azzera();
        for (int k = 0; k < kCorsePerGiro && r.errore.isEmpty(); ++k) {
            const EsitoCorsa e = corsa(unita.percorsoDispositivo(),
                                       k % 2 ? Operazione::Lettura : Operazione::Programmazione);
            if (!e.riuscita)
                r.errore = e.errore;
        }
        aggiungi(r.motore, unita.reazioniUs(), 0);
        aspetta([] { return false; }, 20);
    }
    return r;
}

void righeReazione(Tabella& tabella, UnitaCronometrata& unita) {
    const QString misuraMediana = QStringLiteral("line: reaction to \"A\", median");
    const QString misuraP99 = QStringLiteral("line: reaction to \"A\", 99th percentile");
    const QString obiettivoMediana = QStringLiteral("<= 1.5 x bare echo");
    const QString obiettivoP99 = QStringLiteral("< 2000 us");
    const Reazioni r = misuraReazioni(unita);
    if (!r.errore.isEmpty() || r.eco.empty() || r.motore.empty()) {
        const QString perche = QStringLiteral("failed: ") + r.errore;
        tabella.aggiungi({misuraMediana, perche, obiettivoMediana, false});
        tabella.aggiungi({misuraP99, perche, obiettivoP99, false});
        return;
    }
    const double eco = mediana(r.eco);
    const double motore = mediana(r.motore);
    const double p99 = quantile(r.motore, 0.99);
    tabella.aggiungi({misuraMediana,
                      QStringLiteral("%1 us = %2 x bare echo (%3 us); %4 blocks")
                          .arg(numero(motore), numero(motore / eco, 2), numero(eco))
                          .arg(r.motore.size()),
                      obiettivoMediana, motore <= kRapportoEco * eco});
    tabella.aggiungi(
        {misuraP99,
         QStringLiteral("%1 us (bare echo %2 us)").arg(numero(p99), numero(quantile(r.eco, 0.99))),
         obiettivoP99, p99 < kP99Us});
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

// Engine and bare client in turn, so that both meet the same machine.
CorseIntere corseIntere(const SimulatoreInFilo& simulatore, const simulatore::Opzioni& opzioni,
                        Operazione operazione) {
    CorseIntere c;
    const Copione copione = copioneDi(operazione);
    for (int k = 0; k < kCorseIntere && c.errore.isEmpty(); ++k) {
        const EsitoCorsa e = corsa(simulatore.percorsoDispositivo(), operazione);
        const EsitoCorsa n = corsaNuda(simulatore.percorsoDispositivo(), copione);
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

void righeCorseIntere(Tabella& tabella) {
    simulatore::Opzioni opzioni;
    opzioni.velocitaLinea = true;
    SimulatoreInFilo simulatore;
    const bool pronto = simulatore.avvia(opzioni);
    std::vector<double> cpu;
    for (const auto& [operazione, nome] : {std::pair{Operazione::Programmazione, "programming"},
                                           std::pair{Operazione::Lettura, "reading"}}) {
        const QString misura =
            QStringLiteral("run: whole %1 at 9600 bit/s").arg(QLatin1String(nome));
        const QString obiettivo = QStringLiteral("<= 1.01 x bare client's run");
        const CorseIntere c =
            pronto ? corseIntere(simulatore, opzioni, operazione)
                   : CorseIntere{{}, {}, {}, {}, QStringLiteral("no pseudo-terminal")};
        if (!c.errore.isEmpty()) {
            tabella.aggiungi({misura, QStringLiteral("failed: ") + c.errore, obiettivo, false});
            continue;
        }
        if (operazione == Operazione::Programmazione)
            cpu = c.cpu;
        const double motore = mediana(c.motore);
        const double nudo = mediana(c.nudo);
        const double attesi = mediana(c.attesi);
        tabella.aggiungi(
            {misura,
             QStringLiteral("%1 s = %2 x bare client (%3 s) = %4 x line time + pauses (%5 s)")
                 .arg(numero(motore / 1e6, 3), numero(motore / nudo, 4), numero(nudo / 1e6, 3),
                      numero(motore / attesi, 4), numero(attesi / 1e6, 3)),
             obiettivo, motore <= kMargineCorsa * nudo});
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

void misuraLinea(Tabella& tabella) {
    UnitaCronometrata unita(UnitaCronometrata::Modo::Eco);
    if (unita.avvia())
        righeReazione(tabella, unita);
    else
        tabella.aggiungi({QStringLiteral("line: reaction to \"A\""),
                          QStringLiteral("no pseudo-terminal"), QString()});
    righeCorseIntere(tabella);
}

} // namespace bench
