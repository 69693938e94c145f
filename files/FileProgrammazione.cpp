#include "FileProgrammazione.h"

// Placeholder until the record layout lands.
namespace files {

Esito Salva_Dati(const editor::DatiProgrammazione&, const QString&) {
    return Esito::ImpossibileAprire;
}

Esito Carica_Dati(editor::DatiProgrammazione&, const QString&) { return Esito::ImpossibileAprire; }

editor::Messaggio messaggioErrore(Esito esito, const QString& nome) {
    if (esito == Esito::FormatoNonValido)
        return {QStringLiteral("Formato del file dati non valido."),
                QStringLiteral("Koraline - Avviso"), editor::Icona::Critica, editor::Pulsanti::Ok};
    return {QStringLiteral("Impossibile aprire il file: ") + nome,
            QStringLiteral("Programmatore 59347"), editor::Icona::Nessuna, editor::Pulsanti::Ok};
}

} // namespace files
