#pragma once

// A picture drawn in code on a grid of its own, stretched over the whole area of the widget.

#include <QSizeF>
#include <QWidget>

class QPainter;

namespace app {

class Disegno : public QWidget {
    Q_OBJECT
public:
    using Funzione = void (*)(QPainter& pittore);

    // `disegna` draws in the units of `griglia`, from (0, 0) to its width and height.
    Disegno(Funzione disegna, QSizeF griglia, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Funzione disegna_;
    QSizeF griglia_;
};

} // namespace app
