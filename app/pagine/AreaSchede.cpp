#include "AreaSchede.h"

#include "SchedeParametri.h"

#include <QPainter>

#include <algorithm>

namespace app {

AreaSchede::AreaSchede(SchedeParametri* schede, QWidget* genitore)
    : QWidget(genitore), schede_(schede) {
    schede_->setParent(this);
    schede_->move(0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AreaSchede::centra() {
    if (!window()->isMaximized())
        return;
    schede_->move(std::max(0, (width() - schede_->width()) / 2),
                  std::max(0, (height() - schede_->height()) / 2));
}

// On a ground smaller than the design the tab control takes the room there is, so that its
// whole tab row stays in sight and only the pages scroll.
void AreaSchede::adatta() {
    const QSize spazio = (size() - QSize(schede_->x(), schede_->y())).expandedTo(QSize(0, 0));
    schede_->resize(schede_->misuraProgetto().boundedTo(spazio));
}

void AreaSchede::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::darkGray);
}

QSize AreaSchede::sizeHint() const {
    return schede_->misuraProgetto();
}

QSize AreaSchede::minimumSizeHint() const {
    return schede_->minimumSizeHint();
}

void AreaSchede::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Maximised, the tab control is placed anew: from the top left corner, as large as fits.
    if (window()->isMaximized())
        schede_->move(0, 0);
    adatta();
    centra();
}

} // namespace app
