#pragma once

// The floor of the start-up figure: a main window built the way the real one is, with no logic
// behind it. A menu bar with as many menus and items (with shortcuts), a strip of buttons and a
// status strip in box layouts, and a tab control whose pages hold what the real pages hold, in
// group boxes with grid layouts; as many layouts in all, and a stock validator on as many
// fields.

#include <QMainWindow>
#include <QSize>

#include <vector>

namespace bench {

// What a window or a page holds, counted as a user sees it (the parts inside a combo box or a
// scrolling text are not counted apart), with the layouts and validators that build it.
struct ConteggioControlli {
    int campi = 0;      // one-line text fields
    int testi = 0;      // scrolling text fields
    int spunte = 0;     // check boxes
    int opzioni = 0;    // option buttons
    int liste = 0;      // drop-down lists
    int pulsanti = 0;   // push buttons
    int etichette = 0;  // labels
    int gruppi = 0;     // group boxes
    int cornici = 0;    // other frames
    int barre = 0;      // scroll bars of their own
    int layout = 0;     // layouts of any kind
    int validatori = 0; // text fields with a validator
    int menu = 0;       // menus of the menu bar
    int voci = 0;       // items of the menu bar and its menus, separators apart

    int totale() const {
        return campi + testi + spunte + opzioni + liste + pulsanti + etichette + gruppi + cornici +
               barre;
    }
};

bool operator==(const ConteggioControlli& a, const ConteggioControlli& b);

// A main window's counts, each page's of its tab control, and where a scroll area holds the
// tab control or a page.
struct Contenuto {
    ConteggioControlli finestra;
    std::vector<ConteggioControlli> pagine;
    std::vector<bool> pagineInArea; // the page is a scroll area
    std::vector<QSize> areePagine;  // what such a page's area shows, at its size once shown
    bool schedeInArea = false;      // the tab control is inside a scroll area
};

Contenuto contaContenuto(const QMainWindow& finestra);
bool operator==(const Contenuto& a, const Contenuto& b);

class FinestraNuda : public QMainWindow {
public:
    // The pages' controls with their group boxes, the rest of the window's controls in the two
    // strips, the menus and validators; the layouts that building them makes, plus on each page
    // its `layoutInPiu` row layouts and around the tab control the one after the pages', so
    // that a caller can match a window's count.
    FinestraNuda(const Contenuto& contenuto, const std::vector<int>& layoutInPiu);
};

} // namespace bench
