/*
 * Builds the record by walking kCampi in table order and appending the bytes of each field. No
 * position is used here: a field lands where the ones before it end, so one of the wrong width
 * would shift everything after it.
 */
#include "Scrittura.h"

#include "Conversioni.h"
#include "Tracciato.h"

namespace files {

namespace {

using editor::Opzione;
using editor::Spunta;

QByteArray cifra(int valore) {
    return ConvertiStringa(QString::number(valore), 1);
}

// chkScarsoCredito can be ticked only while optScOn is selected, so "2" stands for both.
QByteArray credito(const editor::Valori& v) {
    // A grayed box gives "2" as well, and the reader restores that as ticked, with optScOn
    // selected.
    if (v.spunta(Spunta::chkScarsoCredito) != editor::NonSpuntato)
        return QByteArrayLiteral("2");
    return v.selezionata(Opzione::optScOn) ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

QByteArray contenuto(const Campo& c, const editor::Valori& v) {
    switch (c.tipo) {
    case Tipo::Intestazione:
        return ConvertiStringa(QString::fromLatin1(kIntestazione), c.larghezza);
    case Tipo::Testo:
        return ConvertiStringa(v.testo(editor::Testo(c.id), c.indice), c.larghezza);
    case Tipo::Flag:
        // One option stands for its pair: when the stored value is false, the reader selects the
        // other one.
        return ConvertiStringa(strConvertiOpzione(v.selezionata(Opzione(c.id))), 1);
    case Tipo::Indice:
        return cifra(v.indice(editor::Lista(c.id)));
    case Tipo::Spunta:
        return cifra(v.spunta(Spunta(c.id), c.indice));
    case Tipo::Credito:
        return credito(v);
    // A group adds no bytes to the record.
    case Tipo::Gruppo:
        break;
    }
    return {};
}

} // namespace

QByteArray recordDa(const editor::Valori& valori) {
    QByteArray record;
    record.reserve(kLunghezzaRecord);
    for (const Campo& c : kCampi)
        record += contenuto(c, valori);
    Q_ASSERT(record.size() == kLunghezzaRecord);
    return record;
}

} // namespace files
