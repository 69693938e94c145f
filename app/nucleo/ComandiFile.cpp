/*
 * Carries out the file commands on one document and tells the caller whether each went through.
 * Commands that would discard the data pass domandaSalvataggio first, then reset or read. Opening
 * goes through leggi and saving through scrivi, and both tie the document to a path only after the
 * archive reports Ok. A failure is shown to the user before false is returned.
 */
#include "ComandiFile.h"

#include "ArchivioProgrammazioni.h"
#include "Attesa.h"
#include "CartellaFile.h"
#include "CopieSicurezza.h"
#include "Lettura.h"
#include "TestiFile.h"

#include <QFileInfo>

using namespace editor;

namespace app {

// dati_ refers to the document's own set, so a file read into it changes the document directly.
// The archive is held by pointer because setArchivio can replace it; the object passed must
// outlive its use here.
ComandiFile::ComandiFile(Documento& documento, Domande& domande, ArchivioProgrammazioni& archivio,
                         QObject* genitore)
    : QObject(genitore), documento_(documento), dati_(documento.dati()), domande_(domande),
      archivio_(&archivio) {
    // The next file dialog starts where the last file was opened or saved.
    connect(&documento, &Documento::fileUsato, this, &ricordaCartella);
}

DialogoFile ComandiFile::dialogo() const {
    return {QStringLiteral("File di programmazione (.krl) (*.krl)"), cartellaIniziale()};
}

bool ComandiFile::domandaSalvataggio() {
    if (!dati_.modificato())
        return true;
    // No gives true as well: the caller may go on and lose the changes. Yes passes on the result
    // of salva(), so a cancelled file dialog gives false.
    switch (domande_.chiedi({QStringLiteral("Salvare le modifiche apportate ?"),
                             QStringLiteral("Avviso"), Icona::Critica, Pulsanti::SiNoAnnulla})) {
    case Risposta::Si:
        return salva();
    case Risposta::No:
        return true;
    case Risposta::Ok:
    case Risposta::Annulla:
    case Risposta::Riprova:
        break;
    }
    return false;
}

bool ComandiFile::confermaUscita() {
    if (!domandaSalvataggio())
        return false;
    // Asked even when nothing had changed. Answering No to both questions keeps the program open
    // with its changes still unsaved.
    return domande_.chiedi({QStringLiteral("Si vuol terminare l'esecuzione del programma?"),
                            QStringLiteral("Fine Programma"), Icona::Domanda, Pulsanti::SiNo}) ==
           Risposta::Si;
}

bool ComandiFile::nuovo() {
    if (!domandaSalvataggio())
        return false;
    const Attesa occupato;
    documento_.ricomincia();
    return true;
}

bool ComandiFile::apriRegistrazione(const QByteArray& record) {
    if (!nuovo())
        return false;
    // Must follow nuovo(), whose reset would otherwise discard the record just read.
    files::leggiRecord(dati_, record);
    return true;
}

bool ComandiFile::apri() {
    if (!domandaSalvataggio())
        return false;
    const std::optional<QString> scelto = domande_.fileDaAprire(dialogo());
    return scelto && leggi(*scelto);
}

bool ComandiFile::apriFile(const QString& percorso) {
    return domandaSalvataggio() && leggi(percorso);
}

bool ComandiFile::leggi(const QString& percorso) {
    // On failure the reader leaves the parameter set as it was, and so is everything else.
    if (!leggiAltro(percorso, dati_))
        return false;
    documento_.legaAlFile(percorso);
    return true;
}

std::optional<QString> ComandiFile::scegliAltroFile() {
    return domande_.fileDaAprire(dialogo());
}

bool ComandiFile::leggiAltro(const QString& percorso, DatiProgrammazione& altro) {
    files::CampoRifiutato campo;
    // The lambda limits the Attesa to the archive's call, so the busy sign ends before an error
    // message waits for the user.
    const files::Esito esito = [&] {
        const Attesa occupato;
        return archivio_->carica(altro, percorso, campo);
    }();
    if (esito != files::Esito::Ok)
        segnalaErrore(esito, percorso, campo);
    return esito == files::Esito::Ok;
}

std::optional<QString> ComandiFile::scegliFileRapporto() {
    // Only the filter and title are replaced; the starting folder stays that of the other file
    // dialogs.
    DialogoFile d = dialogo();
    d.filtro = QStringLiteral("Rapporto PDF (*.pdf);;Rapporto HTML (*.html *.htm)");
    d.titolo = QStringLiteral("Esporta rapporto");
    return domande_.fileDaSalvare(d);
}

bool ComandiFile::salva() {
    // Unchanged data counts as saved, even in an untitled document: no dialog opens and nothing is
    // written.
    if (!dati_.modificato())
        return true;
    // A kept copy is what a unit held; it is never overwritten by "Salva".
    if (documento_.fileSenzaNome() || eCopiaSicurezza(documento_.percorsoFile()))
        return salvaCome();
    return scrivi(documento_.percorsoFile());
}

bool ComandiFile::salvaCome() {
    const std::optional<QString> scelto = domande_.fileDaSalvare(dialogo());
    // An empty choice means the dialog was cancelled. Unlike salva(), this writes even unchanged
    // data.
    return scelto && scrivi(*scelto);
}

bool ComandiFile::scrivi(const QString& percorso) {
    const files::Esito esito = [&] {
        const Attesa occupato;
        return archivio_->salva(dati_, percorso);
    }();
    if (esito != files::Esito::Ok) {
        segnalaErrore(esito, percorso);
        return false;
    }
    // Reached only after a successful write, so a failed "Salva come..." leaves the document tied
    // to its former file.
    documento_.legaAlFile(percorso);
    return true;
}

void ComandiFile::segnalaErrore(files::Esito esito, const QString& percorso,
                                const files::CampoRifiutato& campo) {
    domande_.chiedi(messaggioErroreFile(esito, QFileInfo(percorso).fileName(), campo));
}

Messaggio messaggioErroreFile(files::Esito esito, const QString& nome,
                              const files::CampoRifiutato& campo) {
    const QString testo = testoErroreFile(esito, nome, campo);
    if (esito == files::Esito::FormatoNonValido)
        return {testo, QStringLiteral("Koraline - Avviso"), Icona::Critica, Pulsanti::Ok};
    return {testo, QStringLiteral("Programmatore 59347"), Icona::Nessuna, Pulsanti::Ok};
}

} // namespace app
