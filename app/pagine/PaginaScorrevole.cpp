#include "PaginaScorrevole.h"

#include "Twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace app {

namespace {
constexpr int kPassoPiccolo = 250; // twips, an arrow click
constexpr int kPassoGrande = 1000; // twips, a click in the track
constexpr int kLarghezzaBarra = 255;
constexpr int kMargineFuoco = 6; // pixels kept around a field brought into view
} // namespace

PaginaScorrevole::PaginaScorrevole(const Misure& misure, QWidget* contenuto, QWidget* genitore)
    : QWidget(genitore), misure_(misure), viewport_(new QWidget(this)),
      pannello_(new QWidget(viewport_)), barra_(new QScrollBar(Qt::Vertical, this)),
      orizzontale_(new QScrollBar(Qt::Horizontal, this)) {
    viewport_->setObjectName(QLatin1String(misure.viewport));
    pannello_->setObjectName(QLatin1String(misure.pannello));
    barra_->setObjectName(QLatin1String(misure.barra));
    orizzontale_->setObjectName(QLatin1String(misure.barra) + QLatin1String("Orizzontale"));

    auto* interno = new QVBoxLayout(pannello_);
    interno->addWidget(contenuto);
    interno->addStretch();

    // The designed height, or less on a screen too small for it: the scroll bar, as tall as
    // the viewport, then reaches further.
    viewport_->setMaximumHeight(finestre::pixelDaTwips(misure.altezzaViewport));
    viewport_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    barra_->setFixedWidth(finestre::pixelDaTwips(kLarghezzaBarra));
    barra_->setMaximumHeight(finestre::pixelDaTwips(misure.altezzaViewport));
    barra_->setTracking(false);
    barra_->setSingleStep(finestre::pixelDaTwips(kPassoPiccolo));
    barra_->setPageStep(finestre::pixelDaTwips(kPassoGrande));
    connect(barra_, &QScrollBar::valueChanged, this, &PaginaScorrevole::posizionaPannello);
    // Only on a screen narrower than the page.
    orizzontale_->setSingleStep(finestre::pixelDaTwips(kPassoPiccolo));
    orizzontale_->hide();
    connect(orizzontale_, &QScrollBar::valueChanged, this, &PaginaScorrevole::posizionaPannello);

    auto* riga = new QHBoxLayout;
    riga->setSpacing(0);
    riga->addWidget(viewport_, 1);
    riga->addWidget(barra_);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addLayout(riga, 1);
    colonna->addWidget(orizzontale_);
    colonna->addStretch(0); // below the designed height, on a page taller than it

    viewport_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* ora) { mostraConFuoco(ora); });
}

// The designed width at least, wider where the contents need it. The viewport itself may be
// narrower, on a small screen.
void PaginaScorrevole::adattaLarghezza() {
    larghezzaPannello_ =
        std::max(finestre::pixelDaTwips(misure_.larghezzaViewport), pannello_->sizeHint().width());
}

QSize PaginaScorrevole::sizeHint() const {
    return {larghezzaPannello_ + barra_->width(), finestre::pixelDaTwips(misure_.altezzaViewport)};
}

void PaginaScorrevole::impostaScorrimento() {
    const int altezza =
        std::max(finestre::pixelDaTwips(misure_.altezzaPannello), pannello_->sizeHint().height());
    const int larghezza = std::max(larghezzaPannello_, viewport_->width());
    pannello_->resize(larghezza, altezza);
    const int massimo = std::max(finestre::pixelDaTwips(misure_.massimoProgetto), altezza);
    barra_->setRange(0, std::max(0, massimo - viewport_->height()));
    const int oltre = std::max(0, larghezza - viewport_->width());
    orizzontale_->setRange(0, oltre);
    orizzontale_->setPageStep(viewport_->width());
    orizzontale_->setVisible(oltre > 0);
    posizionaPannello();
}

void PaginaScorrevole::posizionaPannello() {
    pannello_->move(-orizzontale_->value(), -barra_->value());
}

// Moving through the fields with Tab brings the field with the focus into view.
void PaginaScorrevole::mostraConFuoco(QWidget* conFuoco) {
    if (!conFuoco || !pannello_->isAncestorOf(conFuoco))
        return;
    const QRect campo(conFuoco->mapTo(pannello_, QPoint(0, 0)), conFuoco->size());
    const auto porta = [](QScrollBar* b, int inizio, int fine, int visibile) {
        const int valore = b->value();
        if (inizio - kMargineFuoco < valore)
            b->setValue(inizio - kMargineFuoco);
        else if (fine + kMargineFuoco > valore + visibile)
            b->setValue(fine + kMargineFuoco - visibile);
    };
    porta(barra_, campo.top(), campo.bottom() + 1, viewport_->height());
    if (orizzontale_->isVisible())
        porta(orizzontale_, campo.left(), campo.right() + 1, viewport_->width());
}

// The panel is at least as wide as the viewport; the wheel over the page turns the scroll bar.
bool PaginaScorrevole::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == viewport_ && evento->type() == QEvent::Resize)
        impostaScorrimento();
    if (oggetto == viewport_ && evento->type() == QEvent::Wheel) {
        QApplication::sendEvent(barra_, evento);
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace app
