#pragma once

// A command as the user finds it: declared once, with everything the menus, the command buttons,
// the status bar and the tooltips show of it, when it is enabled and what it does. The window
// builds its menus and buttons from the list of declarations (elencoComandi).

#include <Qt>

#include <vector>

namespace app {

struct Contesto;

enum class Menu {
    File,
    Opzioni,
    Strumenti,
    Archivio,
    Barra
}; // Barra: an item of the menu bar itself

struct Comando {
    using Corpo = void (*)(Contesto&);
    using Regola = bool (*)(const Contesto&);

    const char* nome = nullptr; // the menu item's object name, "mnuNuovo"
    Menu menu = Menu::File;
    const char* voce = nullptr; // the menu item, with & before its access key
    Corpo corpo = nullptr;
    int scorciatoia = 0;                // a key combination; 0: none
    int pulsante = -1;                  // its command button, Command1(pulsante); -1: none
    const char* didascalia = nullptr;   // the button's caption
    const char* suggerimento = nullptr; // the status-bar hint while the pointer rests on it
    Regola abilitato = nullptr;         // nullptr: always enabled; asked as a menu opens
    bool separatorePrima = false;       // a separator line above the item
    bool (*spuntato)() = nullptr;       // a ticked item: its state, kept where it belongs...
    void (*spunta)(bool) = nullptr;     // ...and set by the user instead of a body

    Comando conScorciatoia(int tasti) const;
    Comando conPulsante(int indice, const char* didascaliaPulsante,
                        const char* suggerimentoStato) const;
    Comando abilitatoSe(Regola regola) const;
    Comando dopoSeparatore() const;
    Comando spuntabile(bool (*stato)(), void (*imposta)(bool)) const;
};

// A menu item with its body.
Comando comando(const char* nome, Menu menu, const char* voce, Comando::Corpo corpo);
// An item that is shown and never enabled.
bool mai(const Contesto&);
int ctrl(Qt::Key tasto);

// Every command, in the order the menus list them.
const std::vector<Comando>& elencoComandi();
// The command with this menu item; nullptr when there is none.
const Comando* trovaComando(const char* nome);

} // namespace app
