#include "EntroLoSchermo.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace finestre {

namespace {
// How long after a restore the window manager may take to give the window its frame.
constexpr int kAttesaCornice = 1000; // ms
} // namespace

EntroLoSchermo::EntroLoSchermo(QWidget& finestra) : QObject(&finestra), finestra_(finestra) {
    finestra.installEventFilter(this);
}

bool EntroLoSchermo::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto != &finestra_)
        return false;
    switch (evento->type()) {
    case QEvent::WindowStateChange: {
        const auto prima = static_cast<QWindowStateChangeEvent*>(evento)->oldState();
        const auto ora = finestra_.windowState();
        if ((prima & Qt::WindowMaximized) &&
            !(ora & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            ripristinata();
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (ripristinata_ || cornicePiuGrande())
            adatta();
        break;
    default:
        break;
    }
    return false;
}

void EntroLoSchermo::ripristinata() {
    ripristinata_ = true;
    QTimer::singleShot(0, this, &EntroLoSchermo::adatta);
    bordiNoti_ = finestra_.frameGeometry().size() - finestra_.size();
    attesaCornice_ = QDeadlineTimer(kAttesaCornice);
    QTimer::singleShot(kAttesaCornice, this, [this] { ripristinata_ = false; });
}

bool EntroLoSchermo::cornicePiuGrande() const {
    if (attesaCornice_.hasExpired())
        return false;
    const QSize bordi = finestra_.frameGeometry().size() - finestra_.size();
    return bordi.width() > bordiNoti_.width() || bordi.height() > bordiNoti_.height();
}

void EntroLoSchermo::adatta() {
    QScreen* schermo = finestra_.screen();
    if (!schermo || finestra_.isMaximized() || finestra_.isMinimized())
        return;
    const QRect area = schermo->availableGeometry();
    const QRect cornice = finestra_.frameGeometry();
    if (area.contains(cornice))
        return;
    const QSize bordi = cornice.size() - finestra_.size();
    ripristinata_ = false;
    bordiNoti_ = bordi;
    finestra_.resize(cornice.size().boundedTo(area.size()) - bordi);
    finestra_.move(area.topLeft());
}

} // namespace finestre
