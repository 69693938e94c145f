/*
 * Shows the backup copies found in a folder and lets the user open one, restore one or ask for the
 * folder. The copies are read once, in the constructor, and row n of the tree stands for
 * copie_[n], which is how corrente() turns the selection into a copy. The buttons follow the
 * current row through aggiornaPulsanti(). The window does none of the work itself: it closes and
 * emits a signal for its owner to act on, except for the folder request, which leaves it open.
 */
#include "FinestraCopie.h"

#include "Caratteri.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace app {

FinestraCopie::FinestraCopie(const QString& cartella, QWidget* genitore)
    : DialogoModale(genitore), copie_(elencoCopie(cartella)), elenco_(new QTreeWidget),
      apri_(new QPushButton(QStringLiteral("&Apri"))),
      ripristina_(new QPushButton(QStringLiteral("&Ripristina nella periferica"))) {
    setObjectName(QStringLiteral("frmCopie"));
    setWindowTitle(QStringLiteral("Copie di sicurezza"));
    setFont(fontNormale());

    const QString dove = QDir::toNativeSeparators(cartella);
    auto* testo = new QLabel(
        copie_.isEmpty()
            ? QStringLiteral("Nessuna copia di sicurezza nella cartella %1.").arg(dove)
            : QStringLiteral("Programmazioni lette dalle periferiche prima di ogni "
                             "\"Programma con verifica...\", dalla più recente (cartella %1).")
                  .arg(dove));
    testo->setObjectName(QStringLiteral("lblCopie"));
    testo->setWordWrap(true);

    elenco_->setObjectName(QStringLiteral("lstCopie"));
    elenco_->setRootIsDecorated(false);
    elenco_->setHeaderLabels(
        {QStringLiteral("Data e ora"), QStringLiteral("Periferica"), QStringLiteral("Cliente")});
    // One row per copy in the order of copie_; sorting the tree by itself would break the match
    // between row and index that corrente() relies on.
    for (const Copia& c : std::as_const(copie_)) {
        auto* voce = new QTreeWidgetItem(elenco_, {testoDataOra(c.quando), c.codice, c.cliente});
        for (int colonna = 0; colonna < 3; ++colonna)
            voce->setToolTip(colonna, QDir::toNativeSeparators(c.percorso));
    }
    elenco_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    elenco_->header()->setStretchLastSection(true);
    elenco_->setVisible(!copie_.isEmpty());
    if (!copie_.isEmpty())
        elenco_->setCurrentItem(elenco_->topLevelItem(0));

    apri_->setObjectName(QStringLiteral("cmdApri"));
    apri_->setDefault(true);
    ripristina_->setObjectName(QStringLiteral("cmdRipristina"));
    auto* cartellaPulsante = new QPushButton(QStringLiteral("Apri la &cartella"));
    cartellaPulsante->setObjectName(QStringLiteral("cmdCartella"));
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    // Called by hand because the first row was made current before currentItemChanged was
    // connected, and because an empty list never sends that signal.
    aggiornaPulsanti();

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cartellaPulsante);
    pulsanti->addStretch();
    pulsanti->addWidget(ripristina_);
    pulsanti->addWidget(apri_);
    pulsanti->addWidget(chiudi);
    auto* v = new QVBoxLayout(this);
    v->addWidget(testo);
    v->addWidget(elenco_, 1);
    v->addLayout(pulsanti);
    // Without copies the list is hidden, so the height shrinks to the text and the buttons.
    resize(600, copie_.isEmpty() ? sizeHint().height() : 380);

    connect(apri_, &QPushButton::clicked, this, &FinestraCopie::apri);
    connect(ripristina_, &QPushButton::clicked, this, &FinestraCopie::ripristina);
    // Activating a row, as by a double click, does the same as the button.
    connect(elenco_, &QTreeWidget::itemActivated, this, &FinestraCopie::apri);
    connect(elenco_, &QTreeWidget::currentItemChanged, this, &FinestraCopie::aggiornaPulsanti);
    connect(cartellaPulsante, &QPushButton::clicked, this, &FinestraCopie::cartellaRichiesta);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
}

const Copia* FinestraCopie::corrente() const {
    // With no current item the index is -1 and the result null. The pointer goes into copie_ and
    // holds as long as that list is neither changed nor destroyed.
    const int riga = elenco_->indexOfTopLevelItem(elenco_->currentItem());
    return riga < 0 || riga >= copie_.size() ? nullptr : &copie_[riga];
}

// A copy kept before the exact image was part of it can be opened, not restored.
void FinestraCopie::aggiornaPulsanti() {
    const Copia* c = corrente();
    apri_->setEnabled(c != nullptr);
    ripristina_->setEnabled(c != nullptr && c->esatta);
    // The reason is shown just for a copy that is selected but not exact; otherwise an earlier tip
    // is cleared.
    ripristina_->setToolTip(c != nullptr && !c->esatta
                                ? QStringLiteral("Questa copia non contiene l'immagine esatta "
                                                 "della memoria: si può solo aprire.")
                                : QString());
}

void FinestraCopie::apri() {
    const Copia* c = corrente();
    if (c == nullptr)
        return;
    // Copied out first, since c points into this window's list and a receiver may get rid of the
    // window once it has closed.
    const QString percorso = c->percorso;
    accept();
    emit scelta(percorso);
}

void FinestraCopie::ripristina() {
    const Copia* c = corrente();
    // Tests again what the button's state already expresses, so the rule does not hang on the
    // button alone.
    if (c == nullptr || !c->esatta)
        return;
    // The whole copy is taken before closing, for the same reason as the path in apri().
    const Copia copia = *c;
    accept();
    emit ripristino(copia);
}

} // namespace app
