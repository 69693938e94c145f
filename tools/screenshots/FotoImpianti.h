#pragma once

#include <QString>

namespace app {
class Form1;
}

namespace strumenti {

class Fotografo;

// "Impianti..." over a small archive of its own (a temporary data folder: the user's archive is
// never touched) and the card of its first installation, pictured as <prefisso>Impianti and
// <prefisso>Scheda. A window that stands out of the screen, or a button of it that does, is a
// fault of the picture.
void fotografaImpianti(app::Form1& form1, Fotografo& fotografo, const QString& prefisso);

} // namespace strumenti
