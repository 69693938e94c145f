// libFuzzer target: the transfer engine's receive path, in two ways chosen by the first byte.
// A free script of events in any order: reads from the line (raw bytes, or the unit's usual
// answers to go deeper, alone or with the next "A" or report in the same read, as a USB adapter
// delivers them), the two watchdogs running out, "Annulla" and a failing port, in a
// programming, reading or live test run (output commands and input reports as well). Or a unit
// with a memory on a model line that has a real line's faults (an echo of every frame, whole or
// in pieces; a bit changed either way; answers lost; late "A"s; noise), where a run that ends
// well must leave the unit holding what was sent, or the image holding what the unit holds.
// Both on the port and timers in memory that the engine's tests use.

#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "Detentori.h"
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
#include "VerificaImmagine.h"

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

    Banco() {
        // Looking through /proc for the port's holders at every silent ending is the system's
        // business, and a hundred times slower than the engine.
        motore.setCercaDetentori([](const QString&) { return comunicazione::Detentori{}; });
    }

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

// Where a bit of a frame may change, as the script picks it.
struct Guasto {
    std::uint8_t alto = 0;
    std::uint8_t basso = 0;
    static Guasto da(Copione& c) {
        Guasto g;
        g.alto = c.prossimo();
        g.basso = c.prossimo();
        return g;
    }
};

// One bit of `b` changed: the fault of a real line. A single bit is what a check byte always
// catches, so that the invariant holds for a sound engine.
QByteArray alterato(QByteArray b, Guasto g) {
    if (b.isEmpty())
        return b;
    const qsizetype i = (qsizetype(g.alto) << 8 | g.basso) % b.size();
    b[i] = char(b.at(i) ^ (1 << (g.alto % 8)));
    return b;
}

QList<QByteArray> aPezzi(const QByteArray& b, int pezzo) {
    QList<QByteArray> pezzi;
    for (qsizetype i = 0; i < b.size(); i += pezzo)
        pezzi.append(b.mid(i, pezzo));
    return pezzi;
}

// The unit's memory and what it answers a frame: built here on its own, so that a fault of the
// engine's framing cannot hide behind the same fault in the model.
struct UnitaModello {
    QByteArray memoria;

    QByteArray ricevi(const QByteArray& f) const {
        if (f.size() < 5 || f.size() != qsizetype(std::uint8_t(f.at(1))) + 2)
            return {};
        std::uint8_t x = 0;
        for (qsizetype i = 1; i < f.size(); ++i)
            x ^= std::uint8_t(f.at(i));
        if (x != 0)
            return {}; // a damaged frame: dropped, unanswered
        const int indirizzo = std::uint8_t(f.at(2)) * 256 + std::uint8_t(f.at(3));
        const qsizetype lunghezza = f.size() - 5;
        if (indirizzo + lunghezza > memoria.size())
            return {};
        if (f.at(0) == 'L')
            return prova::dati(indirizzo, memoria.mid(indirizzo, lunghezza));
        return f.at(0) == 'S' ? QByteArrayLiteral("\xE4") : QByteArray();
    }
    void memorizza(const QByteArray& f) {
        if (f.at(0) == 'S' && !ricevi(f).isEmpty())
            memoria.replace(std::uint8_t(f.at(2)) * 256 + std::uint8_t(f.at(3)), f.size() - 5,
                            f.mid(4, f.size() - 5));
    }
};

class LineaModello {
public:
    LineaModello(Banco& banco, Copione& c) : b_(banco), c_(c) {
        const std::uint8_t scelte = c.prossimo();
        eco_ = (scelte & 1) != 0;
        lettura_ = (scelte & 2) != 0;
        int fine = 0;
        for (int n = 1; n <= image::kNumeroBlocchi; ++n)
            fine = std::max(fine, image::blocco(n).indirizzo + image::blocco(n).lunghezza);
        // The memory repeats a piece of the script: any values, 228 and "S" among them, and
        // blocks whose check byte the fuzzer can steer.
        QByteArray seme = c.pezzo(1 + c.prossimo() % 16);
        if (seme.isEmpty())
            seme = QByteArray(1, char(scelte));
        unita_.memoria = QByteArray(fine, '\0');
        for (qsizetype i = 0; i < unita_.memoria.size(); ++i)
            unita_.memoria[i] = seme.at(i % seme.size());
        // The same piece as the first SMS text, so that a programming's frames carry what the
        // script picks too ("ä" is 228 on the line).
        QString sms;
        for (const char x : seme)
            if (const auto u = std::uint8_t(x); (u >= 0x20 && u < 0x7F) || u >= 0xA0)
                sms += QChar(char16_t(u));
        b_.dati.setTesto(editor::Testo::txtSMS, 0,
                         sms.repeated(80 / std::max<qsizetype>(1, sms.size())));
        QObject::connect(&b_.motore, &MotoreTrasferimento::corsaCompletata,
                         [this] { completata_ = true; });
        lettura_ ? b_.motore.Leggi() : b_.motore.Programma();
    }

