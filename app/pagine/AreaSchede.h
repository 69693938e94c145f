#pragma once

#include <QWidget>

namespace app {

class SchedeParametri;

// The dark grey ground between the button strip and the status bar, holding the tab control.
// While the window is maximised the tab control stands centred on it; in any other window state
// nothing moves. Where the ground is smaller than the tab control's design, the tab control
// shrinks to it and its pages scroll.
class AreaSchede : public QWidget {
    Q_OBJECT
public:
    AreaSchede(SchedeParametri* schede, QWidget* genitore = nullptr);

    void centra();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void adatta();

    SchedeParametri* schede_;
};

} // namespace app
