#pragma once

// What the file tests arrange on the system, always inside their own temporary folder: child
// processes with a file size limit, pipes, device nodes and sockets, another owner, and small
// file systems mounted there for the length of a test.

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// Runs `azione` in a child process and gives the value it returns (0 to 255), or 128 plus the
// signal that ended it. With `limiteByte` above 0 no file of the child may grow beyond that
// size; with `utenteComune` the administrator's child runs as the system's user without
// rights (nobody). The child is ended after a few seconds whatever it does, so a call that
// waits forever fails the test instead of hanging it. Nothing where the platform has no such
// processes.
std::optional<int> inProcessoFiglio(const std::function<int()>& azione, long limiteByte = 0,
                                    bool utenteComune = false);

// True when the tests run with the rights of the system's administrator.
bool amministratore();

bool creaFifo(const QString& percorso);
// A character device node of the test's own, with the numbers of the device that discards
// what it is given, so that a fault writing to it harms nothing.
bool creaDispositivo(const QString& percorso);
bool creaSocket(const QString& percorso);
// Any permission bits, the sticky bit among them.
bool cambiaPermessi(const QString& percorso, unsigned modo);
bool cambiaProprietario(const QString& percorso, unsigned utente, unsigned gruppo);
// The owner and group of the file itself, links not followed.
std::optional<std::pair<unsigned, unsigned>> proprietario(const QString& percorso);

// A memory file system of `byte` bytes and `file` entries (its own folder counts as one)
// mounted on the empty folder `cartella` while the object lives.
class DiscoPiccolo {
public:
    DiscoPiccolo(const QString& cartella, long byte, long file);
    DiscoPiccolo(const DiscoPiccolo&) = delete;
    DiscoPiccolo& operator=(const DiscoPiccolo&) = delete;
    ~DiscoPiccolo();
    bool montato() const { return montato_; }

private:
    QString cartella_;
    bool montato_ = false;
};
