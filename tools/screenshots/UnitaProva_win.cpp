/*
 * Answers the live test from memory, with no serial line. The port hands the written bytes
 * straight to the simulated unit and delivers its answers by timers, so they arrive only while the
 * event loop runs. apriTest gives that port to an apparatus of its own and opens the window on the
 * apparatus's line, which leaves avvia nothing to start.
 */
#include "UnitaProva.h"

#include "Apparato.h"
#include "Collegamento.h"
#include "Fotografo.h"
#include "Periferica.h"
#include "PerifericaCollegata.h"
#include "Porta.h"
#include "frmTest.h"
#include "statoFrm.h"

#include <QTimer>

#include <utility>

namespace strumenti {

namespace {

// A port whose far end is the simulated unit in memory: what the PC writes reaches the unit at
// once, and the unit's answers arrive after their delays, from the event loop.
class PortaSimulata : public comunicazione::Porta {
public:
    PortaSimulata() {
        // The unit's periodic turn is skipped while any answer is still on its way, so it adds
        // nothing in the middle of a reply.
        connect(&pronto_, &QTimer::timeout, this, [this] {
            if (inViaggio_ == 0)
                esegui(unita_.attesa());
        });
    }

    void setDispositivo(const QString& d) override { dispositivo_ = d; }
    QString dispositivo() const override { return dispositivo_; }
    comunicazione::EsitoApertura apri() override {
        aperta_ = true;
        pronto_.start(unita_.opzioni().intervalloProntoMs);
        return comunicazione::EsitoApertura::Aperta;
    }
    QString descrizioneErrore() const override { return {}; }
    void chiudi() override {
        aperta_ = false;
        pronto_.stop();
    }
    bool isOpen() const override { return aperta_; }
    void scrivi(const QByteArray& dati) override { esegui(unita_.ricevi(dati)); }
    QByteArray leggiTutto() override { return std::exchange(inArrivo_, QByteArray()); }

    void inviaIngresso(int ingresso, int stato) { esegui(unita_.ingresso(ingresso, stato)); }

private:
    // Each delay counts from the send before it: delays of 10 and 20 ms deliver at 10 and 30 ms.
    void esegui(const simulatore::Reazione& r) {
        int quando = 0;
        for (const simulatore::Invio& invio : r.invii) {
            quando += invio.ritardoMs;
            ++inViaggio_;
            QTimer::singleShot(quando, this, [this, dati = invio.dati] {
                // Counted down before the open check: an answer lost on a closed port would
                // otherwise hold back the periodic turns after a reopening.
                --inViaggio_;
                if (!aperta_)
                    return; // said while nobody listens: lost, as on a real line
                inArrivo_.append(dati);
                emit datiArrivati();
            });
        }
    }

    simulatore::Periferica unita_;
    QTimer pronto_;
    QString dispositivo_;
    QByteArray inArrivo_;
    int inViaggio_ = 0;
    bool aperta_ = false;
};

} // namespace

struct UnitaProva::Stato {
    // Not owned: valid only as long as apparato, which holds the port.
    PortaSimulata* porta = nullptr; // the apparatus's
    std::unique_ptr<comunicazione::Apparato> apparato;
};

UnitaProva::UnitaProva() : s_(std::make_unique<Stato>()) {}

UnitaProva::~UnitaProva() = default;

bool UnitaProva::avvia(QString&) {
    return true;
}

QWidget* UnitaProva::apriTest(app::PerifericaCollegata& periferica, QWidget& form1) {
    comunicazione::Collegamento& collegamento = periferica.collegamento();
    auto porta = std::make_unique<PortaSimulata>();
    // Taken before the move below, which leaves porta null.
    s_->porta = porta.get();
    comunicazione::Apparato::Parti parti;
    parti.porta = std::move(porta);
    s_->apparato = std::make_unique<comunicazione::Apparato>(
        collegamento.finestraAvanzamento(), collegamento.domande(),
        [] { return image::ImmagineMemoria(); },
        comunicazione::MotoreTrasferimento::RipristinaImmagine(), std::move(parti));
    auto* test = new comunicazione::frmTest(s_->apparato->linea(), collegamento.domande(), &form1);
    // Closing the window also deletes it, so the returned pointer must not be used after that.
    test->setAttribute(Qt::WA_DeleteOnClose);
    test->show();
    lasciaDisegnare(300);
    s_->porta->inviaIngresso(3, 1);
    lasciaDisegnare(300);
    return test;
}

} // namespace strumenti
