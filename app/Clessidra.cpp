/*
 * Swaps the program's override cursor for the hourglass without ever stacking a second one, and
 * pops until none is left to remove it.
 */
#include "Clessidra.h"

#include <QCursor>
#include <QGuiApplication>

namespace app {

void mostraClessidra() {
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void togliClessidra() {
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace app
