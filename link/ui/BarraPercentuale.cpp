/*
 * Draws a percentage as a filled, framed panel with optional centred text. The setters store their
 * value and call update(), so painting happens later in paintEvent(), which works only from the
 * stored fields and the palette.
 */
#include "BarraPercentuale.h"

#include "BarraAccessibile.h"
#include "Colori.h"

#include <algorithm>

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionFrame>

namespace comunicazione {

BarraPercentuale::BarraPercentuale(QWidget* parent) : QWidget(parent) {
    // A static local runs its initialiser once, so further bars do not install the factory again.
    static const bool accessibile = [] {
        QAccessible::installFactory(&interfacciaBarra);
        return true;
    }();
    Q_UNUSED(accessibile)
    setMinimumHeight(22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BarraPercentuale::setPercentuale(int percentuale) {
    // Out-of-range values are pulled in, 130 to 100 and -5 to 0, so the fill never leaves the
    // panel.
    percentuale_ = std::clamp(percentuale, 0, 100);
    // Sent after the new value is stored, since a screen reader may query the bar in response.
    QAccessibleValueChangeEvent cambio(this, percentuale_);
    QAccessible::updateAccessibility(&cambio);
    update();
}

void BarraPercentuale::setColoreRiempimento(int c) {
    riempimento_ = c;
    update();
}

void BarraPercentuale::setColoreTesto(int c) {
    testo_ = c;
    update();
}

int BarraPercentuale::coloreSfondo() const {
    return rgb(palette().color(QPalette::Window));
}

void BarraPercentuale::setTestoVisibile(bool visibile) {
    testoVisibile_ = visibile;
    update();
}

void BarraPercentuale::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionFrame cornice;
    cornice.initFrom(this);
    cornice.frameShape = QFrame::Panel;
    cornice.state |= QStyle::State_Sunken;
    cornice.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_Frame, &cornice, &p, this);

    const QRect interno = rect().adjusted(2, 2, -2, -2);
    p.fillRect(interno, palette().color(QPalette::Window));
    QRect pieno = interno;
    // Multiplying before dividing keeps the integer result useful: 296 pixels at 33 percent give
    // 9768 / 100 = 97.
    pieno.setWidth(interno.width() * percentuale_ / 100);
    p.fillRect(pieno, colore(riempimento_));
    if (testoVisibile_) {
        p.setPen(colore(testo_));
        p.drawText(interno, Qt::AlignCenter, QStringLiteral("%1%").arg(percentuale_));
    }
}

} // namespace comunicazione
