/*
 * Watches registered buttons through an event filter and writes their hints in a shared label.
 * Entering or moving inside a button goes through mostra(), which holds the hint back while a
 * press is on; leaving clears the label.
 */
#include "SuggerimentiPulsanti.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>

namespace app {

SuggerimentiPulsanti::SuggerimentiPulsanti(QLabel& pannello, QObject* genitore)
    : QObject(genitore), pannello_(pannello) {}

void SuggerimentiPulsanti::aggiungi(QAbstractButton* pulsante, const QString& suggerimento) {
    // A button without a hint gets no filter, so passing over it leaves the label alone.
    if (suggerimento.isEmpty())
        return;
    suggerimenti_.insert(pulsante, suggerimento);
    // Moves without a button held arrive too, so that the hint comes back after a click.
    pulsante->setMouseTracking(true);
    pulsante->installEventFilter(this);
}

void SuggerimentiPulsanti::mostra(QAbstractButton* pulsante) {
    if (pulsante->isEnabled() && !premuto_ && QGuiApplication::mouseButtons() == Qt::NoButton)
        pannello_.setText(suggerimenti_.value(pulsante));
}

bool SuggerimentiPulsanti::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* pulsante = qobject_cast<QAbstractButton*>(oggetto);
    if (!pulsante || !suggerimenti_.contains(oggetto))
        return false;
    switch (evento->type()) {
    case QEvent::Enter:
        mostra(pulsante);
        break;
    case QEvent::Leave:
        pannello_.clear();
        break;
    case QEvent::MouseButtonPress:
        // Cleared again on release, before the button itself handles that event.
        premuto_ = true;
        break;
    case QEvent::MouseButtonRelease:
        premuto_ = false;
        break;
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(evento);
        // A pressed button keeps receiving moves after the pointer has left it, so the position
        // decides.
        if (pulsante->rect().contains(m->position().toPoint()))
            mostra(pulsante);
        else
            pannello_.clear();
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace app
