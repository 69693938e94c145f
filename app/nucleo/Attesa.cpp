/*
 * Keeps one sign maker for the whole program; each Attesa calls it once, if set.
 */
#include "Attesa.h"

namespace app {

namespace {
Attesa::Segno& segnoInstallato() {
    static Attesa::Segno segno;
    return segno;
}
} // namespace

Attesa::Attesa() {
    if (const Segno& segno = segnoInstallato())
        segno_ = segno();
}

void Attesa::setSegno(Segno segno) {
    segnoInstallato() = std::move(segno);
}

} // namespace app
