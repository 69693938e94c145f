#pragma once

#include <QString>

namespace app {

// The other side of a comparison with the document's parameter set, as the comparison window
// names it. Two archive records compared name both sides and take nothing into the document.
struct LatoConfronto {
    QString colonna;     // the header of its values: "Nel file prova.krl"
    QString descrizione; // in a sentence: "il file prova.krl"
    QString pulsante;    // the button that takes its values: "Prendi i valori del file"
    QString colonnaA = QStringLiteral("Nella finestra");
    QString descrizioneA = QStringLiteral("la finestra");
};
LatoConfronto latoFile(const QString& nomeFile);
LatoConfronto latoPeriferica();
// Two records of an installation's history, by their local date and time.
LatoConfronto latoRegistrazioni(const QString& quandoA, const QString& quandoB);

} // namespace app
