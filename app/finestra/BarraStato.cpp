#include "BarraStato.h"

#include "Caratteri.h"
#include "Twips.h"

#include <QHBoxLayout>
#include <QLabel>

namespace app {

namespace {

constexpr int kAltezza = 465;         // twips
constexpr int kLarghezzaPorta = 2400; // twips, at least

QLabel* pannello(const char* nome) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(nome));
    l->setFont(fontGrassetto());
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

} // namespace

BarraStato::BarraStato(QWidget* genitore)
    : QFrame(genitore), pannello1_(pannello("lblPanel1")), pannello2_(pannello("lblPanel2")),
      archivio_(pannello("lblArchivio")) {
    setObjectName(QStringLiteral("picStatusBar"));
    setFixedHeight(finestre::pixelDaTwips(kAltezza));
    // At least the designed width, wider where the text needs it (a note after the port).
    pannello2_->setMinimumWidth(finestre::pixelDaTwips(kLarghezzaPorta));
    pannello2_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    pannello1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(2);
    h->addWidget(pannello1_, 1);
    h->addWidget(pannello2_);
    h->addWidget(archivio_);
    archivio_->hide();
}

void BarraStato::aggiungiPulsante(QWidget* pulsante) {
    layout()->addWidget(pulsante);
    pulsante->show(); // the bar is on screen already
}

} // namespace app
