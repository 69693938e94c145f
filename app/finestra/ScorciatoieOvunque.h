#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

namespace app {

// The window's shortcuts act anywhere in the window: the line edits would otherwise keep Ctrl+A
// and Ctrl+C (select all, copy) for themselves.
class ScorciatoieOvunque : public QObject {
    Q_OBJECT
public:
    ScorciatoieOvunque(QWidget& finestra, QList<QKeySequence> scorciatoie);
    ~ScorciatoieOvunque() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget& finestra_;
    QList<QKeySequence> scorciatoie_;
};

} // namespace app
