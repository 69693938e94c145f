#pragma once

// Whether two names lead to one file. Each name's links are followed to their end, a link to a
// file not there yet included, and its folder resolved as the system walks it (links, "." and
// ".."); two files that are there are the same when they are the same file on the disk (device
// and inode, which also catches a hard link, a bind mount and a name that differs only where
// the system ignores the difference); two not there yet when they would be made under the same
// name in the same folder on the disk.

#include <QString>

namespace files {

bool stessoFile(const QString& a, const QString& b);

} // namespace files
