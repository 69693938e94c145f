// simulatore-periferica: plays the unit on a pseudo-terminal. The first line of its standard
// output names the device to bind as the serial port; the line's events go to standard error.

#include "Console.h"
#include "FileMemoria.h"
#include "LettoreRighe.h"
#include "RigaComando.h"
#include "SimulatorePty.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

using namespace simulatore;

namespace {

QTextStream& uscita() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& diagnostica() {
    static QTextStream s(stderr);
    return s;
}

void scrivi(QTextStream& s, const QString& testo) {
    if (!testo.isEmpty())
        s << testo << Qt::endl; // flushed, for whoever reads the other end of a pipe
}

void registraEventi(SimulatorePty& sim) {
    auto& d = diagnostica();
    QObject::connect(&sim, &SimulatorePty::frameMemorizzato, [&d](int blocco) {
        scrivi(d, QStringLiteral("Blocco %1 memorizzato.").arg(blocco));
    });
    QObject::connect(&sim, &SimulatorePty::frameRisposto, [&d](int blocco) {
        scrivi(d, QStringLiteral("Risposta al blocco %1 inviata.").arg(blocco));
    });
    QObject::connect(&sim, &SimulatorePty::frameScartato,
                     [&d] { scrivi(d, QStringLiteral("Frame scartato.")); });
    QObject::connect(&sim, &SimulatorePty::comandoUscitaRicevuto, [&d](int n, int stato) {
        scrivi(d, QStringLiteral("Uscita %1 %2.")
                      .arg(n)
                      .arg(stato ? QStringLiteral("attivata") : QStringLiteral("disattivata")));
    });
    QObject::connect(&sim, &SimulatorePty::scollegato,
                     [&d] { scrivi(d, QStringLiteral("Linea scollegata.")); });
}

bool salva(const QString& percorso, const SimulatorePty& sim) {
    QString errore;
    if (percorso.isEmpty() || salvaMemoria(percorso, sim.memoria(), errore))
        return true;
    scrivi(diagnostica(), errore);
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QString messaggio;
    bool errore = false;
    const auto avvio = leggiRigaComando(app.arguments(), messaggio, errore);
    if (!avvio) {
        scrivi(errore ? diagnostica() : uscita(), messaggio.trimmed());
        return errore ? 2 : 0;
    }

    SimulatorePty sim;
    if (!avvio->fileMemoria.isEmpty()) {
        // A file not there yet is a new unit, created at the first write.
        QByteArray memoria;
        QString motivo;
        if (QFile::exists(avvio->fileMemoria) &&
            !caricaMemoria(avvio->fileMemoria, memoria, motivo)) {
            scrivi(diagnostica(), motivo);
            return 1;
        }
        if (!memoria.isEmpty())
            sim.setMemoria(memoria);
    }
    if (!sim.avvia(avvio->opzioni)) {
        scrivi(diagnostica(), sim.errore());
        return 1;
    }
    scrivi(uscita(), sim.percorsoDispositivo());

    if (!avvio->silenzioso)
        registraEventi(sim);
    // Saved after every write, so that a simulator stopped by a signal keeps its programming.
    QObject::connect(&sim, &SimulatorePty::frameMemorizzato,
                     [&] { salva(avvio->fileMemoria, sim); });

    Console console(sim, avvio->opzioni);
    LettoreRighe righe;
    QObject::connect(&righe, &LettoreRighe::riga, [&](const QString& riga) {
        scrivi(uscita(), console.esegui(riga));
        if (console.uscitaRichiesta())
            app.quit();
    });

    QTimer dimostrazione;
    if (avvio->dimostrazioneMs > 0) {
        QObject::connect(&dimostrazione, &QTimer::timeout, [&] { console.passoDimostrazione(); });
        dimostrazione.start(avvio->dimostrazioneMs);
    }

    const int esito = app.exec();
    return salva(avvio->fileMemoria, sim) ? esito : 1;
}
