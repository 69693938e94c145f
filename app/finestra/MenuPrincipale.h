#pragma once

#include <QList>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace app {

struct Comando;

// The menu bar of the main window: "&File", "&Visualizza", "&Opzioni", "&Strumenti" and the items
// of the menu bar itself, built from the commands' declarations; "&Visualizza" lists the pages.
// The window connects the items to their commands.
struct MenuPrincipale {
    QMenu* mnuFile = nullptr;
    QAction* separatoreEsci = nullptr; // the recent files stand above it
    QList<QAction*> mnuDati;           // one item per page, exactly one checked
    QMenu* mnuStrumenti = nullptr;
    std::vector<std::pair<const Comando*, QAction*>> voci; // every command's item

    // Every item that has a shortcut.
    QList<QAction*> conScorciatoia() const;
};

MenuPrincipale creaMenu(QMenuBar& barra, const std::vector<Comando>& comandi);

} // namespace app
