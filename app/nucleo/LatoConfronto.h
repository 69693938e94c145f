#pragma once

#include <QString>

namespace app {

// The other side of a comparison with the document's parameter set, as the comparison window
// names it.
struct LatoConfronto {
    QString colonna;     // the header of its values: "Nel file prova.krl"
    QString descrizione; // in a sentence: "il file prova.krl"
    QString pulsante;    // the button that takes its values: "Prendi i valori del file"
};
LatoConfronto latoFile(const QString& nomeFile);
LatoConfronto latoPeriferica();

} // namespace app
