#pragma once

// The names a screen reader speaks for the controls of the pages: the control's caption
// without the filler dots, then, inside out, as many frame captions as tell it from its
// neighbours (the event and whether alarm or restore, the phone number it belongs to).

#include "Parametri.h"

#include <QString>

class QWidget;

namespace app {

QString nomeAccessibile(const editor::Controllo& controllo);

// Names every control under `radice` that the catalogue knows.
void nominaControlli(QWidget& radice);

} // namespace app
