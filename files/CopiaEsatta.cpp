/*
 * Keeps a unit's memory as two files, the raw image and a programming file derived from it. Saving
 * writes both, while loading needs only the image, whichever of the two names is given.
 */
#include "CopiaEsatta.h"

#include "AggiornaCampi.h"
#include "FileImmagine.h"
#include "FileProgrammazione.h"

namespace files {

namespace {

Esito conNome(Esito e, const QString& percorso, QString* percorsoErrato) {
    // On success the caller's string is left as it was.
    if (e != Esito::Ok && percorsoErrato != nullptr)
        *percorsoErrato = percorso;
    return e;
}

} // namespace

QString immagineDellaCopia(const QString& percorso) {
    // An image name passes unchanged, in upper or lower case; any other name is mapped to its
    // image's.
    return percorso.endsWith(QLatin1String(kEstensioneImmagine), Qt::CaseInsensitive)
               ? percorso
               : percorsoImmagine(percorso);
}

Esito verificaCopiaEsatta(const QString& percorsoKrl) {
    if (const Esito e = verificaSalvataggio(percorsoKrl); e != Esito::Ok)
        return e;
    return verificaSalvataggio(percorsoImmagine(percorsoKrl));
}

Esito salvaCopiaEsatta(const image::ImmagineMemoria& letta, const QString& percorsoKrl,
                       QString* percorsoErrato, const editor::Valori* cliente) {
    const QString immagine = percorsoImmagine(percorsoKrl);
    // A failed image ends the save before the programming file is touched; if that file fails
    // later, the new image stays.
    if (const Esito e = salvaImmagine(letta, immagine); e != Esito::Ok)
        return conNome(e, immagine, percorsoErrato);
    editor::DatiProgrammazione dati;
    image::AggiornaCampi(letta, dati);
    // Without a customer the loop ends at once. Groups not marked datiUtente are skipped, so the
    // unit's own parameters survive.
    for (int g = 0; cliente != nullptr && g < editor::kNumeroGruppiTesto; ++g) {
        const auto t = editor::Testo(g);
        for (int i = 0; editor::definizione(t).datiUtente && i < editor::elementi(t); ++i)
            dati.setTesto(t, i, cliente->testo(t, i));
    }
    return conNome(Salva_Dati(dati, percorsoKrl), percorsoKrl, percorsoErrato);
}

Esito caricaCopiaEsatta(const QString& percorso, image::ImmagineMemoria& immagine,
                        QString* percorsoErrato) {
    const QString nome = immagineDellaCopia(percorso);
    return conNome(caricaImmagine(nome, immagine), nome, percorsoErrato);
}

} // namespace files
