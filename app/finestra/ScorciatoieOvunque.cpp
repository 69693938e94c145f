/*
 * Filters the whole application's events to keep the listed key combinations for the window's
 * shortcuts, whichever of its widgets has the focus.
 */
#include "ScorciatoieOvunque.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace app {

ScorciatoieOvunque::ScorciatoieOvunque(QWidget& finestra, QList<QKeySequence> scorciatoie)
    : QObject(&finestra), finestra_(finestra), scorciatoie_(std::move(scorciatoie)) {
    qApp->installEventFilter(this);
}

ScorciatoieOvunque::~ScorciatoieOvunque() {
    qApp->removeEventFilter(this);
}

bool ScorciatoieOvunque::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::ShortcutOverride)
        return false;
    const auto* w = qobject_cast<QWidget*>(oggetto);
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    if (w && w->window() == &finestra_ &&
        scorciatoie_.contains(QKeySequence(tasto->keyCombination()))) {
        // Qt sends ShortcutOverride before trying shortcuts, and a widget accepting it keeps the
        // key. Returning true hides the event from the widget; leaving it ignored lets the
        // shortcut go ahead.
        evento->ignore();
        return true;
    }
    return false;
}

} // namespace app
