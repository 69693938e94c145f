#pragma once

// The engine's apparatus on the port and timers in memory, for the tests that play the unit and
// the clock themselves.

#include "Apparato.h"
#include "PortaFinta.h"
#include "TemporizzatoreManuale.h"

#include <memory>

inline comunicazione::Apparato::Parti partiFinte(std::unique_ptr<PortaFinta> porta = nullptr) {
    comunicazione::Apparato::Parti p;
    p.porta = porta ? std::move(porta) : std::make_unique<PortaFinta>();
    p.timer1 = std::make_unique<TemporizzatoreManuale>();
    p.timer2 = std::make_unique<TemporizzatoreManuale>();
    return p;
}

// The part of the apparatus that the test brought, as what it is.
template <class T, class Base> T& parte(Base& b) {
    return static_cast<T&>(b);
}
