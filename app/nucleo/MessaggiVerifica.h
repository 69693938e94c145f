#pragma once

#include "Domande.h"
#include "ProgrammazioneVerificata.h"

#include <optional>

namespace app {

// What the window tells at the end of "Programma con verifica...", whose copies go into
// `cartella`; nothing where a run has told it already.
std::optional<editor::Messaggio>
messaggioVerifica(const ProgrammazioneVerificata::Resoconto& resoconto, const QString& cartella);

// What the window tells at the end of "Ripristina nella periferica"; nothing where a run has
// told it already.
std::optional<editor::Messaggio>
messaggioRipristino(const ProgrammazioneVerificata::Resoconto& resoconto);

// The question before a restore writes over the unit: what will be written (`origine`, "quella
// della copia di sicurezza del ...", with a `dettaglio` such as the record's kind), whose and
// which unit, as far as they are known. "No" is its default: "Sì" cannot be undone.
editor::Messaggio domandaRipristino(const QString& origine, const QString& dettaglio,
                                    const QString& cliente, const QString& codice);

} // namespace app
