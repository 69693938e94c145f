#pragma once

// The Italian causes of what the team's server or libpq report: a connection that could not be
// made (from libpq's message, which has no code), or a statement the server refused (from its
// SQLSTATE class). Never read through the local archive's codes.

#include "ConnessioneServer.h"

namespace archivio {

// `persa`: the connection was there and went away during a statement.
ErroreServer erroreConnessione(const QString& testo, const ImpostazioniServer& impostazioni,
                               bool persa = false);
// `interrotta`: this program cancelled the statement (the user quit).
ErroreServer erroreDelServer(const QString& sqlstate, const QString& testo, bool interrotta);

// Whether libpq's message says the login needs a password, or the one given was refused.
bool autenticazioneRifiutata(const QString& testo);

} // namespace archivio
