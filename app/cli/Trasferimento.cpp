#include "Trasferimento.h"

#include "AggiornaCampi.h"
#include "Apparato.h"
#include "DomandeRiga.h"
#include "FileProgrammazione.h"
#include "IndicatoreRiga.h"
#include "MotoreTrasferimento.h"
#include "TestiFile.h"

#include <QEventLoop>

namespace cli {

namespace {

// Runs `operazione` of the engine until the run is over. The engine's own watchdogs end a run
// on a silent line, so the loop always ends.
bool esegui(const Linea& linea, void (comunicazione::MotoreTrasferimento::*operazione)(),
            comunicazione::MotoreTrasferimento::CostruisciImmagine costruisci,
            comunicazione::MotoreTrasferimento::RipristinaImmagine ripristina, QTextStream& err,
            QString* interruzione = nullptr, bool* raggiunta = nullptr) {
    QEventLoop ciclo;
    IndicatoreRiga indicatore(err, linea.avanzamento, [&ciclo] { ciclo.quit(); });
    comunicazione::Linea* sullaLinea = nullptr;
    DomandeRiga domande(
        err, [&sullaLinea] { return sullaLinea->motivoMancataApertura(); },
        [&indicatore] { indicatore.interrompiRiga(); });
    comunicazione::Apparato apparato(indicatore, domande, std::move(costruisci),
                                     std::move(ripristina));
    sullaLinea = &apparato.linea();
    apparato.linea().setDispositivo(linea.dispositivo);
    comunicazione::MotoreTrasferimento& motore = apparato.motore();
    comunicazione::TracciaLinea& traccia = apparato.linea().traccia();
    // The trace's target is checked as a programming file's is: a name the system would store
    // under other bytes, a folder, a pipe or a device is refused before the port opens.
    if (files::Esito esito = files::Esito::Ok; !traccia.setFile(linea.traccia, &esito)) {
        const QString causa = app::causaErroreFile(esito);
        err << QStringLiteral("Impossibile scrivere la traccia in %1: %2\n")
                   .arg(linea.traccia,
                        causa.isEmpty() ? QStringLiteral("impossibile aprire") : causa);
        return false;
    }
    (motore.*operazione)();
    if (indicatore.inCorso()) // a port that does not open ends the run before it waits
        ciclo.exec();
    apparato.linea().chiudi();
    traccia.scrivi();
    if (interruzione)
        *interruzione = motore.interruzione();
    if (raggiunta)
        *raggiunta = motore.perifericaRaggiunta();
    // The run's own outcome stays what it was.
    if (const QString motivo = traccia.incompleta(); !motivo.isEmpty())
        err << QStringLiteral("La traccia in %1 non è stata scritta per intero: %2\n")
                   .arg(linea.traccia, motivo);
    return indicatore.terminata() && domande.mostrati() == 0;
}

} // namespace

bool scriviImmagine(const Linea& linea, const image::ImmagineMemoria& immagine, QTextStream& err,
                    QString* interruzione, bool* raggiunta) {
    return esegui(
        linea, &comunicazione::MotoreTrasferimento::Programma, [&immagine] { return immagine; }, {},
        err, interruzione, raggiunta);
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

bool CorseRiga::leggiPer(Ricevi ricevi, Fine fine) {
    image::ImmagineMemoria immagine;
    const bool letta = leggiImmagine(linea_, immagine, err_);
    if (letta)
        ricevi(immagine);
    fine(letta);
    return true;
}

bool CorseRiga::programmaPoi(const image::ImmagineMemoria& immagine, Fine fine) {
    fine(scriviImmagine(linea_, immagine, err_, &interruzione_, &raggiunta_));
    return true;
}

} // namespace cli
