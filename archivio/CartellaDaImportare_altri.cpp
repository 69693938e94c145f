/*
 * Walks a folder tree through Qt's file classes and fills two lists: the paths of the .krl files,
 * and the entries passed over with the reason for each. fileDaImportare starts visita on the
 * cleaned absolute path; visita calls itself for real subfolders and adds to the same result. Both
 * lists are sorted at the end, so their order does not depend on the one the disk gives.
 */
#include "CartellaDaImportare.h"

#include "ElencoValori.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

// Systems without the POSIX calls: what Qt's file classes can tell. Their names are UTF-16,
// which every name the system gives holds.

namespace archivio {

namespace {

bool nomeKrl(const QString& nome) {
    // The length test refuses a name that is only ".krl".
    return nome.size() > 4 && nome.endsWith(QLatin1String(".krl"), Qt::CaseInsensitive);
}

void visita(const QString& cartella, CartellaDaImportare& r) {
    const auto salta = [&r](const QString& percorso, const QString& motivo) {
        r.saltate.append({editor::testoEscapato(QDir::toNativeSeparators(percorso)), motivo});
    };
    if (!QDir(cartella).isReadable()) {
        salta(cartella, QStringLiteral("è una cartella che non si può leggere"));
        return;
    }
    QDirIterator it(cartella,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString percorso = it.next();
        const QFileInfo info = it.fileInfo();
        // A link to a folder is not entered, so one that points back up the tree cannot make the
        // recursion endless.
        if (info.isDir() && !info.isSymLink())
            visita(percorso, r);
        else if (!nomeKrl(info.fileName()) || info.isDir())
            continue;
        else if (info.isSymLink() && !info.exists())
            salta(percorso, QStringLiteral("è un collegamento che non porta a nulla"));
        else if (info.isFile())
            r.file.append(percorso);
        else
            salta(percorso, QStringLiteral("non è un file regolare"));
    }
}

} // namespace

CartellaDaImportare fileDaImportare(const QString& cartella) {
    CartellaDaImportare r;
    visita(QDir::cleanPath(QDir(cartella).absolutePath()), r);
    r.file.sort();
    std::sort(r.saltate.begin(), r.saltate.end(),
              [](const VoceSaltata& a, const VoceSaltata& b) { return a.nome < b.nome; });
    return r;
}

} // namespace archivio
