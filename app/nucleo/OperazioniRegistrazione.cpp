/*
 * Carries out the opening, export, comparison and restore of archive records. The programming is
 * decoded into a local parameter set, so the document being edited is not touched. A record that
 * is missing or does not decode ends the operation with an empty result and no message. Export
 * writes its file itself; the other operations hand their result back to the caller, so a restore
 * is only checked, confirmed and prepared here, not written into the unit.
 */
#include "OperazioniRegistrazione.h"

#include "CartellaFile.h"
#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "ImmagineArchiviata.h"
#include "Lettura.h"
#include "MessaggiVerifica.h"
#include "NomeEsportazione.h"
#include "TestiFile.h"

#include <QDir>

namespace app {

namespace {

const QString& titolo() {
    static const QString t = QStringLiteral("Archivio degli impianti");
    return t;
}

QString oraLocale(const QDateTime& t) {
    return t.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// The record's programming, when it reads.
std::optional<editor::Valori> valori(const archivio::Registrazione& r) {
    // Any outcome but Ok counts as unreadable, and the exact reason is dropped: callers learn only
    // that there are no values.
    editor::DatiProgrammazione dati;
    if (files::leggiRecord(dati, r.record) != files::Esito::Ok)
        return std::nullopt;
    return dati.valori();
}

} // namespace

std::optional<archivio::Registrazione> registrazioneIntera(const archivio::Archivio& archivio,
                                                           const QUuid& id) {
    std::optional<archivio::Registrazione> r = archivio.registrazione(id);
    // The decoded values serve only as a test and are thrown away; the caller gets the record
    // itself, knowing that its programming reads.
    if (!r || !valori(*r))
        return std::nullopt;
    return r;
}

std::optional<QString> esportaRegistrazione(const archivio::Archivio& archivio, const QUuid& id,
                                            editor::Domande& domande) {
    const std::optional<archivio::Registrazione> r = archivio.registrazione(id);
    // Decoded here and not through valori, because Salva_Dati needs the whole DatiProgrammazione,
    // which also supplies the name and code for the proposed file name.
    editor::DatiProgrammazione dati;
    if (!r || files::leggiRecord(dati, r->record) != files::Esito::Ok)
        return std::nullopt;
    // Where every file dialog of the program starts, never the working folder (a shortcut's is
    // the installed program's), with a name that says whose programming of when it is.
    const std::optional<QString> scelto =
        domande.fileDaSalvare({QStringLiteral("File di programmazione (.krl) (*.krl)"),
                               cartellaIniziale(), QStringLiteral("Esporta la programmazione"),
                               nomeEsportazione(dati.testo(editor::Testo::txtNome),
                                                dati.testo(editor::Testo::txtCodice), r->quando)});
    if (!scelto)
        return std::nullopt;
    // "prova" becomes "prova.krl", while "prova.KRL" stays as it is. From here on this path
    // counts, not the dialog's answer: it is written, remembered and returned.
    const QString percorso = conEstensioneKrl(*scelto);
    const files::Esito e = files::Salva_Dati(dati, percorso);
    if (e != files::Esito::Ok) {
        domande.chiedi({testoErroreFile(e, QDir::toNativeSeparators(percorso)), titolo(),
                        editor::Icona::Esclamazione, editor::Pulsanti::Ok});
        return std::nullopt;
    }
    // Reached only after a successful write, so a cancelled or failed export does not change the
    // remembered folder.
    ricordaCartella(percorso);
    return percorso;
}

std::optional<ConfrontoRegistrazioni> confrontaRegistrazioni(const archivio::Archivio& archivio,
                                                             const QUuid& a, const QUuid& b) {
    const std::optional<archivio::Registrazione> ra = archivio.registrazione(a);
    const std::optional<archivio::Registrazione> rb = archivio.registrazione(b);
    // A missing record yields no values, so the test of va and vb below also ensures that ra and
    // rb hold a record when their times are read.
    const std::optional<editor::Valori> va = ra ? valori(*ra) : std::nullopt;
    const std::optional<editor::Valori> vb = rb ? valori(*rb) : std::nullopt;
    if (!va || !vb)
        return std::nullopt;
    return ConfrontoRegistrazioni{editor::confronta(*va, *vb),
                                  latoRegistrazioni(oraLocale(ra->quando), oraLocale(rb->quando))};
}

bool ripristinabile(const archivio::Registrazione& r, editor::Domande& domande) {
    if (archivio::immagineDaByte(r.immagine))
        return true;
    domande.chiedi({QStringLiteral("Questa registrazione non contiene l'immagine della memoria "
                                   "della periferica: si può aprire, non ripristinare byte per "
                                   "byte."),
                    titolo(), editor::Icona::Informazione, editor::Pulsanti::Ok});
    return false;
}

std::optional<RipristinoRegistrazione> ripristinoChiesto(const archivio::Registrazione& r,
                                                         editor::Domande& domande) {
    const std::optional<editor::Valori> v = valori(r);
    // Both checks come before the question, so the user is not asked to confirm a restore that
    // cannot be prepared. Unreadable values end it silently; a missing image is told by
    // ripristinabile.
    if (!v || !ripristinabile(r, domande))
        return std::nullopt;
    if (domande.chiedi(domandaRipristino(
            QStringLiteral("quella registrata il %1").arg(oraLocale(r.quando)),
            archivio::testoTipo(r.tipo).toLower(), v->testo(editor::Testo::txtNome),
            v->testo(editor::Testo::txtCodice))) != editor::Risposta::Si)
        return std::nullopt;
    // The image is dereferenced without a test because ripristinabile has already converted the
    // same bytes; that check must stay ahead of this line.
    return RipristinoRegistrazione{r.impianto, *archivio::immagineDaByte(r.immagine), *v};
}

} // namespace app
