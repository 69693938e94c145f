#include "Detentori.h"

namespace comunicazione {

// Only Linux lets a program look at the files other programs hold open.
Detentori detentoriDi(const QString&) {
    return {};
}

} // namespace comunicazione
