#pragma once

#include <QWidget>

namespace app {

// The dark grey ground between the button strip and the status bar, holding the tab control.
// While the window is maximised the tab control stands centred on it; in any other window state
// nothing moves.
class AreaSchede : public QWidget {
    Q_OBJECT
public:
    AreaSchede(QWidget* schede, QWidget* genitore = nullptr);

    void centra();

    // The area is never smaller than the tab control, so a window that a desktop without a
    // window manager cannot maximise still shows all of it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    QWidget* schede_;
};

} // namespace app
