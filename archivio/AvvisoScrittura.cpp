#include "AvvisoScrittura.h"

#include <mutex>
#include <utility>

namespace archivio {

namespace {

struct Ascoltatore {
    std::mutex guardia;
    std::function<void()> ascolta;
};

Ascoltatore& ascoltatore() {
    static Ascoltatore a;
    return a;
}

} // namespace

void setAvvisoScrittura(std::function<void()> ascolta) {
    Ascoltatore& a = ascoltatore();
    const std::lock_guard<std::mutex> chiuso(a.guardia);
    a.ascolta = std::move(ascolta);
}

// The call is made under the lock, so that a listener being replaced is never called after
// setAvvisoScrittura returned; listeners only post a request and return.
void avvisaScrittura() {
    Ascoltatore& a = ascoltatore();
    const std::lock_guard<std::mutex> chiuso(a.guardia);
    if (a.ascolta)
        a.ascolta();
}

} // namespace archivio
