#include "RegistraSequenza.h"

#include "AggiornaCampi.h"
#include "DatiProgrammazione.h"
#include "ImmagineArchiviata.h"
#include "Scrittura.h"
#include "Tecnico.h"

namespace app {

namespace {

using Esito = ProgrammazioneVerificata::Esito;

// The unit's programming as the copy read it, with the user data of `cliente`: a unit holds none.
editor::Valori copiaConCliente(const image::ImmagineMemoria& letta, const editor::Valori& cliente) {
    editor::DatiProgrammazione precedente;
    // A fresh parameter set takes the image, so the document being edited is not touched.
    image::AggiornaCampi(letta, precedente);
    editor::Valori v = precedente.valori();
    for (int g = 0; g < editor::kNumeroGruppiTesto; ++g) {
        const auto t = editor::Testo(g);
        // The group's datiUtente flag is part of the loop condition: for other groups the body
        // never runs and the texts read from the unit stay.
        for (int i = 0; editor::definizione(t).datiUtente && i < editor::elementi(t); ++i)
            v.testi[editor::posizioneTesto(t, i)] = cliente.testo(t, i);
    }
    return v;
}

} // namespace

bool registraCorsa(archivio::Archivio& archivio, const archivio::Destinazione& dove,
                   archivio::Tipo tipo, archivio::Esito esito, const editor::Valori& valori,
                   const image::ImmagineMemoria* immagine, const QString& interruzione) {
    archivio::Registrazione r;
    r.tipo = tipo;
    r.esito = esito;
    r.autore = autoreRegistrazioni();
    r.interruzione = interruzione;
    r.record = files::recordDa(valori);
    if (immagine != nullptr)
        r.immagine = archivio::immagineInByte(*immagine);
    return archivio.aggiungiOConserva(r, dove);
}

bool sequenzaDaRegistrare(const ProgrammazioneVerificata::Resoconto& r) {
    switch (r.esito) {
    case Esito::NonAvviata:
    case Esito::CopiaImpossibile:
    case Esito::CopiaNonLetta:
    case Esito::CopiaNonSalvata:
        return !r.copia.isEmpty();
    case Esito::ProgrammazioneNonRiuscita:
        // A run that never reached the unit is no work done on it.
        return r.programmazioneRaggiunta || !r.copia.isEmpty();
    case Esito::Riuscita:
    case Esito::VerificaDiversa:
    case Esito::VerificaNonCompletata:
        break;
    }
    return true;
}

namespace {

// The writing's record, after the copy's.
bool registraScrittura(archivio::Archivio& archivio, const archivio::Destinazione& dove,
                       const editor::Valori& valori, archivio::Tipo tipo,
                       const ProgrammazioneVerificata::Resoconto& r) {
    const bool verifica = tipo != archivio::Tipo::Programmazione;
    switch (r.esito) {
    case Esito::Riuscita:
        return verifica ? registraCorsa(archivio, dove, tipo, archivio::Esito::Riuscita, valori,
                                        &r.immagineVerifica)
                        : registraCorsa(archivio, dove, tipo, archivio::Esito::Riuscita, valori,
                                        &r.immagineScritta);
    case Esito::VerificaDiversa:
        return registraCorsa(archivio, dove, tipo, archivio::Esito::Differenze, valori,
                             &r.immagineVerifica);
    case Esito::ProgrammazioneNonRiuscita:
        if (!r.programmazioneRaggiunta)
            return true; // the unit never answered: nothing was written into it
        [[fallthrough]];
    case Esito::VerificaNonCompletata:
        return registraCorsa(archivio, dove, tipo, archivio::Esito::NonRiuscita, valori,
                             &r.immagineScritta, r.interruzione);
    case Esito::NonAvviata:
    case Esito::CopiaImpossibile:
    case Esito::CopiaNonLetta:
    case Esito::CopiaNonSalvata:
        break; // nothing was written into the unit
    }
    return true;
}

} // namespace

// A record refused is kept waiting beside the archive: the next one is tried all the same,
// so that none of the sequence is lost.
bool registraSequenza(archivio::Archivio& archivio, const archivio::Destinazione& dove,
                      const editor::Valori& valori, archivio::Tipo tipo,
                      const ProgrammazioneVerificata::Resoconto& r) {
    bool tutte = true;
    if (!r.copia.isEmpty())
        tutte =
            registraCorsa(archivio, dove, archivio::Tipo::CopiaSicurezza, archivio::Esito::Riuscita,
                          copiaConCliente(r.immagineCopia, valori), &r.immagineCopia);
    const QString erroreCopia = tutte ? QString() : archivio.errore();
    const bool scrittura = registraScrittura(archivio, dove, valori, tipo, r);
    if (!erroreCopia.isEmpty() && scrittura)
        archivio.setErrore(erroreCopia); // the copy's refusal is what is told
    return tutte && scrittura;
}

} // namespace app
