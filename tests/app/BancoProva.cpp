/*
 * Drives a real main window with fakes in place of its archive and serial link. avvia() wires them
 * together, scrivi() reaches a field through vaiA(), and the fakes log calls for the tests to
 * check.
 */
#include "BancoProva.h"

#include <QDir>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace editor;

files::Esito ArchivioFinto::salva(const DatiProgrammazione& dati, const QString& percorso) {
    // Logged whatever esito says, so a scripted failure still leaves its path and values here.
    salvati << percorso;
    valoriSalvati << dati.valori();
    return esito;
}

files::Esito ArchivioFinto::carica(DatiProgrammazione& dati, const QString& percorso,
                                   files::CampoRifiutato& /*campo*/) {
    caricati << percorso;
    if (esito == files::Esito::Ok)
        dati.setTesto(Testo::txtNome, QStringLiteral("Da file"));
    return esito;
}

void PerifericaFinta::programma() {
    chiamate << QStringLiteral("programma");
    valoriProgrammati << dati_.valori();
}

bool BancoProva::avvia() {
    form = std::make_unique<app::Form1>(domande);
    // Needs the form first: the fake keeps a reference to the form's own parameter set.
    periferica = std::make_unique<PerifericaFinta>(form->dati());
    form->setArchivio(archivio);
    form->setComandiPeriferica(periferica.get());
    form->avvia();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}

void BancoProva::vaiA(const QString& nome) {
    QWidget* w = controllo(nome);
    auto* schede = controllo<QTabWidget>(QStringLiteral("SSTab1"));
    for (int p = 0; p < schede->count(); ++p)
        if (schede->widget(p)->isAncestorOf(w))
            form->SelezionaTab(p);
    // Only after the page switch, since a widget on a hidden page cannot take the focus yet.
    w->setFocus(Qt::OtherFocusReason);
}

void BancoProva::scrivi(const QString& nome, const QString& testo) {
    vaiA(nome);
    QTest::keyClicks(controllo(nome), testo);
}

QString percorsoProva(const QString& nome) {
    return QDir::temp().absoluteFilePath(QStringLiteral("programmazioni/") + nome);
}
