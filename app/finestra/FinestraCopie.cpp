#include "FinestraCopie.h"

#include "Caratteri.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

FinestraCopie::FinestraCopie(const QString& cartella, QWidget* genitore)
    : DialogoModale(genitore), copie_(elencoCopie(cartella)), elenco_(new QListWidget),
      apri_(new QPushButton(QStringLiteral("&Apri"))) {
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
    for (const Copia& c : std::as_const(copie_)) {
        auto* voce = new QListWidgetItem(testoDataOra(c.quando), elenco_);
        voce->setToolTip(QDir::toNativeSeparators(c.percorso));
    }
    elenco_->setVisible(!copie_.isEmpty());
    if (!copie_.isEmpty())
        elenco_->setCurrentRow(0);

    apri_->setObjectName(QStringLiteral("cmdApri"));
    apri_->setEnabled(!copie_.isEmpty());
    apri_->setDefault(true);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(apri_);
    pulsanti->addWidget(chiudi);
    auto* v = new QVBoxLayout(this);
    v->addWidget(testo);
    v->addWidget(elenco_, 1);
    v->addLayout(pulsanti);
    resize(480, copie_.isEmpty() ? sizeHint().height() : 360);

    connect(apri_, &QPushButton::clicked, this, &FinestraCopie::apri);
    connect(elenco_, &QListWidget::itemActivated, this, &FinestraCopie::apri);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void FinestraCopie::apri() {
    const int riga = elenco_->currentRow();
    if (riga < 0 || riga >= copie_.size())
        return;
    const QString percorso = copie_[riga].percorso;
    accept();
    emit scelta(percorso);
}

} // namespace app
