/*
 * Builds the flags of a window that cannot be resized and centres a window's frame in a screen's
 * free area.
 */
#include "FinestraFissa.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace finestre {

Qt::WindowFlags flagsFinestraFissa(Chiusura chiusura) {
    // CustomizeWindowHint drops the default title bar buttons, so only those named here appear.
    Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::MSWindowsFixedSizeDialogHint;
    // The system menu brings a close box with it on some systems.
    if (chiusura == Chiusura::Consentita)
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return f;
}

void centraSulloSchermo(QWidget& finestra) {
    const QWidget* genitore = finestra.parentWidget();
    const QScreen* schermo = genitore ? genitore->screen() : finestra.screen();
    if (!schermo)
        schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect area = schermo->availableGeometry();
    const QRect cornice = finestra.frameGeometry();
    // The frame's size counts, not the contents': a frame 400 wide in an area 1920 wide starts 760
    // from its left edge.
    finestra.move(area.x() + (area.width() - cornice.width()) / 2,
                  area.y() + (area.height() - cornice.height()) / 2);
}

} // namespace finestre
