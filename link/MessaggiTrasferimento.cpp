#include "MessaggiTrasferimento.h"

#include "TabellaBlocchi.h"

namespace comunicazione {

namespace {

// Follows a sentence on the unit ("periferica"), which "la stessa" refers to; the text before it
// must end with a space.
const QString kVerifica = QStringLiteral("Verificare che la stessa sia correttamente collegata "
                                         "alla porta di comunicazione e, quindi, ritentare.");

editor::Messaggio attenzione(const QString& testo) {
    return {testo, QStringLiteral("Attenzione!"), editor::Icona::Esclamazione,
            editor::Pulsanti::Ok};
}

// One line for each service that takes ports for itself, on how to keep it off this one.
QString righeServizi(const QStringList& servizi) {
    // The lines come in the order of the list; a name with no advice here adds nothing.
    QString testo;
    for (const QString& programma : servizi) {
        if (programma == QLatin1String("ModemManager"))
            testo += QStringLiteral("\nÈ in esecuzione ModemManager, che può occupare la porta "
                                    "seriale: fermarlo con «sudo systemctl stop ModemManager» "
                                    "prima di ritentare.");
        else if (programma == QLatin1String("brltty"))
            testo += QStringLiteral("\nÈ in esecuzione brltty, che può prendere per sé gli "
                                    "adattatori USB-seriale: disattivarlo con «sudo systemctl "
                                    "stop brltty» (o rimuoverlo con «sudo apt remove brltty») "
                                    "e ricollegare l'adattatore.");
    }
    return testo;
}

} // namespace

editor::Messaggio messaggioNessunaPeriferica(const QStringList& servizi) {
    return attenzione(QStringLiteral("Errore di comunicazione. Non è stata riscontrata alcuna "
                                     "periferica collegata alla porta seriale. ") +
                      kVerifica + righeServizi(servizi));
}

editor::Messaggio messaggioAltroLettore(const QString& dispositivo, const Detentori& detentori) {
    QString testo = QStringLiteral("Errore di comunicazione. Un altro programma sta leggendo la "
                                   "porta di comunicazione %1 (per esempio ModemManager, brltty "
                                   "o un terminale) e ne prende i dati. Chiudere l'altro "
                                   "programma e, quindi, ritentare.")
                        .arg(dispositivo);
    QString chi = testoDetentori(dispositivo, detentori.processi);
    if (chi.isEmpty() && !detentori.nonEsaminati.isEmpty())
        chi = testoAltroUtente(dispositivo);
    if (!chi.isEmpty())
        testo += QLatin1Char('\n') + chi;
    return attenzione(testo + righeServizi(serviziSospetti(detentori)));
}

editor::Messaggio messaggioPortaInaccessibile() {
    return {QStringLiteral("Impossibile accedere alla porta di comunicazione"),
            QStringLiteral("Messaggio di errore"), editor::Icona::Critica, editor::Pulsanti::Ok};
}

editor::Messaggio messaggioErrorePeriferica() {
    return attenzione(QStringLiteral("Errore di comunicazione con la periferica. ") + kVerifica);
}

QString testoProgrammazioneParziale(int ultimo) {
    return QStringLiteral("La periferica è stata programmata solo in parte (blocchi 1–%1 di %2): "
                          "ripetere la programmazione.")
        .arg(ultimo)
        .arg(image::kNumeroBlocchi);
}

} // namespace comunicazione
