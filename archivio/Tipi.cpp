#include "Tipi.h"

namespace archivio {

bool DatiCliente::operator==(const DatiCliente& o) const {
    return nome == o.nome && titolo == o.titolo && indirizzo == o.indirizzo &&
           localita == o.localita && cap == o.cap && telefono1 == o.telefono1 &&
           telefono2 == o.telefono2 && fax == o.fax && email == o.email && note == o.note;
}

DatiCliente datiCliente(const editor::Valori& v) {
    using editor::Testo;
    return {v.testo(Testo::txtNome),      v.testo(Testo::txtTitolo), v.testo(Testo::txtIndirizzo),
            v.testo(Testo::txtLocalita),  v.testo(Testo::txtCap),    v.testo(Testo::txtTelefono1),
            v.testo(Testo::txtTelefono2), v.testo(Testo::txtFax),    v.testo(Testo::txtEmail),
            v.testo(Testo::txtNote)};
}

QString testoAutore(const Registrazione& r) {
    if (r.tecnico.isEmpty() || r.tecnico == r.autore)
        return r.autore;
    return QStringLiteral("%1 (%2)").arg(r.tecnico, r.autore);
}

QString testoTipo(Tipo t) {
    switch (t) {
    case Tipo::Programmazione:
        return QStringLiteral("Programmazione");
    case Tipo::Lettura:
        return QStringLiteral("Lettura");
    case Tipo::ProgrammazioneVerificata:
        return QStringLiteral("Programmazione verificata");
    case Tipo::CopiaSicurezza:
        return QStringLiteral("Copia di sicurezza");
    case Tipo::Ripristino:
        return QStringLiteral("Ripristino");
    case Tipo::Importazione:
        return QStringLiteral("Importazione");
    }
    return QString();
}

QString testoEsito(Esito e) {
    switch (e) {
    case Esito::Riuscita:
        return QStringLiteral("riuscita");
    case Esito::NonRiuscita:
        return QStringLiteral("non riuscita");
    case Esito::Differenze:
        return QStringLiteral("differenze");
    }
    return QString();
}

bool tipoValido(int t) {
    return t >= static_cast<int>(Tipo::Programmazione) && t <= static_cast<int>(Tipo::Importazione);
}

bool esitoValido(int e) {
    return e >= static_cast<int>(Esito::Riuscita) && e <= static_cast<int>(Esito::Differenze);
}

} // namespace archivio
