#pragma once

// The event codes the picker offers, with their descriptions as the installer reads them in
// the list. The rows are built from these tables, so the tables are the one place where a code
// or a description lives.

#include <QStringList>

#include <array>

namespace editor {

struct VoceCodice {
    const char* codice;
    const char* descrizione;
};

// Contact ID, the codes an installer needs most often.
inline constexpr std::array<VoceCodice, 12> kCodiciPrincipaliContactID{{
    {"100", "Soccorso medico"},
    {"110", "Incendio"},
    {"120", "Rapina"},
    {"130", "Furto"},
    {"137", "Manomissione"},
    {"140", "Allarme generale"},
    {"143", "Guasto modulo espansione"},
    {"301", "Assenza rete AC"},
    {"302", "Batteria scarica"},
    {"400", "Acceso / Spento"},
    {"570", "Esclusione zona"},
    {"602", "Test report periodico"},
}};

// Contact ID, every code the unit can send, in ascending order. The descriptions are kept
// exactly as installers have always seen them, slips of the pen included.
inline constexpr std::array<VoceCodice, 51> kCodiciContactID{{
    {"100", "Soccorso medico"},
    {"101", "Trasmissione pendente"},
    {"102", "Manacata comunicazione"},
    {"110", "Incendio"},
    {"111", "Fumo"},
    {"112", "Combustione"},
    {"113", "Flusso d'acqua"},
    {"114", "Calore"},
    {"116", "Condotto"},
    {"117", "Fiamma"},
    {"118", "Allarme vicino"},
    {"120", "Rapina"},
    {"121", "Prigionia"},
    {"122", "Silenzioso"},
    {"123", "Udibile"},
    {"130", "Furto"},
    {"131", "Perimetrale"},
    {"132", "Interni"},
    {"133", "24 ore"},
    {"134", "Entrata/Uscita"},
    {"135", "Giorno/Notte"},
    {"137", "Manomissione"},
    {"138", "Alalrme vicino"},
    {"140", "Allarme generale"},
    {"141", "Circuito interrogaz. aperto"},
    {"142", "Corto circuito interrogaz."},
    {"143", "Guasto modulo espansione"},
    {"144", "Manomissione sensori"},
    {"145", "Manomissione modulo espans."},
    {"301", "Assenza rete AC"},
    {"302", "Batteria scarica"},
    {"400", "Acceso / Spento"},
    {"401", "A/S da parte dell'utente"},
    {"402", "A/S di gruppo"},
    {"403", "A/S automatico"},
    {"404", "A/S ritardato"},
    {"405", "A/S rinviato"},
    {"406", "A/S cancellato"},
    {"407", "A/S remoto"},
    {"408", "A/S rapido"},
    {"409", "A/S da inseritore a chiave"},
    {"551", "Combinatore disattivato"},
    {"552", "Radiotrasmettitore disattivato"},
    {"570", "Esclusione zona"},
    {"571", "Esclusione incendio"},
    {"572", "Esclusione zona 24h"},
    {"573", "Esclusione furto"},
    {"574", "Esclusione gruppo"},
    {"602", "Test report periodico"},
    {"603", "Trasmissione RF periodica"},
    {"604", "Prova incendio"},
}};

// The one-character codes of the other formats (SuperFast, Scantronic, Express, Surgard).
inline constexpr std::array<VoceCodice, 16> kCodiciAltriFormati{{
    {"0", "Test report periodico"},
    {"1", "Incendio"},
    {"2", "Rapina"},
    {"3", "Furto"},
    {"4", "Acceso (Inserito)"},
    {"5", "Spento (Disinserito)"},
    {"6", "Ripristino"},
    {"7", "Soccorso medico"},
    {"8", "Batteria scarica"},
    {"9", "Assenza rete"},
    {"A", "Test report periodico"},
    {"B", "Acceso di gruppo"},
    {"C", "Spento di gruppo"},
    {"D", "Bypass (Esclusione)"},
    {"E", "Sabotaggio"},
    {"F", "Allarme generico"},
}};

// One row of the list: " code  -  description".
QString rigaCodice(const VoceCodice& voce);

// The rows of each list, in their order.
QStringList CaricaCodiciPrincipaliContactID();
QStringList CaricaCodiciContactID();
QStringList CaricaCodiciEvento();

} // namespace editor
