/*
 * Finds out at startup whether earlier work can be offered to a newly made archive, and imports it
 * if the user agrees. The two public steps share no object: the second opens the archive anew and
 * filters the recent files again, so a file that vanished in between is dropped. The import takes
 * the copies folder first, then the recent files, gathering everything in one result from which
 * the closing message is built.
 */
#include "ImportazioneIniziale.h"

#include "Archivio.h"
#include "CopieSicurezza.h"
#include "Importazione.h"
#include "TestiFile.h"

#include <QFileInfo>

namespace app {

namespace {

const QString& titolo() {
    static const QString t = QStringLiteral("Archivio degli impianti");
    return t;
}

QStringList recentiPresenti(const QStringList& recenti) {
    QStringList presenti;
    for (const QString& p : recenti)
        if (QFileInfo(p).isFile())
            presenti.append(p);
    return presenti;
}

QString resoconto(const archivio::EsitoImportazione& esito) {
    QString testo = QStringLiteral("File importati nell'archivio: %1; già presenti: %2.")
                        .arg(esito.registrati)
                        .arg(esito.giaPresenti);
    if (!esito.illeggibili.isEmpty()) {
        testo += QStringLiteral("\n\nFile non importati:");
        for (const archivio::FileRifiutato& f : esito.illeggibili) {
            const QString motivo = testoErroreFile(f.motivo, f.percorso, f.campo);
            // The reason may already name the file; the path goes in front only when it does not,
            // so that it is not shown twice.
            testo +=
                QLatin1Char('\n') +
                (motivo.contains(f.percorso) ? motivo : f.percorso + QStringLiteral(": ") + motivo);
        }
    }
    if (!esito.saltate.isEmpty()) {
        testo += QStringLiteral("\n\nElementi saltati:");
        for (const archivio::VoceSaltata& v : esito.saltate)
            testo += QStringLiteral("\n%1: %2").arg(v.nome, v.motivo);
    }
    if (!esito.errore.isEmpty())
        testo += QStringLiteral("\n\nImportazione interrotta: %1.").arg(esito.errore);
    return testo;
}

// A recent file among the copies (one opened from "Copie di sicurezza...") is taken once.
archivio::EsitoImportazione importa(archivio::Archivio& a, const QStringList& recenti) {
    archivio::EsitoImportazione esito = archivio::importaCartella(a, cartellaCopie());
    // Canonical paths resolve links and relative parts, so one folder reached by two spellings
    // compares equal. The result is empty when the folder does not exist, and then no recent file
    // can lie in it.
    const QString copie = QFileInfo(cartellaCopie()).canonicalFilePath();
    for (const QString& p : recenti) {
        // An error, even one left by the folder pass, stops the import before the next recent
        // file; what was counted until then stays in the result.
        if (!esito.errore.isEmpty())
            break;
        if (copie.isEmpty() || QFileInfo(QFileInfo(p).canonicalPath()).canonicalFilePath() != copie)
            archivio::importaFile(a, p, esito);
    }
    return esito;
}

} // namespace

ImportazioneIniziale preparaImportazioneIniziale(const QStringList& recenti) {
    ImportazioneIniziale r;
    const QString percorso = archivio::percorsoPredefinito();
    // Tested before apri, which makes the file: afterwards a first start could not be told from a
    // later one.
    if (QFileInfo::exists(percorso))
        return r;
    archivio::Archivio a;
    if (a.apri(percorso) != archivio::Stato::Scrittura)
        return r; // nothing could go in: no offer
    r.recenti = recentiPresenti(recenti);
    r.offerta = !r.recenti.isEmpty() || !elencoCopie().isEmpty();
    return r;
}

void offriImportazioneIniziale(editor::Domande& domande, const QStringList& recenti) {
    if (domande.chiedi({QStringLiteral("Importare nell'archivio degli impianti le copie di "
                                       "sicurezza e i file recenti già presenti? La domanda non "
                                       "sarà ripetuta."),
                        titolo(), editor::Icona::Domanda, editor::Pulsanti::SiNo}) !=
        editor::Risposta::Si)
        return;
    archivio::Archivio a;
    if (a.apri(archivio::percorsoPredefinito()) != archivio::Stato::Scrittura) {
        domande.chiedi(
            {a.avviso().isEmpty() ? QStringLiteral("L'archivio non si può scrivere.") : a.avviso(),
             titolo(), editor::Icona::Esclamazione, editor::Pulsanti::Ok});
        return;
    }
    const archivio::EsitoImportazione esito = importa(a, recentiPresenti(recenti));
    // Files already present do not count against the result: 5 imported and 2 already there still
    // give the information icon, while a single refused or skipped one gives the exclamation mark.
    const bool pulito =
        esito.illeggibili.isEmpty() && esito.saltate.isEmpty() && esito.errore.isEmpty();
    domande.chiedi({resoconto(esito), titolo(),
                    pulito ? editor::Icona::Informazione : editor::Icona::Esclamazione,
                    editor::Pulsanti::Ok});
}

} // namespace app
