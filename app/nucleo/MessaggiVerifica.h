#pragma once

#include "Domande.h"
#include "ProgrammazioneVerificata.h"

#include <optional>

namespace app {

// What the window tells at the end of "Programma con verifica...", whose copies go into
// `cartella`; nothing where a run has told it already.
std::optional<editor::Messaggio>
messaggioVerifica(const ProgrammazioneVerificata::Resoconto& resoconto, const QString& cartella);

} // namespace app
