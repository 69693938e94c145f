#include "MessaggiTrasferimento.h"

namespace link {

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

editor::Messaggio messaggioNessunaPeriferica() {
    return attenzione(QStringLiteral("Errore di comunicazione. Non è stata riscontrata alcuna "
                                     "periferica collegata alla porta seriale. ") +
                      kVerifica);
}

editor::Messaggio messaggioErrorePeriferica() {
    return attenzione(QStringLiteral("Errore di comunicazione con la periferica. ") + kVerifica);
}

} // namespace link
