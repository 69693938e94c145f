/*
 * Forwards both calls to the programming-file functions and returns their result unchanged,
 * handing carica's campo over by address.
 */
#include "ArchivioProgrammazioni.h"

namespace app {

files::Esito FileKrl::salva(const editor::DatiProgrammazione& dati, const QString& percorso) {
    return files::Salva_Dati(dati, percorso);
}

files::Esito FileKrl::carica(editor::DatiProgrammazione& dati, const QString& percorso,
                             files::CampoRifiutato& campo) {
    return files::Carica_Dati(dati, percorso, &campo);
}

} // namespace app
