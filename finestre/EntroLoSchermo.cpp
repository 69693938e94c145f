#include "EntroLoSchermo.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <QtMath>

namespace finestre {

namespace {
// How long after a restore the window manager may take to give the window its frame.
constexpr int kAttesaCornice = 1000;        // ms
constexpr int kIntervalloSorveglianza = 50; // ms

// The longest logical length inside `logico` whose pixels stay inside the screen's at scale
// `scala`. The screen's pixels are known only rounded to logical units: a length of 683 at 150 %
// stands for 1024 or 1025 pixels, and a window 683 long is drawn 1025 pixels long. The fewest
// pixels the screen can have are taken, so the frame never stands out of it.
int lunghezzaEntro(int logico, qreal scala) {
    const int pixelSchermo = qCeil((logico - 0.5) * scala);
    int l = logico;
    while (l > 0 && qRound(l * scala) > pixelSchermo)
        --l;
    return l;
}

QSize misuraEntro(const QSize& logica, qreal scala) {
    return {lunghezzaEntro(logica.width(), scala), lunghezzaEntro(logica.height(), scala)};
}
} // namespace

EntroLoSchermo::EntroLoSchermo(QWidget& finestra) : QObject(&finestra), finestra_(finestra) {
    finestra.installEventFilter(this);
    // The frame's extents may reach the window without a move or a resize of its own: they are
    // looked at a few times while the frame may still arrive.
    sorveglianza_.setInterval(kIntervalloSorveglianza);
    connect(&sorveglianza_, &QTimer::timeout, this, [this] {
        if (attesaCornice_.hasExpired())
            sorveglianza_.stop();
        else if (ripristinata_ || cornicePiuGrande())
            adatta();
    });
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
    sorveglianza_.start();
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
    const QSize massima = misuraEntro(area.size(), finestra_.devicePixelRatioF());
    const QRect cornice = finestra_.frameGeometry();
    if (area.contains(cornice) && cornice.width() <= massima.width() &&
        cornice.height() <= massima.height())
        return;
    const QSize bordi = cornice.size() - finestra_.size();
    ripristinata_ = false;
    bordiNoti_ = bordi;
    finestra_.resize(cornice.size().boundedTo(massima) - bordi);
    finestra_.move(area.topLeft());
}

} // namespace finestre
