/*
 * Lists the files that one command-line run touches, each with the option that names it and
 * whether it is an output, then looks for two entries that are one file. fileDellaCorsa builds the
 * list from the action and adds backup, trace and device; conflittoFile compares it pair by pair
 * and words the refusal. The check belongs before the run opens anything, because the message says
 * that nothing was read or written.
 */
#include "FileUscita.h"

#include "CopiaEsatta.h"
#include "FileImmagine.h"
#include "StessoFile.h"

namespace cli {

QList<FileCorsa> fileDellaCorsa(const Comando& c, const QString& dispositivo) {
    QList<FileCorsa> f;
    switch (c.azione) {
    case Azione::Programma:
        f.append({QStringLiteral("--programma"), c.file, false});
        break;
    case Azione::Carica:
        f.append({QStringLiteral("--carica"), c.file, true});
        break;
    case Azione::Confronta:
        f.append({QStringLiteral("--confronta"), c.file, false});
        if (!c.fileUscita.isEmpty())
            f.append({QStringLiteral("--confronta"), c.fileUscita, false});
        break;
    case Azione::Stampa:
        f.append({QStringLiteral("--stampa"), c.file, false});
        break;
    case Azione::Rapporto:
        f.append({QStringLiteral("--rapporto"), c.file, false});
        f.append({QStringLiteral("--rapporto"), c.fileUscita, true});
        break;
    case Azione::Ripristina:
        f.append({QStringLiteral("--ripristina"), c.file, false});
        // When the call gives back the same path, one entry is enough.
        if (files::immagineDellaCopia(c.file) != c.file)
            f.append({QStringLiteral("--ripristina"), files::immagineDellaCopia(c.file), false});
        break;
    default:
        return f;
    }
    if (!c.copiaSicurezza.isEmpty()) {
        f.append({QStringLiteral("--copia-sicurezza"), c.copiaSicurezza, true});
        f.append(
            {QStringLiteral("--copia-sicurezza"), files::percorsoImmagine(c.copiaSicurezza), true});
    }
    if (!c.traccia.isEmpty())
        f.append({QStringLiteral("--traccia"), c.traccia, true});
    if (!dispositivo.isEmpty())
        f.append({QStringLiteral("--porta"), dispositivo, false});
    return f;
}

QString conflittoFile(const QList<FileCorsa>& file) {
    for (qsizetype i = 0; i < file.size(); ++i)
        for (qsizetype j = i + 1; j < file.size(); ++j) {
            const FileCorsa& a = file[i];
            const FileCorsa& b = file[j];
            // Two inputs may be the same file; a clash needs at least one output.
            if ((!a.scritto && !b.scritto) || !files::stessoFile(a.percorso, b.percorso))
                continue;
            // The message asks for another file for the output; when both are outputs, the later
            // entry is the one to change.
            const FileCorsa& uscita = b.scritto ? b : a;
            const FileCorsa& altro = b.scritto ? a : b;
            return QStringLiteral("%1 %2 e %3 %4 sono lo stesso file: scegliere per %1 un altro "
                                  "file. Nulla \u00e8 stato letto o scritto.")
                .arg(uscita.opzione, uscita.percorso, altro.opzione, altro.percorso);
        }
    return {};
}

} // namespace cli
