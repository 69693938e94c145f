#pragma once

// A whole programming with a copy and a check (copy, programming, read back and compare) on a
// unit of its own, as the installer starts it: from the window's "Programma con verifica..."
// or from the command line's --programma FILE --copia-sicurezza COPIA --verifica. Each starts
// the unit anew, so both find it waiting the same time before its first "A".

#include "Opzioni.h"

#include <QString>

#include <memory>

namespace bench {

struct EsitoSequenza {
    bool riuscita = false;
    QString errore;      // what ended a failed sequence
    double durataUs = 0; // from the start to the moment the outcome is told
};

// The window with the whole parameter set opened from a file in `cartella`, built once and
// kept for every sequence it runs, as an installer keeps it open.
class FinestraInProva {
public:
    explicit FinestraInProva(const QString& cartella);
    ~FinestraInProva();

    // One "Programma con verifica..." up to its message; then the progress window's closing
    // pause is waited out, outside the time.
    EsitoSequenza sequenza(const simulatore::Opzioni& opzioni, int massimoMs = 60000);

    FinestraInProva(const FinestraInProva&) = delete;
    FinestraInProva& operator=(const FinestraInProva&) = delete;

private:
    struct Parti;
    std::unique_ptr<Parti> parti_;
};

// The command line's run of the same sequence in this process, on the same file in
// `cartella`, up to its exit status.
EsitoSequenza sequenzaRiga(const simulatore::Opzioni& opzioni, const QString& cartella);

} // namespace bench
