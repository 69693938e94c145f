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

} // namespace app
