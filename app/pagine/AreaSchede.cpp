#include "AreaSchede.h"

#include <QPainter>

#include <algorithm>

namespace app {

AreaSchede::AreaSchede(QWidget* schede, QWidget* genitore) : QWidget(genitore), schede_(schede) {
    schede_->setParent(this);
    schede_->move(0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AreaSchede::centra() {
    if (!window()->isMaximized())
        return;
    // On a screen smaller than the tab control its top left corner stays in sight.
    schede_->move(std::max(0, (width() - schede_->width()) / 2),
                  std::max(0, (height() - schede_->height()) / 2));
}

void AreaSchede::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::darkGray);
}

QSize AreaSchede::sizeHint() const {
    return schede_->size();
}

QSize AreaSchede::minimumSizeHint() const {
    return schede_->size();
}

void AreaSchede::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    centra();
}

} // namespace app
