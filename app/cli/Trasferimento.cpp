#include "Trasferimento.h"

#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"
#include "Dispositivo.h"
#include "DomandeRiga.h"
#include "FileProgrammazione.h"
#include "IndicatoreRiga.h"
#include "MotoreTrasferimento.h"
#include "PortaRiga.h"
#include "TemporizzatoreQt.h"

#include <QEventLoop>

namespace cli {

namespace {

// Runs `operazione` of the engine until the run is over. The engine's own watchdogs end a run
// on a silent line, so the loop always ends.
bool esegui(const Linea& linea, void (comunicazione::MotoreTrasferimento::*operazione)(),
            comunicazione::MotoreTrasferimento::CostruisciImmagine costruisci,
            comunicazione::MotoreTrasferimento::RipristinaImmagine ripristina, QTextStream& err) {
    PortaRiga porta;
    porta.setDispositivo(linea.dispositivo);
    comunicazione::TemporizzatoreQt timer1;
    comunicazione::TemporizzatoreQt timer2;
    QEventLoop ciclo;
    IndicatoreRiga indicatore(err, [&ciclo] { ciclo.quit(); });
    DomandeRiga domande(err, [&porta] { return porta.motivoMancataApertura(); });
    comunicazione::MotoreTrasferimento motore(porta, timer1, timer2, indicatore, domande,
                                              std::move(costruisci), std::move(ripristina));
    motore.setProgrammiConcorrenti(comunicazione::programmiCheOccupanoLePorte);
    // A name the system would store under other bytes is refused, as for programming files.
    if (!linea.traccia.isEmpty() && !files::nomeRappresentabile(linea.traccia)) {
        err << QStringLiteral("Impossibile scrivere la traccia in %1: nome non valido\n")
                   .arg(linea.traccia);
        return false;
    }
    if (QString motivo; !motore.traccia().setFile(linea.traccia, &motivo)) {
        err << QStringLiteral("Impossibile scrivere la traccia in %1: %2\n")
                   .arg(linea.traccia, motivo);
        return false;
    }
    (motore.*operazione)();
    if (indicatore.inCorso()) // a port that does not open ends the run before it waits
        ciclo.exec();
    porta.chiudi();
    return indicatore.terminata() && domande.mostrati() == 0;
}

} // namespace

bool programmaPeriferica(const Linea& linea, const editor::DatiProgrammazione& dati,
                         QTextStream& err) {
    return esegui(
        linea, &comunicazione::MotoreTrasferimento::Programma,
        [&dati] { return image::costruisciImmagine(dati); }, {}, err);
}

bool leggiPeriferica(const Linea& linea, editor::DatiProgrammazione& dati, QTextStream& err) {
    image::ImmagineMemoria immagine;
    if (!leggiImmagine(linea, immagine, err))
        return false;
    image::AggiornaCampi(immagine, dati);
    return true;
}

bool leggiImmagine(const Linea& linea, image::ImmagineMemoria& immagine, QTextStream& err) {
    return esegui(
        linea, &comunicazione::MotoreTrasferimento::Leggi, {},
        [&immagine](const image::ImmagineMemoria& letta) { immagine = letta; }, err);
}

} // namespace cli
