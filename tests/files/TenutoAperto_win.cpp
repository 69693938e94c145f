/*
 * Opens an existing file for reading and keeps its handle in maniglia_ until lascia() or the
 * destructor closes it. A failed open leaves maniglia_ null, so aperto() gives false.
 */
#include "TenutoAperto.h"

#include <QDir>
#include <QFileInfo>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

TenutoAperto::TenutoAperto(const QString& percorso, Condivisione condivisione) {
    const DWORD modo =
        condivisione == Condivisione::Nessuna ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
    const HANDLE h = CreateFileW(
        QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath()).toStdWString().c_str(),
        GENERIC_READ, modo, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW signals failure with INVALID_HANDLE_VALUE, which is not null, so it must not
    // reach maniglia_.
    if (h != INVALID_HANDLE_VALUE)
        maniglia_ = h;
}

TenutoAperto::~TenutoAperto() {
    lascia();
}

void TenutoAperto::lascia() {
    if (maniglia_ != nullptr)
        CloseHandle(maniglia_);
    // Makes a second lascia(), or the destructor after it, do nothing.
    maniglia_ = nullptr;
}
