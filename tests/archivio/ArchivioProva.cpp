/*
 * Builds the inputs for the archive's tests: a record is made by filling in a programming's text
 * fields and converting its values to bytes, so tests start from a well-formed record and can then
 * damage it on purpose.
 */
#include "ArchivioProva.h"

#include "DatiProgrammazione.h"
#include "Scrittura.h"

#include <QFile>

namespace prova {

QByteArray recordDi(const QString& nome, const QString& codice, const QString& squilli,
                    const QString& localita) {
    editor::DatiProgrammazione dati;
    dati.setTesto(editor::Testo::txtNome, nome);
    dati.setTesto(editor::Testo::txtLocalita, localita);
    dati.setTesto(editor::Testo::txtCodice, codice);
    dati.setTesto(editor::Testo::txtNumeroSquilli, squilli);
    return files::recordDa(dati.valori());
}

archivio::DatiCliente cliente(const QString& nome) {
    archivio::DatiCliente c;
    c.nome = nome;
    return c;
}

archivio::Registrazione registrazione(const QUuid& impianto, const QByteArray& record,
                                      archivio::Tipo tipo) {
    archivio::Registrazione r;
    r.impianto = impianto;
    r.record = record;
    r.tipo = tipo;
    return r;
}

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray contenutoDi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so old content never survives past the new end.
bool scriviFile(const QString& percorso, const QByteArray& byte) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(byte) == byte.size();
}

} // namespace prova
