#include "Sistema.h"

namespace bench {

// Only Linux tells these this plainly; elsewhere the figures are left out.
std::optional<double> piccoMemoriaDopoAvvio(const QString&, const QProcessEnvironment&) {
    return std::nullopt;
}

std::optional<double> tempoCpuThreadUs() {
    return std::nullopt;
}

} // namespace bench
