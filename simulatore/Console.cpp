/*
 * Runs the simulator's text commands: one typed line goes in, one action is done, and the text to
 * show comes back. esegui splits the line into words and picks a handler by the first. The
 * handlers check the remaining words, then read or change the simulator passed to the constructor,
 * and return wrong arguments and failures as ordinary reply text. passoDimostrazione takes no
 * command: each call flips one input, going round them in turn.
 */
#include "Console.h"

#include "FileMemoria.h"
#include "RigaComando.h"
#include "SimulatorePty.h"
#include "TabellaBlocchi.h"

#include <QStringList>

#include <optional>

namespace simulatore {

namespace {

// A missing word, one that is no integer and one out of range all give nullopt, so callers need a
// single test. Both limits are included: with 0 and 255, "255" passes while "256" and "-1" do not.
std::optional<int> numero(const QStringList& parole, int i, int minimo, int massimo) {
    if (i >= parole.size())
        return std::nullopt;
    bool ok = false;
    const int n = parole.at(i).toInt(&ok);
    if (!ok || n < minimo || n > massimo)
        return std::nullopt;
    return n;
}

QString uso(const char* forma) {
    return QStringLiteral("Uso: ") + QString::fromUtf8(forma);
}

// Joins all the words after the command, so a file name may hold spaces: "carica prova 2.bin"
// gives "prova 2.bin".
QString fileDa(const QStringList& parole) {
    return parole.mid(1).join(QLatin1Char(' '));
}

} // namespace

Console::Console(SimulatorePty& simulatore, const Opzioni& opzioni)
    : sim_(simulatore), opzioni_(opzioni) {}

QString Console::esegui(const QString& riga) {
    const QStringList parole = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A line of nothing but spaces also ends here, before first() is called on an empty list.
    if (parole.isEmpty())
        return {};
    const QString& comando = parole.first();
    if (comando == QLatin1String("ingresso"))
        return ingresso(parole);
    if (comando == QLatin1String("uscite"))
        return uscite();
    if (comando == QLatin1String("blocco"))
        return blocco(parole);
    if (comando == QLatin1String("salva"))
        return salva(parole);
    if (comando == QLatin1String("carica"))
        return carica(parole);
    if (comando == QLatin1String("scollega")) {
        sim_.scollega();
        return QStringLiteral("Linea scollegata.");
    }
    if (comando == QLatin1String("ricollega"))
        return ricollega();
    if (comando == QLatin1String("aiuto"))
        return aiutoComandi().trimmed();
    if (comando == QLatin1String("esci")) {
        // Only raises the flag; the empty reply is the same as for a blank line.
        esci_ = true;
        return {};
    }
    return QStringLiteral("Comando sconosciuto: %1. Scrivere aiuto per l'elenco dei comandi.")
        .arg(comando);
}

void Console::passoDimostrazione() {
    const QList<int> stato = sim_.statoIngressi();
    const int i = prossimoIngresso_;
    // The list must not be empty, as its size is the divisor. Positions count from 0 but inputs
    // from 1: with eight inputs, position 7 sends input 8 and the next call starts again at input
    // 1.
    prossimoIngresso_ = (prossimoIngresso_ + 1) % int(stato.size());
    sim_.inviaIngresso(i + 1, 1 - stato.at(i));
}

QString Console::ingresso(const QStringList& parole) {
    // Any byte is accepted, so that the PC can be shown reports it must drop.
    const auto n = numero(parole, 1, 0, 255);
    const auto stato = numero(parole, 2, 0, 255);
    if (!n || !stato || parole.size() != 3)
        return uso("ingresso N S, con N da 1 a 8 e S 1 (attivo) o 0 (non attivo)");
    // Checked after the arguments, so a malformed command gets its usage text even while the line
    // is down.
    if (!sim_.attivo())
        return QStringLiteral("La linea è scollegata.");
    sim_.inviaIngresso(*n, *stato);
    return QStringLiteral("Ingresso %1: stato %2 inviato.").arg(*n).arg(*stato);
}

QString Console::uscite() const {
    QStringList righe;
    const QList<int> stato = sim_.statoUscite();
    for (int i = 0; i < stato.size(); ++i)
        righe << QStringLiteral("Uscita %1: %2")
                     .arg(i + 1)
                     .arg(stato.at(i) ? QStringLiteral("attiva") : QStringLiteral("non attiva"));
    return righe.join(QLatin1Char('\n'));
}

QString Console::blocco(const QStringList& parole) const {
    const auto n = numero(parole, 1, 1, image::kNumeroBlocchi);
    if (!n || parole.size() != 2)
        return uso("blocco N, con N da 1 a 27");
    const image::Blocco& b = image::blocco(*n);
    return QStringLiteral("Blocco %1 (indirizzo %2, %3 byte): %4")
        .arg(*n)
        .arg(b.indirizzo)
        .arg(b.lunghezza)
        .arg(QString::fromLatin1(sim_.memoria().mid(b.indirizzo, b.lunghezza).toHex(' ')));
}

QString Console::salva(const QStringList& parole) const {
    if (parole.size() < 2)
        return uso("salva FILE");
    QString errore;
    if (!salvaMemoria(fileDa(parole), sim_.memoria(), errore))
        return errore;
    return QStringLiteral("Memoria salvata in %1.").arg(fileDa(parole));
}

QString Console::carica(const QStringList& parole) {
    if (parole.size() < 2)
        return uso("carica FILE");
    QByteArray memoria;
    QString errore;
    // Reads into a local array first, so a failed load leaves the simulator's memory as it was.
    if (!caricaMemoria(fileDa(parole), memoria, errore))
        return errore;
    sim_.setMemoria(memoria);
    return QStringLiteral("Memoria caricata da %1.").arg(fileDa(parole));
}

QString Console::ricollega() {
    // Starts again with the options given at construction.
    if (!sim_.avvia(opzioni_))
        return sim_.errore();
    return QStringLiteral("Nuova linea: %1").arg(sim_.percorsoDispositivo());
}

} // namespace simulatore
