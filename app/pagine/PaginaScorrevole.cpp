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
      pannello_(new QWidget(viewport_)), barra_(new QScrollBar(Qt::Vertical, this)) {
    viewport_->setObjectName(QLatin1String(misure.viewport));
    pannello_->setObjectName(QLatin1String(misure.pannello));
    barra_->setObjectName(QLatin1String(misure.barra));

    auto* interno = new QVBoxLayout(pannello_);
    interno->addWidget(contenuto);
    interno->addStretch();

    viewport_->setFixedHeight(finestre::pixelDaTwips(misure.altezzaViewport));
    viewport_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    barra_->setFixedSize(finestre::pixelDaTwips(kLarghezzaBarra),
                         finestre::pixelDaTwips(misure.altezzaViewport));
    barra_->setTracking(false);
    barra_->setSingleStep(finestre::pixelDaTwips(kPassoPiccolo));
    barra_->setPageStep(finestre::pixelDaTwips(kPassoGrande));
    connect(barra_, &QScrollBar::valueChanged, pannello_,
            [this](int v) { pannello_->move(0, -v); });

    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(viewport_, 1, Qt::AlignTop);
    h->addWidget(barra_, 0, Qt::AlignTop);

    viewport_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* ora) { mostraConFuoco(ora); });
}

// The designed width at least, wider where the page is wider or the contents need it.
void PaginaScorrevole::adattaLarghezza() {
    viewport_->setMinimumWidth(
        std::max(finestre::pixelDaTwips(misure_.larghezzaViewport), pannello_->sizeHint().width()));
}

void PaginaScorrevole::impostaScorrimento() {
    const int altezza =
        std::max(finestre::pixelDaTwips(misure_.altezzaPannello), pannello_->sizeHint().height());
    pannello_->setGeometry(0, -barra_->value(), viewport_->width(), altezza);
    const int massimo = std::max(finestre::pixelDaTwips(misure_.massimoProgetto), altezza);
    barra_->setRange(0, std::max(0, massimo - viewport_->height()));
}

// Moving through the fields with Tab brings the field with the focus into view.
void PaginaScorrevole::mostraConFuoco(QWidget* conFuoco) {
    if (!conFuoco || !pannello_->isAncestorOf(conFuoco))
        return;
    const int alto = conFuoco->mapTo(pannello_, QPoint(0, 0)).y();
    const int basso = alto + conFuoco->height();
    const int visibile = viewport_->height();
    const int valore = barra_->value();
    if (alto - kMargineFuoco < valore)
        barra_->setValue(alto - kMargineFuoco);
    else if (basso + kMargineFuoco > valore + visibile)
        barra_->setValue(basso + kMargineFuoco - visibile);
}

// The panel is as wide as the viewport; the wheel over the page turns the scroll bar.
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
