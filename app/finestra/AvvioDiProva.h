#pragma once

// A start that checks itself and ends, for scripts that start the installed program where no one
// watches the window (wine on a build machine): with PROGRAMMATORE_AVVIO_DI_PROVA set, once the
// window is up it opens "Impianti...", waits for the first search's answer, the first
// installation's history and the archive's check beside the window, writes one line on standard
// error and closes the window as "Uscita" does. A script then waits for the program's end, not
// for a fixed time, and reads its status: 0 once closed, another after a crash or an abort.

namespace app {

class Form1;

// Whether this start is one (the environment says so).
bool avvioDiProva();

// Starts the sequence on `form1`, whose own start has run; it goes on in the event loop.
void avviaProva(Form1& form1);

} // namespace app
