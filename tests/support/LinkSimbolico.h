#pragma once

// A symbolic link made by a test. On Windows QFile::link makes a shell shortcut (a ".lnk" file),
// which is a file of its own to the program, and a symbolic link takes rights a test does not
// have: there none is made, and the cases that need one skip.

#include <QFile>
#include <QString>

inline bool creaLinkSimbolico(const QString& bersaglio, const QString& percorso) {
#ifdef Q_OS_WIN
    Q_UNUSED(bersaglio)
    Q_UNUSED(percorso)
    return false;
#else
    return QFile::link(bersaglio, percorso);
#endif
}
