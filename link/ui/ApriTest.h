#pragma once

// "Test ingressi uscite" in the main window's "&Opzioni" menu.

class QWidget;

namespace comunicazione {

class Collegamento;
class frmTest;

// Binds the port to the stored port number (again at every "Riprova"), shows the hourglass,
// disables `finestraPrincipale` (the window the link belongs to) and shows the test window
// without waiting for it; the window deletes itself once closed, and the main window is
// enabled again then. Its messages are the link's (see Collegamento::domande). Nothing
// happens, and null comes back, while a transfer, the port dialog or another test is open.
frmTest* apriTest(Collegamento& collegamento, QWidget* finestraPrincipale);

} // namespace comunicazione
