/*
 * Fills the job sheet from a sequence just run, from the window's document or from an archive
 * record. passiSequenza() has the full account in memory and can name each outcome.
 * schedaDellaRegistrazione() has to work the steps out again from the record's type, outcome and
 * image, and finds the backup copy by looking at the neighbouring record. Both use the same
 * wording, so that a job reads alike from either source.
 */
#include "SchedaLavoro.h"

#include "CostruisciImmagine.h"
#include "Documento.h"
#include "ImmagineArchiviata.h"
#include "Lettura.h"
#include "VerificaImmagine.h"

namespace app {

namespace {

using Esito = ProgrammazioneVerificata::Esito;

const QString kCopia = QStringLiteral("Copia di sicurezza");
const QString kVerifica = QStringLiteral("Verifica");
const QString kRiuscita = QStringLiteral("riuscita");
const QString kNonRiuscita = QStringLiteral("non riuscita");

// A copy recorded by the same run lies a few milliseconds before its programming; a minute
// leaves room for a slow archive and never reaches the installer's next job.
constexpr qint64 kCopiaDelLavoroMs = 60 * 1000;

// A verified programming gets the same title as a plain one, as its check is listed as a step of
// its own.
QString scrittura(archivio::Tipo tipo) {
    return tipo == archivio::Tipo::Ripristino ? QStringLiteral("Ripristino della copia")
                                              : QStringLiteral("Programmazione");
}

QString differenze(int n) {
    return n == 0   ? QStringLiteral("nessuna differenza")
           : n == 1 ? QStringLiteral("1 differenza")
                    : QStringLiteral("%1 differenze").arg(n);
}

// How many parameters a check found different: what the record's values build against the
// image the check read.
int differenzeVerifica(const editor::DatiProgrammazione& dati, const QByteArray& letta) {
    const std::optional<image::ImmagineMemoria> immagine = archivio::immagineDaByte(letta);
    // Zero also stands for an image that cannot be read back; the caller must not take it as "no
    // difference".
    if (!immagine)
        return 0;
    return int(image::verifica(image::costruisciImmagine(dati), *immagine).differenze.size());
}

QList<rapporto::Passo> passiRegistrazione(const archivio::Registrazione& r,
                                          const editor::DatiProgrammazione& dati) {
    using archivio::Tipo;
    switch (r.tipo) {
    case Tipo::ProgrammazioneVerificata:
    case Tipo::Ripristino:
        switch (r.esito) {
        case archivio::Esito::Riuscita:
            return {{scrittura(r.tipo), kRiuscita}, {kVerifica, differenze(0)}};
        case archivio::Esito::Differenze:
            // The record already says that the check found differences, so at least one is shown:
            // an unreadable image counts 0 and becomes "1 differenza".
            return {{scrittura(r.tipo), kRiuscita},
                    {kVerifica, differenze(std::max(1, differenzeVerifica(dati, r.immagine)))}};
        case archivio::Esito::NonRiuscita:
            // One joint step, because registraSequenza() files both a programming cut short and a
            // check not completed as NonRiuscita, and the record's outcome alone cannot tell them
            // apart.
            return {{scrittura(r.tipo) + QStringLiteral(" e verifica"), kNonRiuscita}};
        }
        break;
    default:
        break;
    }
    // Plain programmings, readings and the other types had a single run, so type and outcome say
    // it all.
    return {{archivio::testoTipo(r.tipo), archivio::testoEsito(r.esito)}};
}

} // namespace

QList<rapporto::Passo> passiSequenza(archivio::Tipo tipo,
                                     const ProgrammazioneVerificata::Resoconto& r) {
    QList<rapporto::Passo> passi;
    // Outcomes that stopped the sequence ahead of the writing return here; the others go on to the
    // steps below.
    switch (r.esito) {
    case Esito::NonAvviata:
        return passi;
    case Esito::CopiaImpossibile:
        return {{kCopia, QStringLiteral("impossibile")}};
    case Esito::CopiaNonLetta:
        return {{kCopia, kNonRiuscita}};
    case Esito::CopiaNonSalvata:
        return {{kCopia, QStringLiteral("letta, non salvata")}};
    default:
        break;
    }
    if (!r.copia.isEmpty())
        passi.append({kCopia, kRiuscita});
    // The account does not say whether a check was asked for, and Riuscita looks the same either
    // way, so the type decides.
    const bool verificata = tipo != archivio::Tipo::Programmazione;
    switch (r.esito) {
    case Esito::ProgrammazioneNonRiuscita:
        passi.append({scrittura(tipo), kNonRiuscita});
        break;
    case Esito::VerificaNonCompletata:
        // The check starts only after a programming that succeeded, so the writing is told as done
        // even though the check was not.
        passi.append({scrittura(tipo), kRiuscita});
        passi.append({kVerifica, QStringLiteral("non completata")});
        break;
    case Esito::VerificaDiversa:
        passi.append({scrittura(tipo), kRiuscita});
        passi.append({kVerifica, differenze(int(r.differenze.size()))});
        break;
    // Only Riuscita is left. A verified programming with a copy gives three steps: copy
    // "riuscita", programming "riuscita", check "nessuna differenza".
    default:
        passi.append({scrittura(tipo), kRiuscita});
        if (verificata)
            passi.append({kVerifica, differenze(0)});
        break;
    }
    return passi;
}

rapporto::Passo passoCorsa(archivio::Tipo tipo, bool riuscita) {
    return {archivio::testoTipo(tipo), riuscita ? kRiuscita : kNonRiuscita};
}

// Tells the reader how far the sheet's values can be traced: to a file only when the window has
// not been changed since, otherwise to the window itself.
QString origineFinestra(const Documento& d) {
    if (!d.modificato())
        return d.fileSenzaNome() ? QStringLiteral("Nuova programmazione, non salvata")
                                 : QStringLiteral("File %1").arg(d.nomeFile());
    return d.fileSenzaNome()
               ? QStringLiteral("Valori della finestra non salvati")
               : QStringLiteral("Valori della finestra non salvati (modificati dopo il file %1)")
                     .arg(d.nomeFile());
}

rapporto::Scheda schedaDellaFinestra(const Documento& d) {
    // The last job comes before the window's present values, which may have been edited since.
    // Without one the sheet has values and origin but no steps.
    if (const std::optional<rapporto::Scheda> lavoro = d.ultimoLavoro())
        return *lavoro;
    rapporto::Scheda s;
    s.valori = d.dati().valori();
    s.origine = origineFinestra(d);
    return s;
}

// Empty when the id is not in the archive or its record cannot be decoded, so the caller must be
// ready for no sheet.
std::optional<rapporto::Scheda> schedaDellaRegistrazione(const archivio::Archivio& archivio,
                                                         const QUuid& id) {
    const std::optional<archivio::Registrazione> r = archivio.registrazione(id);
    if (!r)
        return std::nullopt;
    editor::DatiProgrammazione dati;
    if (files::leggiRecord(dati, r->record) != files::Esito::Ok)
        return std::nullopt;
    rapporto::Scheda s;
    s.valori = dati.valori();
    // The first 8 characters are the id's first group: 1b4e28ba-2fa1-... is shown as 1b4e28ba.
    s.origine = QStringLiteral("Registrazione %1 dell'archivio")
                    .arg(r->id.toString(QUuid::WithoutBraces).left(8));
    s.quando = r->quando.toLocalTime();
    s.tecnico = archivio::testoAutore(*r);
    s.passi = passiRegistrazione(*r, dati);
    // The copy its run made before writing.
    if (r->tipo == archivio::Tipo::ProgrammazioneVerificata ||
        r->tipo == archivio::Tipo::Programmazione) {
        const QList<archivio::Registrazione> storia = archivio.storia(r->impianto);
        // Relies on the history running from newest to oldest, so that i + 1 is the record just
        // before. The oldest one has none, and the bound keeps the loop from reading past the end.
        for (int i = 0; i + 1 < storia.size(); ++i) {
            if (storia[i].id != r->id)
                continue;
            const archivio::Registrazione& prima = storia[i + 1];
            // The copy is a record of its own, so it is tied to the job by type, technician and
            // time: 5 ms earlier counts, 90 s earlier (90000 against 60000) does not. It is put in
            // front to keep the order in which things were done.
            if (prima.tipo == archivio::Tipo::CopiaSicurezza && prima.tecnico == r->tecnico &&
                prima.quando.msecsTo(r->quando) <= kCopiaDelLavoroMs)
                s.passi.prepend({kCopia, kRiuscita});
            break;
        }
    }
    return s;
}

} // namespace app
