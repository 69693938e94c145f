#pragma once

// Running a piece of a test where no file may grow beyond a given size, as on a full disk.

#include <functional>
#include <optional>

// Runs `azione` in a child process whose files cannot grow beyond `byte` bytes and gives the
// value it returns (0 to 255), or nothing where the platform offers no such limit.
std::optional<int> conLimiteDimensione(long byte, const std::function<int()>& azione);
