#include "MessaggiTrasferimento.h"

namespace comunicazione {

namespace {

const QString kVerifica = QStringLiteral("Verificare che la stessa sia correttamente collegata "
                                         "alla porta di comunicazione e, quindi, ritentare.");

editor::Messaggio attenzione(const QString& testo) {
    return {testo, QStringLiteral("Attenzione!"), editor::Icona::Esclamazione,
            editor::Pulsanti::Ok};
}

} // namespace

editor::Messaggio messaggioPortaInaccessibile() {
    return {QStringLiteral("Impossibile accedere alla porta di comunicazione"),
            QStringLiteral("Messaggio di errore"), editor::Icona::Critica, editor::Pulsanti::Ok};
}

editor::Messaggio messaggioNessunaPeriferica(const QStringList& concorrenti) {
    QString testo = QStringLiteral("Errore di comunicazione. Non è stata riscontrata alcuna "
                                   "periferica collegata alla porta seriale. ") +
                    kVerifica;
    for (const QString& programma : concorrenti) {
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
    return attenzione(testo);
}

editor::Messaggio messaggioAltroLettore(const QString& dispositivo) {
    return attenzione(QStringLiteral("Errore di comunicazione. Un altro programma sta leggendo la "
                                     "porta di comunicazione %1 (per esempio ModemManager, brltty "
                                     "o un terminale) e ne prende i dati. Chiudere l'altro "
                                     "programma e, quindi, ritentare.")
                          .arg(dispositivo));
}

editor::Messaggio messaggioErrorePeriferica() {
    return attenzione(QStringLiteral("Errore di comunicazione con la periferica. ") + kVerifica);
}

} // namespace comunicazione
