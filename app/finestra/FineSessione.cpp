/*
 * Passes the main window's answers about an ending session straight to Qt's QSessionManager.
 */
#include "FineSessione.h"

#include <QSessionManager>

namespace app {

bool FineSessioneDesktop::interazione() const {
    return sessione_.allowsInteraction();
}

void FineSessioneDesktop::rilascia() {
    sessione_.release();
}

void FineSessioneDesktop::annulla() {
    sessione_.cancel();
}

} // namespace app
