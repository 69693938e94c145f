#pragma once

// Who hears that the program changed the laptop's archive: the window's background sync, which
// then takes the change to the team's server. The archive calls it after each committed change,
// from whatever thread made it.

#include <functional>

namespace archivio {

// Replaces the listener; an empty one ends the calls. Once it returns, the listener it
// replaced is not running and is never called again.
void setAvvisoScrittura(std::function<void()> ascolta);

// Calls the listener, if any.
void avvisaScrittura();

} // namespace archivio
