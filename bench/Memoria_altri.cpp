#include "Memoria.h"

namespace bench {

// Only Linux tells another process's peak this plainly; elsewhere the figure is left out.
std::optional<double> piccoMemoriaDopoAvvio(const QString&, const QProcessEnvironment&) {
    return std::nullopt;
}

} // namespace bench
