#include "CorsaMisurata.h"

#include "AggiornaCampi.h"
#include "Apparato.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "Domande.h"
#include "GeneratoreParametri.h"
#include "IndicatoreAvanzamento.h"
#include "MotoreTrasferimento.h"
#include "PortaSeriale.h"
#include "Sistema.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace bench {

namespace {

// The real port, counting what crosses it.
class PortaContata : public comunicazione::Porta {
public:
    // The inner port's signals are passed on as this object's own, since listeners are connected
    // to this one.
    PortaContata() {
        connect(&porta_, &comunicazione::Porta::datiArrivati, this,
                &comunicazione::Porta::datiArrivati);
        connect(&porta_, &comunicazione::Porta::guasto, this, &comunicazione::Porta::guasto);
    }
    void setDispositivo(const QString& d) override { porta_.setDispositivo(d); }
    QString dispositivo() const override { return porta_.dispositivo(); }
    comunicazione::EsitoApertura apri() override { return porta_.apri(); }
    QString descrizioneErrore() const override { return porta_.descrizioneErrore(); }
    void chiudi() override { porta_.chiudi(); }
    bool isOpen() const override { return porta_.isOpen(); }
    void scrivi(const QByteArray& dati) override {
        // Written and read bytes share one counter, which corsa resets when the clock starts.
        byte += dati.size();
        porta_.scrivi(dati);
    }
    QByteArray leggiTutto() override {
        QByteArray dati = porta_.leggiTutto();
        byte += dati.size();
        return dati;
    }

    qint64 byte = 0;

private:
    comunicazione::PortaSeriale porta_;
};

// The progress window as a clock: the engine's texts mark the start and the end of a run.
class Cronometro : public comunicazione::IndicatoreAvanzamento {
public:
    std::function<void(const QString&)> allaScritta;

    void mostra() override {}
    void chiudi() override {}
    void setTesto(const QString& testo) override { allaScritta(testo); }
    void setFase(comunicazione::Fase) override {}
    void setPercentuale(int) override {}
    void abilitaAnnulla(bool) override {}
    void ridisegna() override {}
};

// Any message ends the run as a failure.
class DomandeRegistrate : public editor::Domande {
public:
    std::function<void(const QString&)> alMessaggio;
    editor::Risposta chiedi(const editor::Messaggio& m) override {
        alMessaggio(m.testo);
        return editor::Risposta::Ok;
    }
    std::optional<QString> fileDaAprire(const editor::DialogoFile&) override { return {}; }
    std::optional<QString> fileDaSalvare(const editor::DialogoFile&) override { return {}; }
    std::optional<int> scegli(const editor::Scelta& s) override {
        alMessaggio(s.testo);
        return std::nullopt;
    }
};

// -1 stands for a clock that cannot be read; corsa then leaves cpuUs at its own -1.
double cpuOra() {
    return tempoCpuThreadUs().value_or(-1);
}

} // namespace

EsitoCorsa corsa(const QString& dispositivo, Operazione operazione, int massimoMs) {
    // Declared before apparato because its two lambdas keep references to it.
    editor::DatiProgrammazione dati;
    prova::riempiTutto(dati);
    Cronometro cronometro;
    DomandeRegistrate domande;
    comunicazione::Apparato::Parti parti;
    parti.porta = std::make_unique<PortaContata>();
    comunicazione::Apparato apparato(
        cronometro, domande, [&] { return image::costruisciImmagine(dati); },
        [&](const image::ImmagineMemoria& i) { image::AggiornaCampi(i, dati); }, std::move(parti));
    // The cast holds because the port handed over in parti is a PortaContata.
    auto& porta = static_cast<PortaContata&>(apparato.porta());
    apparato.linea().setDispositivo(dispositivo);
    comunicazione::MotoreTrasferimento& motore = apparato.motore();

    EsitoCorsa esito;
    QEventLoop ciclo;
    QElapsedTimer orologio;
    // Read before the engine starts, so the CPU figure also covers the work ahead of the first
    // "A", which durataUs leaves out.
    const double cpuInizio = cpuOra();
    // Both callbacks must be set before the engine starts, as calling an empty std::function
    // throws.
    cronometro.allaScritta = [&](const QString& testo) {
        if (testo.endsWith(QLatin1String("IN CORSO..."))) {
            orologio.start();
            porta.byte = 0;
        } else if (testo.endsWith(QLatin1String(" TERMINATA."))) {
            esito.durataUs = double(orologio.nsecsElapsed()) / 1000.0;
            esito.byteLinea = porta.byte;
            esito.riuscita = true;
            ciclo.quit();
        }
    };
    domande.alMessaggio = [&](const QString& testo) {
        esito.errore = testo;
        ciclo.quit();
    };
    // With ciclo as its context, the timer's callback is dropped if the loop object is gone before
    // it fires.
    QTimer::singleShot(massimoMs, &ciclo, [&] {
        esito.errore = QStringLiteral("no end within the time allowed");
        ciclo.quit();
    });
    if (operazione == Operazione::Programmazione)
        motore.Programma();
    else
        motore.Leggi();
    // The engine may already have reported an error inside the call above. A quit() sent before
    // exec() has no effect, so entering the loop then would wait for the timeout.
    if (esito.errore.isEmpty() && !esito.riuscita)
        ciclo.exec();
    const double cpuFine = cpuOra();
    if (cpuInizio >= 0 && cpuFine >= 0)
        esito.cpuUs = cpuFine - cpuInizio;
    porta.chiudi();
    return esito;
}

} // namespace bench
