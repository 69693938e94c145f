/*
 * Answers every request with failure: no action is run, nothing is created or changed, and the
 * queries give no owner and no administrator rights. A DiscoPiccolo mounts nothing, so montato()
 * stays false for whoever built it.
 */
#include "SistemaProva.h"

// Systems without these calls: the tests that need them skip themselves.

std::optional<int> inProcessoFiglio(const std::function<int()>&, long, bool) {
    return std::nullopt;
}

bool amministratore() {
    return false;
}

bool creaFifo(const QString&) {
    return false;
}

bool creaDispositivo(const QString&) {
    return false;
}

bool creaSocket(const QString&) {
    return false;
}

bool cambiaPermessi(const QString&, unsigned) {
    return false;
}

bool cambiaProprietario(const QString&, unsigned, unsigned) {
    return false;
}

std::optional<std::pair<unsigned, unsigned>> proprietario(const QString&) {
    return std::nullopt;
}

DiscoPiccolo::DiscoPiccolo(const QString& cartella, long, long) : cartella_(cartella) {}

DiscoPiccolo::~DiscoPiccolo() = default;
