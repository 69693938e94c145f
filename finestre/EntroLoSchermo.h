#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

namespace finestre {

// Keeps a window that is restored from maximised inside the screen. The normal window was given
// the whole free area of the screen; with its frame and title bar around it, it would stand out
// of the screen. The window manager puts the frame back around the restored window a little
// later, moving it, and may add the borders and the title bar in more than one step: the fit is
// made as the frame arrives, and again only when the frame has grown since, never for a size or
// a place that the user chose. At a scale such as 125 % or 150 % the frame is fitted in the
// screen's pixels, not only in its rounded logical units. Lives as long as the window.
class EntroLoSchermo : public QObject {
    Q_OBJECT
public:
    explicit EntroLoSchermo(QWidget& finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void ripristinata();
    void adatta();
    bool cornicePiuGrande() const;

    QWidget& finestra_;
    bool ripristinata_ = false;    // restored from maximised, until the frame fits
    QSize bordiNoti_;              // the frame's size beyond the window at the last fit
    QDeadlineTimer attesaCornice_; // how long after the restore the frame may still grow
    QTimer sorveglianza_;          // looks at the frame meanwhile
};

} // namespace finestre
