#pragma once

// The live input/output test without its window: the inputs the unit reports, the one output
// command waiting for the unit's next "A", and the port held open while the test runs. The
// test holds the line from its start to its end, and the line hands it every read meanwhile.

#include "Linea.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

namespace editor {
class Domande;
}

namespace comunicazione {

class TestIngressiUscite : public QObject, private DetentoreLinea {
    Q_OBJECT
public:
    static constexpr int kIngressi = 8;
    static constexpr int kUscite = 8;
    static constexpr int kLunghezzaRapporto = 5; // bytes from the "I" before a report counts

    // What the test waits for (its statoComunicazione; numbered as traces show).
    enum class Stato : int {
        NessunComando = 0,   // input reports are gathered
        ComandoInAttesa = 2, // comandoUscita goes out at the unit's next "A"
    };

    TestIngressiUscite(Linea& linea, editor::Domande& domande, QObject* parent = nullptr);
    ~TestIngressiUscite() override;

    // The window has loaded: the test takes the line, every input starts unreported, and the
    // port is opened unless it is open. False, after the message, when the port cannot be
    // opened (the test stays on and commands stay pending), and false without a message when a
    // transfer holds the line.
    bool avvia();
    // The window has closed: no operation in progress, port closed. Harmless when repeated.
    void termina();

    // An output button: the command for output Index + 1 (Index 0..7) becomes the pending one.
    void comandaUscita(int Index, bool accendi);

    // Shows the report's input state (its first four bytes suffice) and applies the input rule.
    void AggiornaStatoIngressi(const QByteArray& PacchettoR);

    bool ingressoAbilitato(int Index) const;
    bool ingressoSpuntato(int Index) const;
    Stato stato() const { return stato_; }
    // True from avvia() until termina().
    bool attivo() const { return attivo_; }
    // The port is open and working. A command clicked meanwhile stays pending for the unit's
    // first "A" once the port works again.
    bool collegata() const { return collegata_; }
    // Opens the port again after it failed or could not be opened; false, after the message,
    // when it still cannot be opened.
    bool riprova();
    // Gives the device to open, asked at every opening of the port; none keeps the line's.
    void setDispositivo(std::function<QString()> dispositivo) {
        dispositivo_ = std::move(dispositivo);
    }
    // The start of an input report still waiting for its remaining bytes.
    const QByteArray& bufferRicezione() const { return bufferRicezione_; }

signals:
    // Input box Index has been enabled or ticked or unticked.
    void ingressoCambiato(int Index);
    // The port has started or stopped working.
    void collegamentoCambiato(bool collegata);

private:
    void ricevi(const QByteArray& dati) override;
    void portaGuasta(Guasto tipo) override;
    // Handles the head of `dati` and gives back the bytes that follow a complete answer (an
    // "A" that lets the command go, or an input report), to be handled as a read of their own.
    QByteArray passo(const QByteArray& dati);
    QByteArray raccogliRapporto(const QByteArray& dati);
    bool apriPorta();
    // Every change of the test's state goes through here, with its reason for the engine's log.
    void cambiaStato(Stato stato, const char* motivo);
    void setCollegata(bool collegata);
    // The input box rule: output Index + 1 follows input Index + 1.
    void suCambioIngresso(int Index);

    // The line belongs to the main window's link and may go before this test does.
    QPointer<Linea> linea_;
    editor::Domande& domande_;
    std::function<QString()> dispositivo_;
    QByteArray comandoUscita_;
    QByteArray bufferRicezione_;
    Stato stato_ = Stato::NessunComando;
    bool attivo_ = false;
    bool collegata_ = false;
    std::array<bool, kIngressi> abilitato_{};
    std::array<bool, kIngressi> spuntato_{};
};

} // namespace comunicazione
