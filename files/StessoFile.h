#pragma once

// Whether two names lead to one file: the same resolved path (links followed, "." and ".."
// taken out), or, for files that are there, the same file on the disk (the same device and
// inode, which also catches a hard link and a name that differs only where the system ignores
// the difference).

#include <QString>

namespace files {

bool stessoFile(const QString& a, const QString& b);

} // namespace files
