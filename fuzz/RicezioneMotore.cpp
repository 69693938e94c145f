// libFuzzer target: the transfer engine's receive path. The input is a script of events in any
// order: reads from the line (raw bytes, or the unit's usual answers to go deeper, alone or
// with the next "A" or report in the same read, as a USB adapter delivers them), the two
// watchdogs running out, "Annulla" and a failing port, in a programming, reading or live test
// run (output commands and input reports as well), on the port and timers in memory that the
// engine's tests use.

#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "DomandeScriptate.h"
#include "FrameDiProva.h"
#include "IndicatoreFinto.h"
#include "Invarianti.h"
#include "MotoreTrasferimento.h"
#include "Pacchetti.h"
#include "PartiFinte.h"
#include "PortaFinta.h"
#include "TemporizzatoreManuale.h"
#include "TestIngressiUscite.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using comunicazione::MotoreTrasferimento;

// Reads the script byte by byte; past its end every read gives 0.
class Copione {
public:
    Copione(const std::uint8_t* byte, std::size_t n) : byte_(byte), n_(n) {}
    bool finito() const { return i_ >= n_; }
    std::uint8_t prossimo() { return i_ < n_ ? byte_[i_++] : 0; }
    QByteArray pezzo(std::size_t lunghezza) {
        lunghezza = std::min(lunghezza, n_ - std::min(i_, n_));
        QByteArray b(reinterpret_cast<const char*>(byte_ + i_), qsizetype(lunghezza));
        i_ += lunghezza;
        return b;
    }

private:
    const std::uint8_t* byte_;
    std::size_t n_;
    std::size_t i_ = 0;
};

struct Banco {
    IndicatoreFinto statoFrm;
    DomandeScriptate domande;
    editor::DatiProgrammazione dati;
    int ripristini = 0;
    comunicazione::Apparato apparato{statoFrm, domande,
                                     [this] { return image::costruisciImmagine(dati); },
                                     [this](const image::ImmagineMemoria& i) {
                                         ++ripristini;
                                         image::AggiornaCampi(i, dati);
                                     },
                                     partiFinte()};
    PortaFinta& porta = parte<PortaFinta>(apparato.porta());
    TemporizzatoreManuale& timer1 = parte<TemporizzatoreManuale>(apparato.timer1());
    TemporizzatoreManuale& timer2 = parte<TemporizzatoreManuale>(apparato.timer2());
    MotoreTrasferimento& motore = apparato.motore();
    comunicazione::TestIngressiUscite test{apparato.linea(), domande};

    void avvia(std::uint8_t tipo) {
        if (motore.tipoOperazione() == comunicazione::Operazione::Nessuna)
            ripristini = 0;
        switch (tipo % 3) {
        case 0:
            motore.Programma();
            break;
        case 1:
            motore.Leggi();
            break;
        default:
            test.avvia();
            break;
        }
    }

    // An input report as the unit sends it: "I", input, state, a spare byte, check byte.
    static QByteArray rapporto(std::uint8_t ingresso, std::uint8_t stato) {
        QByteArray r;
        r.append('I').append(char(ingresso % 10)).append(char(stato % 3)).append('\0');
        r.append(char(comunicazione::CalcolaCK(r)));
        return r;
    }

    // The data frame the unit sends for the block the engine is at.
    QByteArray frameDelBlocco(std::uint8_t seme) const {
        const int n = std::clamp(motore.bloccoCorrente(), 1, image::kNumeroBlocchi);
        return prova::dati(image::blocco(n).indirizzo,
                           QByteArray(image::blocco(n).lunghezza, char(seme)));
    }

    // What may share a read with the answer before it: nothing, the unit's next "A", an
    // input report, or raw bytes.
    QByteArray seguito(Copione& c) {
        switch (c.prossimo() % 4) {
        case 0:
            return {};
        case 1:
            return QByteArrayLiteral("A");
        case 2: {
            const std::uint8_t ingresso = c.prossimo();
            return rapporto(ingresso, c.prossimo());
        }
        default:
            return c.pezzo(c.prossimo() % 8);
        }
    }

    void passo(Copione& c) {
        const std::uint8_t azione = c.prossimo();
        switch (azione % 12) {
        case 0:
            porta.ricevi(c.pezzo(c.prossimo() % 96));
            break;
        case 1:
            porta.ricevi(QByteArrayLiteral("A") + seguito(c));
            break;
        case 2:
            porta.ricevi(QByteArrayLiteral("\xE4") + seguito(c));
            break;
        case 3: {
            // A proper data frame, whole or cut in two reads.
            const QByteArray f = frameDelBlocco(c.prossimo());
            const qsizetype taglio = c.prossimo() % (f.size() + 1);
            porta.ricevi(f.left(taglio));
            porta.ricevi(f.mid(taglio) + seguito(c));
            break;
        }
        case 4:
            timer1.scatta();
            break;
        case 5:
            timer2.scatta();
            break;
        case 6:
            motore.Annulla();
            break;
        case 7:
            porta.guasta();
            break;
        case 8:
            // A run started while another is in progress must change nothing.
            avvia(c.prossimo());
            break;
        case 9: {
            // The output buttons exist only while the test's window is open, and the window
            // only while the test is the operation in progress.
            const std::uint8_t uscita = c.prossimo();
            if (motore.tipoOperazione() == comunicazione::Operazione::Test)
                test.comandaUscita(uscita % 8, (uscita & 0x80) != 0);
            break;
        }
        case 10: {
            const std::uint8_t ingresso = c.prossimo();
            porta.ricevi(rapporto(ingresso, c.prossimo()) + seguito(c));
            break;
        }
        default:
            test.termina();
            break;
        }
    }

    void verifica() const {
        fuzz::verifica(motore.bloccoCorrente() >= 0 &&
                           motore.bloccoCorrente() <= image::kNumeroBlocchi + 1,
                       "bloccoCorrente out of range");
        fuzz::verifica(motore.contatoreErrori() >= 0 &&
                           motore.contatoreErrori() <= MotoreTrasferimento::kTentativi,
                       "contatoreErrori out of range");
        fuzz::verifica(statoFrm.percento >= 0 && statoFrm.percento <= 100,
                       "progress bar beyond 0..100");
        if (motore.tipoOperazione() == comunicazione::Operazione::Nessuna) {
            fuzz::verifica(!timer1.attivo() && !timer2.attivo(),
                           "a watchdog still counts after the run ended");
            fuzz::verifica(!porta.isOpen(), "the port stays open after the run ended");
        }
        fuzz::verifica(ripristini <= 1, "a reading run restored the image twice");
        fuzz::verifica(test.bufferRicezione().size() <
                           comunicazione::TestIngressiUscite::kLunghezzaRapporto,
                       "the live test keeps more than the start of one report");
        fuzz::verificaValori(dati.valori());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* byte, std::size_t dimensione) {
    Copione copione(byte, dimensione);
    Banco banco;
    banco.avvia(copione.prossimo());
    while (!copione.finito()) {
        banco.passo(copione);
        banco.verifica();
    }
    return 0;
}
