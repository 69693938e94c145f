#pragma once

#include <functional>

namespace bench {

// Lets the event loop run until `fatto` holds or `massimoMs` passed.
void aspetta(const std::function<bool()>& fatto, int massimoMs);

} // namespace bench
