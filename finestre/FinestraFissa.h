#pragma once

// The program's secondary windows: a title bar, a fixed size, no minimise or maximise button,
// and a close box unless the window must not be closed by the user.

#include <Qt>

class QWidget;

namespace finestre {

enum class Chiusura { Consentita, Negata };

Qt::WindowFlags flagsFinestraFissa(Chiusura chiusura = Chiusura::Consentita);

// Centres the window's frame on the screen it stands on, within the part of the screen that
// the task bar and panels leave free.
void centraSulloSchermo(QWidget& finestra);

} // namespace finestre
