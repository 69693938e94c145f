/*
 * Runs one verified programming against a freshly started simulator and times it, either through
 * the real window or through the command line's own functions. FinestraInProva keeps the window
 * between runs, points its connection at each new unit and learns the outcome from the message the
 * program shows, which reaches it through DomandeBanco. sequenzaRiga() builds the arguments, runs
 * the command to its end and reads the outcome from the exit status. Both work on the file that
 * scriviProgrammazione() writes.
 */
#include "SequenzaVerificata.h"

#include "AttesaCiclo.h"
#include "Collegamento.h"
#include "Configurazione.h" // for the QPointer in Collegamento.h
#include "DatiProgrammazione.h"
#include "Domande.h"
#include "Esegui.h"
#include "FileProgrammazione.h"
#include "FinestraProgramma.h"
#include "Form1.h"
#include "GeneratoreParametri.h"
#include "MotoreTrasferimento.h"
#include "PerifericaCollegata.h"
#include "RigaDiComando.h"
#include "SimulatoreInFilo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <functional>

namespace bench {

namespace {

// The installer's answers: "Sì" to a question, the row offered first in a list, and every
// message told to `alMessaggio`.
class DomandeBanco : public editor::Domande {
public:
    std::function<void(const editor::Messaggio&)> alMessaggio;
    editor::Risposta chiedi(const editor::Messaggio& m) override {
        // Only a message with a lone Ok button reaches `alMessaggio`; a question is answered at
        // once and so cannot be taken for the end of the sequence.
        if (m.pulsanti != editor::Pulsanti::Ok)
            return editor::Risposta::Si;
        if (alMessaggio)
            alMessaggio(m);
        return editor::Risposta::Ok;
    }
    std::optional<QString> fileDaAprire(const editor::DialogoFile&) override { return {}; }
    std::optional<QString> fileDaSalvare(const editor::DialogoFile&) override { return {}; }
    // The row offered first: the installation the command line would take.
    std::optional<int> scegli(const editor::Scelta& s) override { return s.predefinita; }
};

// The whole parameter set as a programming file in `cartella`; empty when it cannot be written.
QString scriviProgrammazione(const QString& cartella) {
    editor::DatiProgrammazione dati;
    prova::riempiTutto(dati);
    const QString file = QDir(cartella).filePath(QStringLiteral("programmazione.krl"));
    return files::Salva_Dati(dati, file) == files::Esito::Ok ? file : QString();
}

} // namespace

// `domande` comes first because `programma` is built with a reference to it: members are made in
// this order and destroyed in the reverse.
struct FinestraInProva::Parti {
    DomandeBanco domande;
    cli::FinestraProgramma programma{domande};
};

FinestraInProva::FinestraInProva(const QString& cartella) : parti_(std::make_unique<Parti>()) {
    parti_->programma.avvia(scriviProgrammazione(cartella));
}

FinestraInProva::~FinestraInProva() = default;

EsitoSequenza FinestraInProva::sequenza(const simulatore::Opzioni& opzioni, int massimoMs) {
    SimulatoreInFilo unita;
    if (!unita.avvia(opzioni))
        return {false, QStringLiteral("no pseudo-terminal"), 0};
    app::PerifericaCollegata& periferica = parti_->programma.periferica();
    periferica.collegamento().sostituisciDispositivo(unita.percorsoDispositivo(),
                                                     QStringLiteral("banco"));
    EsitoSequenza esito;
    bool finita = false;
    QEventLoop ciclo;
    QElapsedTimer orologio;
    // The first message ends the sequence: it stops the clock, and its icon decides between
    // success and failure. `finita` keeps later messages from changing the result.
    parti_->domande.alMessaggio = [&](const editor::Messaggio& m) {
        if (finita)
            return;
        finita = true;
        esito.durataUs = double(orologio.nsecsElapsed()) / 1000.0;
        esito.riuscita = m.icona == editor::Icona::Informazione;
        if (!esito.riuscita)
            esito.errore = m.testo;
        ciclo.quit();
    };
    QTimer::singleShot(massimoMs, &ciclo, [&] {
        esito.errore = QStringLiteral("no end within the time allowed");
        ciclo.quit();
    });
    orologio.start();
    parti_->programma.form1().esegui("mnuProgrammaConVerifica");
    // The message may already have come inside esegui(). A quit() before exec() has no effect, so
    // entering the loop then would wait for the timer.
    if (!finita)
        ciclo.exec();
    // The handler refers to locals of this call, so it must be gone before they are.
    parti_->domande.alMessaggio = {};
    app::Form1& form = parti_->programma.form1();
    // The engine should be idle and the form usable again before `unita` is destroyed and the next
    // sequence starts.
    aspetta([&] { return !periferica.collegamento().motore().inCorso() && form.isEnabled(); },
            10000);
    return esito;
}

EsitoSequenza sequenzaRiga(const simulatore::Opzioni& opzioni, const QString& cartella) {
    const QDir qui(cartella);
    const QString file = scriviProgrammazione(cartella);
    const QString copia = qui.filePath(QStringLiteral("copia.krl"));
    QFile::remove(copia);
    QFile::remove(qui.filePath(QStringLiteral("copia.immagine")));
    if (file.isEmpty())
        return {false, QStringLiteral("the programming file cannot be written"), 0};
    SimulatoreInFilo unita;
    if (!unita.avvia(opzioni))
        return {false, QStringLiteral("no pseudo-terminal"), 0};
    const cli::Analisi analisi = cli::analizza(
        {QStringLiteral("--programma"), file, QStringLiteral("--copia-sicurezza"), copia,
         QStringLiteral("--verifica"), QStringLiteral("--porta"), unita.percorsoDispositivo()});
    if (!analisi.errore.isEmpty())
        return {false, analisi.errore, 0};
    QString testoOut;
    QString testoErr;
    QTextStream out(&testoOut);
    QTextStream err(&testoErr);
    QElapsedTimer orologio;
    orologio.start();
    // Returns only when the command has ended; the simulator can answer meanwhile because it runs
    // on its own thread.
    const int stato = cli::esegui(analisi.comando, out, err);
    EsitoSequenza esito;
    esito.durataUs = double(orologio.nsecsElapsed()) / 1000.0;
    esito.riuscita = stato == cli::Riuscito;
    // The last line of the error text is kept; without trimmed() a closing newline would make that
    // section empty.
    if (!esito.riuscita)
        esito.errore = testoErr.trimmed().section(QLatin1Char('\n'), -1);
    return esito;
}

} // namespace bench
