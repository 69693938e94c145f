/*
 * Turns the outcome of a verified programming or of a restore into the message for the user, and
 * builds the question that comes before a restore. Nothing is displayed here: the caller gets a
 * Messaggio to show, or an empty optional where none is due. Warnings share their title and icon
 * through avviso, while a success carries the title of its command. After a programming run the
 * texts also name the saved copy through dove; the restore texts do not.
 */
#include "MessaggiVerifica.h"

#include <QDir>
#include <QStringList>

using namespace editor;

namespace app {

namespace {

Messaggio avviso(const QString& testo) {
    return {testo, QStringLiteral("Attenzione!"), Icona::Esclamazione, Pulsanti::Ok};
}

// Once the write has begun the installer is told where the copy is.
QString dove(const QString& copia) {
    return QStringLiteral("La programmazione precedente della periferica è salvata in %1.")
        .arg(QDir::toNativeSeparators(copia));
}

} // namespace

std::optional<Messaggio> messaggioVerifica(const ProgrammazioneVerificata::Resoconto& r,
                                           const QString& cartella) {
    using Esito = ProgrammazioneVerificata::Esito;
    const QString nativa = QDir::toNativeSeparators(cartella);
    switch (r.esito) {
    case Esito::NonAvviata:
    case Esito::CopiaNonLetta:
        return std::nullopt;
    // In this case and the next there is no saved copy to point to, so the text names the folder
    // instead of r.copia and says that the unit was not written.
    case Esito::CopiaImpossibile:
        return avviso(QStringLiteral("Impossibile creare o scrivere la cartella delle copie di "
                                     "sicurezza %1. La periferica non è stata programmata.")
                          .arg(nativa));
    case Esito::CopiaNonSalvata:
        return avviso(QStringLiteral("Impossibile salvare la copia di sicurezza nella cartella "
                                     "%1. La periferica non è stata programmata.")
                          .arg(nativa));
    case Esito::ProgrammazioneNonRiuscita:
        return avviso(QStringLiteral("La programmazione non è stata completata. ") + dove(r.copia));
    case Esito::VerificaNonCompletata:
        return avviso(QStringLiteral("La verifica non è stata completata. ") + dove(r.copia));
    // Each entry of r.differenze gets its own line, with a blank line before and after the list to
    // part it from the verdict and from the copy's path.
    case Esito::VerificaDiversa:
        return avviso(QStringLiteral("Verifica non riuscita: la periferica contiene valori "
                                     "diversi da quelli inviati.\n\n") +
                      r.differenze.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                      dove(r.copia));
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new Esito value. Without a case of its own, such a value would reach the success text
    // below.
    case Esito::Riuscita:
        break;
    }
    return Messaggio{QStringLiteral("Programmazione verificata: la periferica contiene "
                                    "esattamente i valori inviati. ") +
                         dove(r.copia),
                     QStringLiteral("Programma con verifica"), Icona::Informazione, Pulsanti::Ok};
}

std::optional<Messaggio> messaggioRipristino(const ProgrammazioneVerificata::Resoconto& r) {
    using Esito = ProgrammazioneVerificata::Esito;
    switch (r.esito) {
    case Esito::Riuscita:
        return Messaggio{QStringLiteral("Ripristino verificato: la periferica contiene "
                                        "esattamente la copia di sicurezza, byte per byte."),
                         QStringLiteral("Ripristina nella periferica"), Icona::Informazione,
                         Pulsanti::Ok};
    case Esito::ProgrammazioneNonRiuscita:
        return avviso(QStringLiteral("Il ripristino non è stato completato: la periferica può "
                                     "contenere solo una parte della copia."));
    case Esito::VerificaNonCompletata:
        return avviso(QStringLiteral("La verifica del ripristino non è stata completata."));
    case Esito::VerificaDiversa:
        return avviso(QStringLiteral("Verifica non riuscita: la periferica contiene valori "
                                     "diversi da quelli della copia.\n\n") +
                      r.differenze.join(QLatin1Char('\n')));
    // Takes in the outcomes of the copy phase, such as CopiaNonSalvata, for which a restore has no
    // text. A new Esito value would end here too, without any message.
    default:
        return std::nullopt;
    }
}

editor::Messaggio domandaRipristino(const QString& origine, const QString& dettaglio,
                                    const QString& cliente, const QString& codice) {
    QStringList chi;
    if (!cliente.trimmed().isEmpty())
        chi << QStringLiteral("cliente %1").arg(cliente.trimmed());
    if (!codice.trimmed().isEmpty())
        chi << QStringLiteral("periferica %1").arg(codice.trimmed());
    QStringList parti;
    if (!dettaglio.isEmpty())
        parti << dettaglio;
    if (!chi.isEmpty())
        parti << chi.join(QStringLiteral(", "));
    // With dettaglio "lettura", cliente "Villa Verde" and codice "0042" this gives " (lettura;
    // cliente Villa Verde, periferica 0042)". When all three are blank it stays empty, and the
    // sentence shows no brackets.
    const QString di =
        parti.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(parti.join(QStringLiteral("; ")));
    // Both values go in through a single arg call: with chained calls, a "%2" inside origine would
    // be taken for the place of di.
    editor::Messaggio m{QStringLiteral("La programmazione attuale della periferica sarà "
                                       "sostituita da %1%2, scritta byte per byte e poi "
                                       "verificata. Continuare?")
                            .arg(origine, di),
                        QStringLiteral("Ripristina nella periferica"), editor::Icona::Domanda,
                        editor::Pulsanti::SiNo};
    m.predefinita = editor::Risposta::No;
    return m;
}

} // namespace app
