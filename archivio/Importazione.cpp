/*
 * Reads programming files, makes a record of each and hands it to the archive, counting the
 * outcome in an EsitoImportazione. importaCartella() takes the list from fileDaImportare() and
 * passes it file by file to importaFile(). A file that cannot be read is noted and the loop goes
 * on; an error of the archive ends it.
 */
#include "Importazione.h"

#include "CopiaEsatta.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "ImmagineArchiviata.h"
#include "Scrittura.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace archivio {

namespace {

// The time in a backup copy's name, local time; invalid for any other name.
QDateTime oraDellaCopia(const QString& nome) {
    // The part between the prefix and the time is optional: both
    // "periferica_2024-03-05_14-07-09.krl" and "periferica_A12_2024-03-05_14-07-09.krl" give 5
    // March 2024, 14:07:09.
    static const QRegularExpression kNome(
        QStringLiteral(
            "^periferica_(?:[0-9A-Za-z-]+_)?(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})\\.krl$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kNome.match(nome);
    if (!m.hasMatch())
        return QDateTime();
    // Digits of the right shape that are no real date, such as month 13, give an invalid time, and
    // importaFile() then treats the file as an ordinary import.
    return QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

// A copy the program made was recorded when it was made, into the installation of the
// programming written over it: the customer the copy's file names, under another code maybe.
bool copiaGiaRegistrata(const Archivio& archivio, const QString& percorso,
                        const DatiCliente& cliente, const Registrazione& r) {
    // When the exact-copy reader refuses the file, the lookup gets an empty array in place of the
    // image.
    image::ImmagineMemoria immagine;
    const QByteArray byte = files::caricaCopiaEsatta(percorso, immagine) == files::Esito::Ok
                                ? immagineInByte(immagine)
                                : QByteArray();
    return archivio.impiantoDellaCopia(cliente.nome, r.record, byte).has_value();
}

} // namespace

bool importaFile(Archivio& archivio, const QString& percorso, EsitoImportazione& esito) {
    editor::DatiProgrammazione dati;
    files::CampoRifiutato campo;
    // Returns false without touching esito.errore, which is how importaCartella() knows it may go
    // on.
    if (const files::Esito e = files::Carica_Dati(dati, percorso, &campo); e != files::Esito::Ok) {
        esito.illeggibili.append({percorso, e, campo});
        return false;
    }
    const QFileInfo info(percorso);
    Registrazione r;
    r.record = files::recordDa(dati.valori());
    r.quando = oraDellaCopia(info.fileName());
    // Must come before the fallback to the file's date below: after it, a time would be set for
    // ordinary files too and they would count as backup copies.
    r.tipo = r.quando.isValid() ? Tipo::CopiaSicurezza : Tipo::Importazione;
    if (!r.quando.isValid())
        r.quando = info.lastModified();
    r.quando = r.quando.toUTC();
    const DatiCliente cliente = datiCliente(dati.valori());
    // Asked before importa(), because the copy may already be recorded under an installation with
    // another unit code, where filing it by this file's own code could add it a second time.
    if (r.tipo == Tipo::CopiaSicurezza && copiaGiaRegistrata(archivio, percorso, cliente, r)) {
        ++esito.giaPresenti;
        return true;
    }
    switch (archivio.importa(r, cliente, dati.testo(editor::Testo::txtCodice))) {
    case Archivio::Importato::Registrato:
        ++esito.registrati;
        return true;
    case Archivio::Importato::GiaPresente:
        ++esito.giaPresenti;
        return true;
    case Archivio::Importato::Fallito:
        break;
    }
    esito.errore = archivio.errore();
    return false;
}

EsitoImportazione importaCartella(Archivio& archivio, const QString& cartella,
                                  const std::function<void(int, int)>& avanzamento) {
    EsitoImportazione esito;
    CartellaDaImportare trovati = fileDaImportare(cartella);
    esito.saltate = std::move(trovati.saltate);
    // A reference into `trovati`, which has to live as long as the loop; only its other list has
    // been moved out.
    const QStringList& elenco = trovati.file;
    for (int n = 0; n < elenco.size(); ++n) {
        importaFile(archivio, elenco[n], esito);
        // The error text decides, not the returned value, which is false for an unreadable file as
        // well. The file that stops the import is not reported to `avanzamento`.
        if (!esito.errore.isEmpty())
            break;
        if (avanzamento)
            avanzamento(n + 1, int(elenco.size()));
    }
    return esito;
}

} // namespace archivio
