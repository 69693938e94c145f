#pragma once

// The live input/output test without its window: the inputs the unit reports, the one output
// command waiting for the unit's next "A", and the port held open while the test runs. The
// transfer engine hands it every chunk of the line while tipoOperazione is 3.

#include "RicevitoreTest.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <array>

namespace editor {
class Domande;
}

namespace link {

class MotoreTrasferimento;

class TestIngressiUscite : public QObject, public RicevitoreTest {
    Q_OBJECT
public:
    static constexpr int kIngressi = 8;
    static constexpr int kUscite = 8;
    static constexpr int kLunghezzaRapporto = 5; // bytes from the "I" before a report counts

    TestIngressiUscite(MotoreTrasferimento& motore, editor::Domande& domande,
                       QObject* parent = nullptr);
    ~TestIngressiUscite() override;

    // The window has loaded: the test becomes the operation in progress, every input starts
    // unreported, and the port is opened unless it is open. False, after the message, when the
    // port cannot be opened; the test stays on and commands stay pending.
    bool avvia();
    // The window has closed: no operation in progress, port closed. Harmless when repeated.
    void termina();

    // An output button: the command for output Index + 1 (Index 0..7) becomes the pending one.
    void comandaUscita(int Index, bool accendi);

    // Shows the report's input state (its first four bytes suffice) and applies the input rule.
    void AggiornaStatoIngressi(const QByteArray& PacchettoR);

    bool ingressoAbilitato(int Index) const;
    bool ingressoSpuntato(int Index) const;
    // The pending output command; empty before the first one.
    QByteArray comandoUscita() const { return comandoUscita_; }
    bool comandoInAttesa() const;

    void ricevi(const QByteArray& dati) override;
    void portaGuasta() override;

signals:
    // Input box Index has been enabled or ticked or unticked.
    void ingressoCambiato(int Index);

private:
    void raccogliRapporto(const QByteArray& dati);
    // The input box rule: output Index + 1 follows input Index + 1.
    void suCambioIngresso(int Index);

    // The engine belongs to the main window's link and may go before this test does.
    QPointer<MotoreTrasferimento> motore_;
    editor::Domande& domande_;
    QByteArray comandoUscita_;
    std::array<bool, kIngressi> abilitato_{};
    std::array<bool, kIngressi> spuntato_{};
};

} // namespace link
