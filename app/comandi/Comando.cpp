/*
 * Builds command declarations by chaining and finds them again by name. Each chained call changes
 * and returns a copy, so the calls combine in any order and the object they start from stays as it
 * was.
 */
#include "Comando.h"

#include <cstring>

namespace app {

Comando comando(const char* nome, Menu menu, const char* voce, Comando::Corpo corpo) {
    Comando c;
    c.nome = nome;
    c.menu = menu;
    c.voce = voce;
    c.corpo = corpo;
    return c;
}

Comando Comando::conScorciatoia(int tasti) const {
    Comando c = *this;
    c.scorciatoia = tasti;
    return c;
}

Comando Comando::conPulsante(int indice, const char* didascaliaPulsante,
                             const char* suggerimentoStato) const {
    Comando c = *this;
    c.pulsante = indice;
    c.didascalia = didascaliaPulsante;
    c.suggerimento = suggerimentoStato;
    return c;
}

Comando Comando::abilitatoSe(Regola regola) const {
    Comando c = *this;
    c.abilitato = regola;
    return c;
}

Comando Comando::dopoSeparatore() const {
    Comando c = *this;
    c.separatorePrima = true;
    return c;
}

Comando Comando::spuntabile(bool (*stato)(), void (*imposta)(bool)) const {
    Comando c = *this;
    c.spuntato = stato;
    c.spunta = imposta;
    return c;
}

bool mai(const Contesto&) {
    return false;
}

// Packs modifier and key into the single int that scorciatoia holds, where 0 means none.
int ctrl(Qt::Key tasto) {
    return (Qt::CTRL | tasto).toCombined();
}

// Compares the text, so nome must not be null; the pointer leads into the static list.
const Comando* trovaComando(const char* nome) {
    for (const Comando& c : elencoComandi())
        if (std::strcmp(c.nome, nome) == 0)
            return &c;
    return nullptr;
}

} // namespace app
