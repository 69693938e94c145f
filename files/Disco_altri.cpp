/*
 * Reads, appends to and replaces whole files through Qt alone, turning each failure into an Esito.
 * The checks on the path come before the open, so that a missing folder or a non-file gets its own
 * result. scriviFile repeats verificaScrittura itself, so callers need not call it first.
 */
#include "Disco.h"

#include "FileProgrammazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Systems without the POSIX calls: what Qt's file classes can tell.

namespace files {

namespace {

// One of these bits is enough for verificaScrittura to go on; only a file with none counts as
// write-protected.
constexpr QFile::Permissions kScrittura =
    QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;

// A name that is not there: its folder missing, or only the file.
Esito esitoMancante(const QFileInfo& info) {
    return info.absoluteDir().exists() ? Esito::FileInesistente : Esito::CartellaInesistente;
}

} // namespace

Esito leggiFile(const QString& percorso, qsizetype massimo, QByteArray& contenuto) {
    const QFileInfo info(percorso);
    if (!info.exists())
        return esitoMancante(info);
    if (!info.isFile())
        return Esito::NonUnFile;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return Esito::PermessoNegato;
    // A longer file is cut at massimo and still gives Ok.
    contenuto = file.read(massimo);
    // Drops the part already read, so a failed read never passes for a short file.
    if (file.error() != QFileDevice::NoError)
        contenuto.clear();
    return Esito::Ok;
}

Esito apriInAggiunta(const QString& percorso, QFile& file) {
    if (!nomeRappresentabile(percorso))
        return Esito::NomeNonValido;
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile())
        return Esito::NonUnFile;
    if (!info.exists() && !info.absoluteDir().exists())
        return Esito::CartellaInesistente;
    file.setFileName(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) ? Esito::Ok : Esito::PermessoNegato;
}

Esito verificaScrittura(const QString& percorso) {
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile())
        return Esito::NonUnFile;
    if (info.exists() && (info.permissions() & kScrittura) == 0)
        return Esito::ProtettoDaScrittura;
    if (!info.exists() && !info.absoluteDir().exists())
        return Esito::CartellaInesistente;
    return Esito::Ok;
}

Esito scriviFile(const QString& percorso, const QByteArray& contenuto) {
    if (const Esito e = verificaScrittura(percorso); e != Esito::Ok)
        return e;
    const QFileInfo info(percorso);
    // QSaveFile writes to a temporary file; the target keeps its old content until commit().
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return info.exists() ? Esito::PermessoNegato : Esito::ImpossibileAprire;
    // A short write or a failed flush discards the temporary file.
    if (file.write(contenuto) != contenuto.size() || !file.flush()) {
        file.cancelWriting();
        return Esito::ImpossibileAprire;
    }
    return file.commit() ? Esito::Ok : Esito::ImpossibileAprire;
}

// Empty, so the process start can make the same call on every system.
void ignoraSegnaleLimiteDimensione() {}

} // namespace files
