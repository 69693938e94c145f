/*
 * Fills a temporary archive with sample installations, opens the installations window over it, and
 * pictures that window and the card its button opens. fotografaImpianti points PROGRAMMATORE_DATI
 * at the temporary folder before preparaArchivio and the menu command run, and puts back the value
 * it read once the window is closed. Both windows go through fotografaEControlla, which pictures
 * them and then records whatever stands off the screen. The waits are bounded loops that keep the
 * event loop running, so a list that stays empty cannot hang the run.
 */
#include "FotoImpianti.h"

#include "Archivio.h"
#include "FinestraImpianti.h"
#include "Form1.h"
#include "Fotografo.h"
#include "SchedaImpianto.h"
#include "Scrittura.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace strumenti {

namespace {

struct Esempio {
    const char* nome;
    const char* indirizzo;
    const char* localita;
    const char* codice;
    const char* etichetta;
};

// Two installations of one customer, told apart by address and label, and two others.
constexpr Esempio kEsempi[] = {
    {"Rossi Mario", "Via Emilia 12", "Forlì", "1234", "Negozio"},
    {"Rossi Mario", "Viale dei Mille 3", "Cesenatico", "1235", "Casa al mare"},
    {"Bianchi Nicolò", "Piazza Grande 1", "Modena", "2001", ""},
    {"Autofficina Verdi S.n.c.", "Via dell'Industria 45/B", "Reggio Emilia", "3107", "Capannone"},
};

void preparaArchivio() {
    archivio::Archivio a;
    if (a.apri(archivio::percorsoPredefinito()) != archivio::Stato::Scrittura)
        return;
    // A fixed start, in UTC, gives the records the same times in every run.
    const QDateTime inizio(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC);
    int ora = 0;
    for (const Esempio& e : kEsempi) {
        archivio::DatiCliente c;
        c.nome = QString::fromUtf8(e.nome);
        c.indirizzo = QString::fromUtf8(e.indirizzo);
        c.localita = QString::fromUtf8(e.localita);
        const std::optional<archivio::Impianto> i =
            a.creaImpianto(c, QString::fromLatin1(e.codice), QString::fromUtf8(e.etichetta));
        if (!i)
            continue;
        for (const auto tipo :
             {archivio::Tipo::CopiaSicurezza, archivio::Tipo::ProgrammazioneVerificata}) {
            editor::DatiProgrammazione d;
            d.setTesto(editor::Testo::txtNome, c.nome);
            d.setTesto(editor::Testo::txtCodice, i->codice);
            d.setTesto(editor::Testo::txtNumero, 0, QStringLiteral("05431%1").arg(ora));
            archivio::Registrazione r;
            r.impianto = i->id;
            r.tipo = tipo;
            // ora counts the records of all the installations, one hour apart: the first is at
            // 9:30 with number 054310, the eighth at 16:30 with 054317. The number is set above,
            // before ora goes up.
            r.quando = inizio.addSecs(3600 * ora++);
            r.record = files::recordDa(d.valori());
            a.aggiungi(r);
        }
    }
}

// Faults of a window on its screen: its frame, or a button, out of the free part of it.
QString fuoriDalloSchermo(QWidget& finestra) {
    QStringList difetti;
    const QRect schermo = finestra.screen()->availableGeometry();
    if (!schermo.contains(finestra.frameGeometry()))
        difetti << QStringLiteral("the window stands out of the screen");
    for (const QPushButton* p : finestra.findChildren<QPushButton*>()) {
        // Asked relative to the window, so only buttons hidden inside it are left out.
        if (!p->isVisibleTo(&finestra))
            continue;
        const QRect dove(p->mapToGlobal(QPoint(0, 0)), p->size());
        // Both rectangles are in screen coordinates. The window's geometry leaves out the frame,
        // so a button cut by the window's own edge is a fault even when the screen has room for
        // it.
        if (!schermo.contains(dove) || !finestra.geometry().contains(dove))
            difetti << QStringLiteral("\"%1\" out of the screen").arg(p->text());
    }
    return difetti.join(QStringLiteral(", "));
}

void fotografaEControlla(QWidget* finestra, Fotografo& fotografo, const QString& nome) {
    fotografo.fotografa(finestra, nome);
    // A null window goes to fotografa first, so that the missing picture is recorded, and only
    // then ends the check.
    if (finestra == nullptr)
        return;
    // The frame arrives a little after the window is drawn.
    const QRect schermo = finestra->screen()->availableGeometry();
    // Two seconds at most, in steps of 100 ms; a window still out of the screen after that is
    // reported below.
    for (int attesa = 0; attesa < 20 && !schermo.contains(finestra->frameGeometry()); ++attesa)
        lasciaDisegnare(100);
    if (const QString difetti = fuoriDalloSchermo(*finestra); !difetti.isEmpty())
        fotografo.errore(nome, difetti);
}

} // namespace

void fotografaImpianti(app::Form1& form1, Fotografo& fotografo, const QString& prefisso) {
    QTemporaryDir dati;
    const QByteArray primaDati = qgetenv("PROGRAMMATORE_DATI");
    qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati.path()));
    preparaArchivio();
    form1.esegui("mnuImpianti");
    auto* finestra = form1.findChild<app::FinestraImpianti*>();
    if (finestra != nullptr) {
        auto* elenco = finestra->findChild<QTreeWidget*>(QStringLiteral("lstImpianti"));
        auto* storia = finestra->findChild<QTreeWidget*>(QStringLiteral("lstStoria"));
        for (int attesa = 0; attesa < 50 && storia->topLevelItemCount() == 0; ++attesa)
            lasciaDisegnare(100);
        // With an empty list the index is -1, topLevelItem gives null and no item becomes current.
        elenco->setCurrentItem(elenco->topLevelItem(elenco->topLevelItemCount() - 1));
        for (int attesa = 0; attesa < 50 && storia->topLevelItemCount() == 0; ++attesa)
            lasciaDisegnare(100);
        if (storia->topLevelItemCount() > 0)
            storia->setCurrentItem(storia->topLevelItem(0));
        fotografaEControlla(finestra, fotografo, prefisso + QStringLiteral("Impianti"));
        // Queued before the click because the card is modal and holds control until it closes: the
        // lambda runs in the card's event loop, and reject lets the click return. If no card
        // opens, it runs in a later wait, finds null and has the missing picture recorded.
        QTimer::singleShot(0, [&fotografo, &prefisso] {
            auto* scheda = qobject_cast<app::SchedaImpianto*>(QApplication::activeModalWidget());
            fotografaEControlla(scheda, fotografo, prefisso + QStringLiteral("Scheda"));
            if (scheda != nullptr)
                scheda->reject();
        });
        if (auto* s = finestra->findChild<QPushButton*>(QStringLiteral("cmdScheda")))
            s->click();
        finestra->close();
        // Lets the closing be handled while the temporary folder and the variable still stand; the
        // folder is deleted on return.
        lasciaDisegnare(100);
    } else {
        // Passing null records the window as a failed picture, so the run does not end as good
        // without it.
        fotografo.fotografa(nullptr, prefisso + QStringLiteral("Impianti"));
    }
    qputenv("PROGRAMMATORE_DATI", primaDati);
}

} // namespace strumenti
