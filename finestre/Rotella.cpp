#include "Rotella.h"

#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace finestre {

namespace {

class FiltroRotella : public QObject {
public:
    explicit FiltroRotella(QComboBox* lista) : QObject(lista) { lista->installEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* lista = static_cast<QWidget*>(oggetto);
        if (evento->type() != QEvent::Wheel || lista->hasFocus())
            return false;
        passaAiContenitori(lista, *static_cast<QWheelEvent*>(evento));
        return true;
    }

private:
    // Offered to each container in turn until one takes it (the scrolling page does). Qt
    // itself hands a wheel event on only where the window system sent it.
    static void passaAiContenitori(QWidget* lista, const QWheelEvent& rotella) {
        QPointF posizione = rotella.position();
        for (QWidget* w = lista; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
            posizione += w->pos();
            QWheelEvent copia(posizione, rotella.globalPosition(), rotella.pixelDelta(),
                              rotella.angleDelta(), rotella.buttons(), rotella.modifiers(),
                              rotella.phase(), rotella.inverted(), rotella.source());
            copia.setAccepted(false);
            QApplication::sendEvent(w->parentWidget(), &copia);
            if (copia.isAccepted())
                return;
        }
    }
};

} // namespace

void rotellaSoloConFuoco(QComboBox* lista) {
    // The wheel does not give the focus either: a click or Tab does.
    lista->setFocusPolicy(Qt::StrongFocus);
    new FiltroRotella(lista);
}

} // namespace finestre
