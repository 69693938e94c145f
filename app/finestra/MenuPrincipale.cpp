#include "MenuPrincipale.h"

#include "Pagine.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

QAction* voce(QMenu* menu, const char* nome, const char* testo,
              const QKeySequence& scorciatoia = {}) {
    QAction* a = menu->addAction(QString::fromLatin1(testo));
    a->setObjectName(QLatin1String(nome));
    a->setShortcut(scorciatoia);
    return a;
}

QKeySequence ctrl(Qt::Key tasto) {
    return QKeySequence(Qt::CTRL | tasto);
}

} // namespace

QList<QAction*> MenuPrincipale::conScorciatoia() const {
    return {nuovo, apri, salva, salvaCome, stampa, esci, configurazione, programma, carica};
}

MenuPrincipale creaMenu(QMenuBar& barra) {
    MenuPrincipale m{};
    QMenu* file = barra.addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m.mnuFile = file;
    m.nuovo = voce(file, "mnuNuovo", "&Nuovo", ctrl(Qt::Key_N));
    m.apri = voce(file, "mnuApri", "&Apri...", ctrl(Qt::Key_A));
    m.salva = voce(file, "mnuSalva", "&Salva", ctrl(Qt::Key_S));
    m.salvaCome = voce(file, "mnuSalvaCome", "Salva &come...", ctrl(Qt::Key_C));
    m.stampa = voce(file, "mnuStampa", "S&tampa", ctrl(Qt::Key_T));
    m.anteprima = voce(file, "mnuAnteprima", "Anteprima di stampa");
    m.stampa->setEnabled(false);
    m.anteprima->setEnabled(false);
    m.separatoreEsci = file->addSeparator();
    m.esci = voce(file, "mnuEsci", "&Esci", ctrl(Qt::Key_Q));

    QMenu* visualizza = barra.addMenu(QStringLiteral("&Visualizza"));
    visualizza->setObjectName(QStringLiteral("mnuVisualizza"));
    for (int p = 0; p < kNumeroPagine; ++p) {
        QAction* a = voce(visualizza, "", kPagine[p].voceMenu);
        a->setObjectName(QStringLiteral("mnuDati(%1)").arg(p));
        // A check mark, not a radio bullet: SelezionaTab keeps exactly one checked.
        a->setCheckable(true);
        m.mnuDati.append(a);
    }

    QMenu* opzioni = barra.addMenu(QStringLiteral("&Opzioni"));
    opzioni->setObjectName(QStringLiteral("mnuOpzioni"));
    m.configurazione = voce(opzioni, "mnuConfigurazione", "Configurazione", ctrl(Qt::Key_G));
    m.programma = voce(opzioni, "mnuProgramma", "&Programma", ctrl(Qt::Key_P));
    m.carica = voce(opzioni, "mnuCarica", "&Carica", ctrl(Qt::Key_L));
    m.testIngressiUscite = voce(opzioni, "mnuTest", "Test ingressi uscite");

    QMenu* strumenti = barra.addMenu(QStringLiteral("&Strumenti"));
    strumenti->setObjectName(QStringLiteral("mnuStrumenti"));
    m.mnuStrumenti = strumenti;
    m.programmaConVerifica =
        voce(strumenti, "mnuProgrammaConVerifica", "Programma con verifica...");
    m.confrontaPeriferica =
        voce(strumenti, "mnuConfrontaPeriferica", "Confronta con la periferica...");
    m.confrontaFile = voce(strumenti, "mnuConfrontaFile", "Confronta con un file...");
    m.copieSicurezza = voce(strumenti, "mnuCopieSicurezza", "Copie di sicurezza...");
    m.esportaRapporto = voce(strumenti, "mnuEsportaRapporto", "Esporta rapporto...");
    strumenti->addSeparator();
    m.registraComunicazione =
        voce(strumenti, "mnuRegistraComunicazione", "Registra la comunicazione");
    m.registraComunicazione->setCheckable(true);

    m.informazioni = barra.addAction(QStringLiteral("&Informazioni su..."));
    m.informazioni->setObjectName(QStringLiteral("mnuInformazioni"));
    return m;
}

} // namespace app
