#pragma once

// What the windowed program sets up once its application object exists: Qt's own texts in
// Italian (file dialogs, standard buttons, the text fields' context menu), like every text of
// the program; the program's icon on every window; the desktop entry the windows belong to; a
// proportional face for the window's texts, whatever fontconfig offers for "sans-serif".

namespace app {

// Gives false when Qt's Italian translations cannot be found; the program runs on then, with
// Qt's own texts in English.
bool preparaApplicazione();

} // namespace app
