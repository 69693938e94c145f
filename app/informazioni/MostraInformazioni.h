#pragma once

class QWidget;

namespace app {

// "&Informazioni su...": shows the About box modally, centred on the screen.
void mostraInformazioni(QWidget* genitore);

} // namespace app
