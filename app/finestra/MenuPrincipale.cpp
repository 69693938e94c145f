/*
 * Turns the command table into the menu bar and returns the handles the window needs to connect
 * it. creaMenu() makes the menus from left to right and, for each, aggiungiVoci() picks the
 * commands that name it, recording every command with its item in voci. Those records point into
 * the table itself, so the vector must outlive the menu and must not be changed.
 */
#include "MenuPrincipale.h"

#include "Comando.h"
#include "Pagine.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

QMenu* menu(QMenuBar& barra, const char* nome, const char* testo) {
    QMenu* m = barra.addMenu(QString::fromLatin1(testo));
    m->setObjectName(QLatin1String(nome));
    return m;
}

// The items of `quale`, in the order of their declarations.
void aggiungiVoci(MenuPrincipale& m, QMenuBar& barra, QMenu* destinazione, Menu quale,
                  const std::vector<Comando>& comandi) {
    for (const Comando& c : comandi) {
        if (c.menu != quale)
            continue;
        // Items placed straight on the bar get no separator. If several File commands ask for one,
        // separatoreEsci ends up as the last.
        if (c.separatorePrima && destinazione) {
            QAction* s = destinazione->addSeparator();
            if (quale == Menu::File)
                m.separatoreEsci = s;
        }
        const QString testo = QString::fromUtf8(c.voce);
        QAction* a = destinazione ? destinazione->addAction(testo) : barra.addAction(testo);
        a->setObjectName(QLatin1String(c.nome));
        if (c.scorciatoia)
            a->setShortcut(QKeySequence(c.scorciatoia));
        m.voci.emplace_back(&c, a);
    }
}

} // namespace

// The order is that of voci: menu by menu, then by declaration. The page items are not in voci and
// so never appear here.
QList<QAction*> MenuPrincipale::conScorciatoia() const {
    QList<QAction*> elenco;
    for (const auto& [comando, voce] : voci)
        if (comando->scorciatoia)
            elenco.append(voce);
    return elenco;
}

// The order of these calls is the order of the menus on the bar.
MenuPrincipale creaMenu(QMenuBar& barra, const std::vector<Comando>& comandi) {
    MenuPrincipale m;
    m.mnuFile = menu(barra, "mnuFile", "&File");
    aggiungiVoci(m, barra, m.mnuFile, Menu::File, comandi);

    QMenu* visualizza = menu(barra, "mnuVisualizza", "&Visualizza");
    for (int p = 0; p < kNumeroPagine; ++p) {
        QAction* a = visualizza->addAction(QString::fromLatin1(kPagine[p].voceMenu));
        // The number in the name is the page's index, and also its place in mnuDati: page 0 is
        // "mnuDati(0)".
        a->setObjectName(QStringLiteral("mnuDati(%1)").arg(p));
        // A check mark, not a radio bullet: SelezionaTab keeps exactly one checked.
        a->setCheckable(true);
        m.mnuDati.append(a);
    }

    aggiungiVoci(m, barra, menu(barra, "mnuOpzioni", "&Opzioni"), Menu::Opzioni, comandi);
    m.mnuStrumenti = menu(barra, "mnuStrumenti", "&Strumenti");
    aggiungiVoci(m, barra, m.mnuStrumenti, Menu::Strumenti, comandi);
    aggiungiVoci(m, barra, menu(barra, "mnuArchivio", "&Archivio"), Menu::Archivio, comandi);
    // Without a destination menu, the remaining commands become items of the bar itself, after the
    // menus.
    aggiungiVoci(m, barra, nullptr, Menu::Barra, comandi);
    return m;
}

} // namespace app