    void esegui() {
        while (!c_.finito() && b_.motore.inCorso() && !completata_) {
            consegnaScritti();
            passo();
        }
        if (!completata_)
            return;
        for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
            const QByteArray inUnita =
                unita_.memoria.mid(image::blocco(n).indirizzo, image::blocco(n).lunghezza);
            if (lettura_)
                fuzz::verifica(b_.motore.immagine()[n] == inUnita,
                               "a reading that went well holds another block than the unit");
            else
                fuzz::verifica(image::bloccoInviato(b_.motore.immagine(), n) == inUnita,
                               "a programming that went well left the unit holding another block");
        }
    }

private:
    // Every frame the PC has written crosses the line: its echo comes back at once, then the
    // unit's answer, either of them perhaps damaged, the answer perhaps lost.
    void consegnaScritti() {
        while (consegnati_ < b_.porta.scritti.size()) {
            const QByteArray scritto = b_.porta.scritti.at(consegnati_++);
            // A record of fixed size per frame, so that a change of one choice leaves the
            // others where they were.
            const std::uint8_t modo = c_.prossimo();
            const Guasto versoUnita = Guasto::da(c_);
            const Guasto versoPc = Guasto::da(c_);
            const Guasto nellEco = Guasto::da(c_);
            const int pezzo = 1 + c_.prossimo() % 90;
            const QByteArray arrivato = modo & 1 ? alterato(scritto, versoUnita) : scritto;
            unita_.memorizza(arrivato);
            QByteArray risposta = unita_.ricevi(arrivato);
            if (modo & 2)
                risposta = alterato(risposta, versoPc);
            if (modo & 4)
                risposta.clear();
            if (modo & 8)
                risposta += 'A'; // the next "A" in the same read
            QList<QByteArray> letture;
            if (modo & 16)
                letture.append(QByteArrayLiteral("A")); // sent before the frame was heard
            if (eco_) {
                QByteArray eco = modo & 32 ? alterato(scritto, nellEco) : scritto;
                if (modo & 128)
                    eco[0] = char(eco.at(0) ^ 0x01); // the frame's letter, before any echo is known
                letture += aPezzi(eco, pezzo);
            }
            if (modo & 64 && !letture.isEmpty())
                letture.last() += risposta;
            else
                letture.append(risposta);
            for (const QByteArray& l : std::as_const(letture))
                if (!l.isEmpty() && b_.motore.inCorso())
                    b_.porta.ricevi(l);
        }
    }

    void passo() {
        switch (c_.prossimo() % 8) {
        case 0:
        case 1:
        case 2:
            b_.porta.ricevi(QByteArray(1 + c_.prossimo() % 3, 'A'));
            break;
        case 3: {
            // Noise that forges no answer: neither the acknowledgement nor a frame's start.
            QByteArray rumore = c_.pezzo(c_.prossimo() % 16);
            for (char& x : rumore)
                if (x == '\xE4' || x == 'S')
                    x = '\0';
            if (!rumore.isEmpty())
                b_.porta.ricevi(rumore);
            break;
        }
        case 4:
        case 5:
            b_.timer2.scatta();
            break;
        default:
            if (c_.prossimo() % 4 == 0)
                b_.timer1.scatta();
            break;
        }
    }

    Banco& b_;
    Copione& c_;
    UnitaModello unita_;
    bool eco_ = false;
    bool lettura_ = false;
    bool completata_ = false;
    qsizetype consegnati_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* byte, std::size_t dimensione) {
    Copione copione(byte, dimensione);
    Banco banco;
    const std::uint8_t inizio = copione.prossimo();
    if (inizio >= 0xC0) {
        LineaModello(banco, copione).esegui();
        return 0;
    }
    banco.avvia(inizio);
    while (!copione.finito()) {
        banco.passo(copione);
        banco.verifica();
    }
    return 0;
}
