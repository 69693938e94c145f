#include "MostraInformazioni.h"

namespace app {

// Placeholder until the About box lands.
void mostraInformazioni(QWidget*) {}

} // namespace app
