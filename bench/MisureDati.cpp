#include "MisureDati.h"

#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"
#include "FileProgrammazione.h"
#include "GeneratoreParametri.h"
#include "Lettura.h"
#include "Scrittura.h"
#include "Statistica.h"

#include <QTemporaryDir>

namespace bench {

namespace {

constexpr double kObiettivoMicrosecondi = 100;

Riga rigaMicrosecondi(const QString& misura, double us) {
    return {misura, numero(us) + QStringLiteral(" us"), QStringLiteral("< 100 us"),
            us < kObiettivoMicrosecondi};
}

} // namespace

void misuraFile(Tabella& tabella) {
    editor::DatiProgrammazione pieno;
    prova::riempiTutto(pieno);
    // Each read starts from a new programming, as "Apri..." after "Nuovo" does.

    // The record alone, as "Salva" makes it and "Apri..." reads it.
    const double record = microsecondiPerChiamata([&] {
        editor::DatiProgrammazione letto;
        files::leggiRecord(letto, files::recordDa(pieno.valori()));
    });
    tabella.aggiungi(
        rigaMicrosecondi(QStringLiteral("file: save + read, full set, in memory"), record));

    // The same through a real file, for reference: the writer syncs the file to the disk
    // before it replaces the old one, and that sync is the file system's time, not ours.
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("pieno.krl"));
    const double disco = microsecondiPerChiamata([&] {
        editor::DatiProgrammazione letto;
        files::Salva_Dati(pieno, percorso);
        files::Carica_Dati(letto, percorso);
    });
    tabella.aggiungi({QStringLiteral("file: Salva_Dati + Carica_Dati, on disk"),
                      numero(disco) + QStringLiteral(" us (reference)"), QString()});
}

void misuraImmagine(Tabella& tabella) {
    editor::DatiProgrammazione pieno;
    prova::riempiTutto(pieno);
    const double us = microsecondiPerChiamata([&] {
        editor::DatiProgrammazione letto;
        image::AggiornaCampi(image::costruisciImmagine(pieno), letto);
    });
    tabella.aggiungi(rigaMicrosecondi(QStringLiteral("image: build + restore, full set"), us));
}

} // namespace bench
