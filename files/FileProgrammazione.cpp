#include "FileProgrammazione.h"

#include "Lettura.h"
#include "Scrittura.h"
#include "Tracciato.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

namespace {

// QSaveFile replaces a file by renaming over it, which a POSIX system allows even for a
// read-only file; an installer who made a programming read-only expects it to stay as it is.
bool protettoDaScrittura(const QString& percorso) {
    const QFileInfo info(percorso);
    return info.exists() && !info.isWritable();
}

} // namespace

// The record goes into a temporary file beside the target, which replaces the target only
// once every byte has reached the disk. Every step is checked: QSaveFile in Qt 6.4 commits a
// short file when only the final flush fails on a full disk.
Esito Salva_Dati(const editor::DatiProgrammazione& dati, const QString& percorso) {
    const QByteArray record = recordDa(dati.valori());
    if (protettoDaScrittura(percorso))
        return Esito::ImpossibileAprire;
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return Esito::ImpossibileAprire;
    if (file.write(record) != record.size() || !file.flush()) {
        file.cancelWriting();
        return Esito::ImpossibileAprire;
    }
    return file.commit() ? Esito::Ok : Esito::ImpossibileAprire;
}

Esito Carica_Dati(editor::DatiProgrammazione& dati, const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return Esito::ImpossibileAprire;
    QByteArray contenuto = file.read(kLunghezzaRecord);
    // A file that cannot be read counts as empty, and so as no programming file.
    if (file.error() != QFileDevice::NoError)
        contenuto.clear();
    file.close();
    return leggiRecord(dati, contenuto);
}

editor::Messaggio messaggioErrore(Esito esito, const QString& nome) {
    if (esito == Esito::FormatoNonValido)
        return {QStringLiteral("Formato del file dati non valido."),
                QStringLiteral("Koraline - Avviso"), editor::Icona::Critica, editor::Pulsanti::Ok};
    return {QStringLiteral("Impossibile aprire il file: ") + nome,
            QStringLiteral("Programmatore 59347"), editor::Icona::Nessuna, editor::Pulsanti::Ok};
}

} // namespace files
