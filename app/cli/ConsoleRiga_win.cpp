#include "ConsoleRiga.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

namespace cli {

namespace {

UINT codicePrecedente = 0;

// The console is the user's: it gets its code page back when the program ends.
void ripristinaCodice() {
    SetConsoleOutputCP(codicePrecedente);
}

// Ctrl+C, Ctrl+Break, the console's window closed, the user logging off: the process ends
// without running atexit, so the code page goes back here first. FALSE lets the system's own
// handling go on and end the program as before. It runs on a thread of the system's.
BOOL WINAPI allaFineDallaConsole(DWORD /*evento*/) {
    ripristinaCodice();
    return FALSE;
}

// A handle the parent process gave the program (a file, a pipe, a console) stays in use: the C
// run-time already writes on it.
bool assegnato(DWORD quale) {
    const HANDLE h = GetStdHandle(quale);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

void apriSuConsole(FILE* flusso) {
    FILE* riaperto = nullptr;
    if (freopen_s(&riaperto, "CONOUT$", "wb", flusso) == 0)
        setvbuf(flusso, nullptr, _IONBF, 0); // each line shows at once, as on a terminal
}

// Lines end in "\n" alone, as on every other system, so that a listing or a --json document is
// the same bytes wherever it was made; the console, findstr, PowerShell and JSON readers all
// take it. The C run-time's text mode would make every "\n" "\r\n".
void righeSenzaRitornoCarrello() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace

void collegaConsole() {
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    const bool uscita = assegnato(STD_OUTPUT_HANDLE);
    const bool errori = assegnato(STD_ERROR_HANDLE);
    if ((!uscita || !errori) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!uscita)
            apriSuConsole(stdout);
        if (!errori)
            apriSuConsole(stderr);
    }
    righeSenzaRitornoCarrello();
    // The texts are written as UTF-8 (QTextStream's encoding); the console shows them so.
    codicePrecedente = GetConsoleOutputCP();
    if (codicePrecedente != 0 && codicePrecedente != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        std::atexit(ripristinaCodice);
        SetConsoleCtrlHandler(allaFineDallaConsole, TRUE);
    }
}

// GetConsoleMode answers for a console only; _isatty would take NUL and other devices too. The
// C run-time's own handle of stderr is asked, which is the console's once attached above.
bool erroreSuTerminale() {
    DWORD modo = 0;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr)));
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &modo) != 0;
}

} // namespace cli
