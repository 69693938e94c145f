#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

namespace app {

// The menu bar of the main window: "&File", "&Visualizza", "&Opzioni", "&Strumenti" and the
// item "&Informazioni su...". The window connects the items to its commands.
struct MenuPrincipale {
    QMenu* mnuFile;
    QAction* nuovo;
    QAction* apri;
    QAction* salva;
    QAction* salvaCome;
    QAction* stampa;         // disabled, never enabled
    QAction* anteprima;      // disabled, never enabled
    QAction* separatoreEsci; // the recent files stand above it
    QAction* esci;
    QList<QAction*> mnuDati; // one item per page, exactly one checked
    QAction* configurazione;
    QAction* programma;
    QAction* carica;
    QAction* testIngressiUscite;
    QMenu* mnuStrumenti;
    QAction* programmaConVerifica;
    QAction* confrontaPeriferica;
    QAction* confrontaFile;
    QAction* copieSicurezza;
    QAction* esportaRapporto;
    QAction* registraComunicazione; // checkable
    QAction* informazioni;

    // Every item that has a shortcut.
    QList<QAction*> conScorciatoia() const;
};

MenuPrincipale creaMenu(QMenuBar& barra);

} // namespace app
