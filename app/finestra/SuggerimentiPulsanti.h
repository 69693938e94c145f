#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAbstractButton;
class QLabel;

namespace app {

// The status-bar hint of a command button while the pointer rests on it. The button's enter and
// leave events give this without grabbing the mouse: the hint goes at the first move outside.
// While a mouse button is held down no hint is shown; a command started by a click empties it.
class SuggerimentiPulsanti : public QObject {
    Q_OBJECT
public:
    SuggerimentiPulsanti(QLabel& pannello, QObject* genitore = nullptr);

    void aggiungi(QAbstractButton* pulsante, const QString& suggerimento);
    // pulsantePremuto: a mouse button is held down on one of the command buttons.
    bool pulsantePremuto() const { return premuto_; }
    void azzera() { premuto_ = false; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void mostra(QAbstractButton* pulsante);

    QLabel& pannello_;
    QHash<QObject*, QString> suggerimenti_;
    bool premuto_ = false;
};

} // namespace app
