#include "ApriCodiciEvento.h"

namespace editor {

// Placeholder until the picker dialog lands.
void apriCodiciEvento(QWidget*, DatiProgrammazione&, int) {}

} // namespace editor
