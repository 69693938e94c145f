#include "CopiaEsatta.h"

#include "AggiornaCampi.h"
#include "FileImmagine.h"
#include "FileProgrammazione.h"

namespace files {

namespace {

Esito conNome(Esito e, const QString& percorso, QString* percorsoErrato) {
    if (e != Esito::Ok && percorsoErrato != nullptr)
        *percorsoErrato = percorso;
    return e;
}

} // namespace

QString immagineDellaCopia(const QString& percorso) {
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
                       QString* percorsoErrato) {
    const QString immagine = percorsoImmagine(percorsoKrl);
    if (const Esito e = salvaImmagine(letta, immagine); e != Esito::Ok)
        return conNome(e, immagine, percorsoErrato);
    editor::DatiProgrammazione dati;
    image::AggiornaCampi(letta, dati);
    return conNome(Salva_Dati(dati, percorsoKrl), percorsoKrl, percorsoErrato);
}

Esito caricaCopiaEsatta(const QString& percorso, image::ImmagineMemoria& immagine,
                        QString* percorsoErrato) {
    const QString nome = immagineDellaCopia(percorso);
    return conNome(caricaImmagine(nome, immagine), nome, percorsoErrato);
}

} // namespace files
