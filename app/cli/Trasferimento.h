#pragma once

// A programming or reading run of the transfer engine without a window, on the event loop of
// the caller's core application: the same engine, serial port and timers as the window's, with
// the progress and the messages on standard error.

#include "CorsePeriferica.h"
#include "DatiProgrammazione.h"
#include "IndicatoreRiga.h"
#include "TabellaBlocchi.h"

#include <QString>
#include <QTextStream>

namespace cli {

// The line a run talks on: the device, the file its trace is added to (none when empty), and how
// its progress shows.
struct Linea {
    QString dispositivo;
    QString traccia;
    Avanzamento avanzamento = Avanzamento::Passi;
};

// Writes the image into the unit exactly as it stands (a restore). True when the unit took it;
// when the run was cut short, `interruzione` (if given) gets the last block written and why.
// `raggiunta` tells whether the unit answered at all.
bool scriviImmagine(const Linea& linea, const image::ImmagineMemoria& immagine, QTextStream& err,
                    QString* interruzione = nullptr, bool* raggiunta = nullptr);

// Reads the unit on the line into the parameter set. True when every block came in; on failure
// the parameter set may hold part of the unit's programming.
bool leggiPeriferica(const Linea& linea, editor::DatiProgrammazione& dati, QTextStream& err);

// Reads the unit's 27 blocks as they come, for a comparison with what was written.
bool leggiImmagine(const Linea& linea, image::ImmagineMemoria& immagine, QTextStream& err);

// The runs of a sequence (the copy, the programming, the check) one after the other on the line,
// each ended before the next begins.
class CorseRiga : public app::CorsePeriferica {
public:
    CorseRiga(Linea linea, QTextStream& err) : linea_(std::move(linea)), err_(err) {}

    bool leggiPer(Ricevi ricevi, Fine fine) override;
    bool programmaPoi(const image::ImmagineMemoria& immagine, Fine fine) override;
    void setPassaggio(const QString&) override {}
    QString interruzione() const override { return interruzione_; }
    bool raggiunta() const override { return raggiunta_; }

private:
    Linea linea_;
    QTextStream& err_;
    QString interruzione_;
    bool raggiunta_ = true;
};

} // namespace cli
