#include "UnitaCronometrata.h"

namespace bench {

// Without pseudo-terminals there is no line to measure on; the figures are left out.
struct UnitaCronometrata::Stato {};

UnitaCronometrata::UnitaCronometrata(Modo) : s_(std::make_unique<Stato>()) {}
UnitaCronometrata::~UnitaCronometrata() = default;
void UnitaCronometrata::setModo(Modo) {}
void UnitaCronometrata::azzera() {}
bool UnitaCronometrata::avvia() {
    return false;
}
QString UnitaCronometrata::percorsoDispositivo() const {
    return {};
}
std::vector<double> UnitaCronometrata::reazioniUs() const {
    return {};
}

} // namespace bench
