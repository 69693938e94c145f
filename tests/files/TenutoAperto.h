#pragma once

// A file held open by another program, as an antivirus or a sync client holds the file it
// looks at: with reading and writing shared but not deleting, so that it can be neither
// replaced nor removed while held, or with nothing shared, so that it cannot even be read.
// Only where the system has such sharing modes (Windows); elsewhere aperto() is false.

#include <QString>

class TenutoAperto {
public:
    enum class Condivisione { LetturaEScrittura, Nessuna };
    TenutoAperto(const QString& percorso, Condivisione condivisione);
    TenutoAperto(const TenutoAperto&) = delete;
    TenutoAperto& operator=(const TenutoAperto&) = delete;
    ~TenutoAperto();
    bool aperto() const { return maniglia_ != nullptr; }
    void lascia();

private:
    void* maniglia_ = nullptr;
};
