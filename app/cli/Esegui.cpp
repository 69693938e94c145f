#include "Esegui.h"

#include "AggiornaCampi.h"
#include "ArchivioRiga.h"
#include "Confronto.h"
#include "ConfrontoPeriferica.h"
#include "ConsoleRiga.h"
#include "CopiaEsatta.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "ElencoValori.h"
#include "FileProgrammazione.h"
#include "FileUscita.h"
#include "ImpostazioniPorta.h"
#include "ProgrammazioneVerificata.h"
#include "RegistraSequenza.h"
#include "ScritturaRapporto.h"
#include "TestiFile.h"
#include "TestiTagliati.h"
#include "Trasferimento.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cstdio>

namespace cli {

namespace {

// Reads a programming file into a new parameter set; reports a failure on err.
bool leggi(const QString& percorso, editor::DatiProgrammazione& dati, QTextStream& err) {
    files::CampoRifiutato campo;
    const files::Esito e = files::Carica_Dati(dati, percorso, &campo);
    if (e != files::Esito::Ok) {
        err << app::testoErroreFile(e, percorso, campo) << '\n';
        return false;
    }
    return true;
}

// Writes the parameter set to a programming file; reports a failure on err. A file that was
// there stays as it was when the write fails.
bool scrivi(const editor::DatiProgrammazione& dati, const QString& percorso, QTextStream& err) {
    const files::Esito e = files::Salva_Dati(dati, percorso);
    if (e != files::Esito::Ok) {
        err << app::testoErroreFile(e, percorso) << '\n';
        return false;
    }
    return true;
}

int mostra(const Comando& c, QTextStream& out, QTextStream& err) {
    editor::DatiProgrammazione dati;
    if (!leggi(c.file, dati, err))
        return NonRiuscito;
    if (c.json)
        out << QJsonDocument(editor::elencoJson(dati.valori())).toJson(QJsonDocument::Indented);
    else
        out << editor::elencoTesto(dati.valori());
    return Riuscito;
}

// The 27 block contents that programming the file would send, as built, before the frame's fill.
int immagine(const Comando& c, QTextStream& out, QTextStream& err) {
    editor::DatiProgrammazione dati;
    if (!leggi(c.file, dati, err))
        return NonRiuscito;
    const image::ImmagineMemoria im = image::costruisciImmagine(dati);
    QJsonArray blocchi;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const image::Blocco& b = image::blocco(n);
        const QString hex = QString::fromLatin1(im[n].toHex(' ').toUpper());
        if (c.json) {
            blocchi.append(QJsonObject{{QStringLiteral("blocco"), n},
                                       {QStringLiteral("indirizzo"), b.indirizzo},
                                       {QStringLiteral("lunghezza"), b.lunghezza},
                                       {QStringLiteral("contenuto"), hex}});
        } else {
            out << QStringLiteral("%1 %2 %3  %4\n")
                       .arg(n, 2)
                       .arg(b.indirizzo, 4)
                       .arg(b.lunghezza, 2)
                       .arg(hex);
        }
    }
    if (c.json)
        out << QJsonDocument(blocchi).toJson(QJsonDocument::Indented);
    return Riuscito;
}

int converti(const Comando& c, QTextStream& err) {
    editor::DatiProgrammazione dati;
    if (!leggi(c.file, dati, err))
        return NonRiuscito;
    return scrivi(dati, c.fileUscita, err) ? Riuscito : NonRiuscito;
}

// --porta for this run (COMn standing for what it stands for in the window), otherwise the
// stored port and the device bound to it; --traccia. The progress as one line in place on a
// terminal; in a file or a pipe only the status texts, unless --avanzamento asks for every
// percent.
Linea linea(const Comando& c) {
    return {c.porta.isEmpty() ? comunicazione::dispositivoPorta(comunicazione::caricaPortaCom())
                              : comunicazione::dispositivoDaNome(c.porta),
            c.traccia,
            c.avanzamento         ? Avanzamento::Percentuali
            : erroreSuTerminale() ? Avanzamento::SulTerminale
                                  : Avanzamento::Passi};
}

// What the sequence came to, on the standard error; the parameters that differ after the check
// on the standard output.
void riferisci(const app::ProgrammazioneVerificata::Resoconto& r, bool verifica, QTextStream& out,
               QTextStream& err) {
    using Esito = app::ProgrammazioneVerificata::Esito;
    const QString copiaMancata =
        QStringLiteral("Copia di sicurezza non riuscita: la periferica non è stata programmata.\n");
    switch (r.esito) {
    case Esito::CopiaNonSalvata:
        err << app::testoErroreFile(r.file, r.fileNonSalvato) << '\n' << copiaMancata;
        break;
    case Esito::CopiaNonLetta:
        err << copiaMancata;
        break;
    case Esito::VerificaNonCompletata:
        err << QStringLiteral("Verifica non completata.\n");
        break;
    case Esito::VerificaDiversa:
        for (const QString& d : r.differenze)
            out << d << '\n';
        err << QStringLiteral("Verifica non riuscita: la periferica contiene valori diversi da "
                              "quelli inviati.\n");
        break;
    case Esito::Riuscita:
        if (verifica)
            err << QStringLiteral("Verifica riuscita: la periferica contiene esattamente i "
                                  "valori inviati.\n");
        break;
    case Esito::NonAvviata:
    case Esito::CopiaImpossibile:          // told when the place was refused
    case Esito::ProgrammazioneNonRiuscita: // the run has told why
        break;
    }
}

// 3 when the run went through and the unit holds something else; 1 for a run that failed.
int statoUscita(const app::ProgrammazioneVerificata::Resoconto& r) {
    switch (r.esito) {
    case app::ProgrammazioneVerificata::Esito::Riuscita:
        return Riuscito;
    case app::ProgrammazioneVerificata::Esito::VerificaDiversa:
        return Diversa;
    default:
        return NonRiuscito;
    }
}

// With --copia-sicurezza what the unit holds goes into the copy before anything is written; a
// copy that cannot be made (the file's place refused, the unit not read, the file not written)
// writes nothing. With --verifica the unit is read back and compared block by block.
int programma(const Comando& c, QTextStream& out, QTextStream& err) {
    editor::DatiProgrammazione dati;
    if (!leggi(c.file, dati, err))
        return NonRiuscito;
    std::optional<RegistroRiga> registro;
    if (c.archivio &&
        (!registro.emplace().apri(err) || !registro->scegliImpianto(dati.valori(), false, err)))
        return NonRiuscito;
    // A text the unit would cut is told, not refused: the file is the installer's.
    err << image::avvisoTestiTagliati(image::testiTagliati(dati.valori()));
    CorseRiga corse(linea(c), err);
    app::ProgrammazioneVerificata sequenza(corse, dati);
    app::ProgrammazioneVerificata::Passi passi;
    if (!c.copiaSicurezza.isEmpty()) {
        passi.percorsoCopia = [&c](const editor::Valori&) { return c.copiaSicurezza; };
        passi.copiaPossibile = [&c, &err] {
            const files::Esito e = files::verificaCopiaEsatta(c.copiaSicurezza);
            if (e != files::Esito::Ok)
                err << app::testoErroreFile(e, c.copiaSicurezza) << '\n';
            return e == files::Esito::Ok;
        };
    }
    passi.verifica = c.verifica;
    passi.riferisci = [&](const app::ProgrammazioneVerificata::Resoconto& r) {
        riferisci(r, c.verifica, out, err);
    };
    sequenza.avvia(std::move(passi));
    if (registro &&
        !registro->riferisci(
            app::registraSequenza(registro->archivio(), registro->destinazione(), dati.valori(),
                                  c.verifica ? archivio::Tipo::ProgrammazioneVerificata
                                             : archivio::Tipo::Programmazione,
                                  sequenza.resoconto()),
            err))
        return NonRiuscito;
    return statoUscita(sequenza.resoconto());
}

// The copy's exact image goes back into the unit as it stands, then is read back and compared
// byte for byte.
int ripristina(const Comando& c, QTextStream& out, QTextStream& err) {
    image::ImmagineMemoria copia;
    QString nome;
    if (const files::Esito e = files::caricaCopiaEsatta(c.file, copia, &nome);
        e != files::Esito::Ok) {
        err << (e == files::Esito::FormatoNonValido
                    ? QStringLiteral("Il file %1 non è l'immagine di una copia di sicurezza, o è "
                                     "danneggiato: la periferica non è stata programmata.")
                          .arg(nome)
                    : app::testoErroreFile(e, nome))
            << '\n';
        return NonRiuscito;
    }
    editor::DatiProgrammazione nessuno;
    CorseRiga corse(linea(c), err);
    app::ProgrammazioneVerificata sequenza(corse, nessuno);
    app::ProgrammazioneVerificata::Passi passi;
    passi.immagine = copia;
    passi.riferisci = [&](const app::ProgrammazioneVerificata::Resoconto& r) {
        riferisci(r, true, out, err);
    };
    sequenza.avvia(std::move(passi));
    return statoUscita(sequenza.resoconto());
}

// A new parameter set, as "Nuovo" leaves it, takes the unit's programming. A file that cannot
// be written (no folder, read-only, not a file) is told before the unit is read, not after.
int carica(const Comando& c, QTextStream& err) {
    if (const files::Esito e = files::verificaSalvataggio(c.file); e != files::Esito::Ok) {
        err << app::testoErroreFile(e, c.file) << '\n';
        return NonRiuscito;
    }
    std::optional<RegistroRiga> registro;
    if (c.archivio && !registro.emplace().apri(err))
        return NonRiuscito;
    editor::DatiProgrammazione dati;
    image::ImmagineMemoria letta;
    if (!leggiImmagine(linea(c), letta, err))
        return NonRiuscito;
    image::AggiornaCampi(letta, dati);
    if (!scrivi(dati, c.file, err))
        return NonRiuscito;
    // A unit holds no customer data: its code alone finds the installation.
    if (registro &&
        (!registro->scegliImpianto(dati.valori(), true, err) ||
         !registro->riferisci(app::registraCorsa(registro->archivio(), registro->destinazione(),
                                                 archivio::Tipo::Lettura, archivio::Esito::Riuscita,
                                                 dati.valori(), &letta),
                              err)))
        return NonRiuscito;
    return Riuscito;
}

// The values as the text lines show them, and beside them as --mostra --json gives them.
QJsonObject differenzaJson(const editor::Differenza& d, const editor::Valori& a,
                           const editor::Valori& b) {
    QString controllo = editor::nomeControllo(d.parametro);
    if (d.parametro.tipo == editor::Controllo::Tipo::Opzione)
        controllo += QLatin1Char('/') +
                     editor::nomeControllo(editor::altraOpzione(editor::Opzione(d.parametro.id)));
    return {{QStringLiteral("controllo"), controllo},
            {QStringLiteral("nome"), d.nome},
            {QStringLiteral("a"), editor::valoreInRiga(d.valoreA)},
            {QStringLiteral("b"), editor::valoreInRiga(d.valoreB)},
            {QStringLiteral("a_grezzo"), editor::valoreJson(a, d.parametro)},
            {QStringLiteral("b_grezzo"), editor::valoreJson(b, d.parametro)}};
}

// As diff does: 0 when the two programmings are equal, 1 when they differ, 2 when a file could
// not be read.
// With --porta the second side is the unit, of which only what it holds is compared.
int confronta(const Comando& c, QTextStream& out, QTextStream& err) {
    editor::DatiProgrammazione a;
    if (!leggi(c.file, a, err))
        return RigaErrata;
    editor::Valori b;
    QList<editor::Differenza> differenze;
    if (c.fileUscita.isEmpty()) {
        // The unit's values whole, as its memory holds them.
        image::ImmagineMemoria immagine;
        if (!leggiImmagine(linea(c), immagine, err))
            return RigaErrata;
        b = image::valoriLetti(immagine);
        differenze = image::confrontaConPeriferica(a, b);
    } else {
        editor::DatiProgrammazione fileB;
        if (!leggi(c.fileUscita, fileB, err))
            return RigaErrata;
        b = fileB.valori();
        differenze = editor::confronta(a.valori(), b);
    }
    if (c.json) {
        QJsonArray elenco;
        for (const editor::Differenza& d : differenze)
            elenco.append(differenzaJson(d, a.valori(), b));
        out << QJsonDocument(elenco).toJson(QJsonDocument::Indented);
    } else {
        for (const editor::Differenza& d : differenze)
            out << d.nome << ": " << editor::valoreInRiga(d.valoreA) << QStringLiteral(" \u2192 ")
                << editor::valoreInRiga(d.valoreB) << '\n';
    }
    return differenze.isEmpty() ? Riuscito : NonRiuscito;
}

// The sheet of a programming file, or of the archive's record a key names when no such file
// exists.
std::optional<rapporto::Scheda> schedaDellaRiga(const QString& origine, QTextStream& err) {
    if (!QFileInfo::exists(origine))
        return schedaDaArchivio(origine, err);
    editor::DatiProgrammazione dati;
    if (!leggi(origine, dati, err))
        return std::nullopt;
    return rapporto::schedaDelFile(dati.valori(), QFileInfo(origine).fileName());
}

int rapporto(const Comando& c, QTextStream& err) {
    if (rapporto::formatoDi(c.fileUscita) == rapporto::Formato::Sconosciuto) {
        err << QStringLiteral("Il rapporto si scrive in un file .pdf o .html: %1\n")
                   .arg(c.fileUscita);
        return RigaErrata;
    }
    const std::optional<rapporto::Scheda> scheda = schedaDellaRiga(c.file, err);
    if (!scheda)
        return NonRiuscito;
    const files::Esito e =
        rapporto::scriviRapporto(*scheda, QDateTime::currentDateTime(), c.fileUscita);
    if (e != files::Esito::Ok) {
        err << app::testoErroreFile(e, c.fileUscita) << '\n';
        return NonRiuscito;
    }
    return Riuscito;
}

// The printer of --stampante, or the system's default one; a null one, told on err, when there
// is none.
QPrinterInfo stampanteScelta(const QString& coda, QTextStream& err) {
    const QPrinterInfo scelta =
        coda.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(coda);
    if (!scelta.isNull())
        return scelta;
    const QStringList code = QPrinterInfo::availablePrinterNames();
    err << (coda.isEmpty() ? QStringLiteral("Nessuna stampante predefinita: indicarne una con "
                                            "--stampante CODA.")
                           : QStringLiteral("La stampante \u00ab%1\u00bb non c'\u00e8.").arg(coda));
    err << (code.isEmpty() ? QStringLiteral(" Il sistema non ha stampanti.\n")
                           : QStringLiteral(" Stampanti del sistema: %1.\n")
                                 .arg(code.join(QStringLiteral(", "))));
    return {};
}

int stampa(const Comando& c, QTextStream& err) {
    const std::optional<rapporto::Scheda> scheda = schedaDellaRiga(c.file, err);
    if (!scheda)
        return NonRiuscito;
    const QPrinterInfo stampante = stampanteScelta(c.stampante, err);
    if (stampante.isNull())
        return NonRiuscito;
    QPrinter pagine(stampante, QPrinter::HighResolution);
    pagine.setDocName(rapporto::titoloScheda(*scheda));
    rapporto::stampaScheda(*scheda, QDateTime::currentDateTime(), pagine);
    if (pagine.printerState() == QPrinter::Error) {
        err << QStringLiteral("La stampa su \u00ab%1\u00bb non \u00e8 riuscita.\n")
                   .arg(stampante.printerName());
        return NonRiuscito;
    }
    return Riuscito;
}

// Whether everything written on the stream reached its file: the stream's buffer, then the C
// library's.
bool scaricato(QTextStream& s, std::FILE* file, int& errore) {
    errno = 0;
    s.flush();
    const bool riuscito =
        std::fflush(file) == 0 && s.status() == QTextStream::Ok && std::ferror(file) == 0;
    errore = errno;
    return riuscito;
}

} // namespace

int chiudiUscite(int stato, const Comando& c, QTextStream& out, QTextStream& err) {
    const int fallito = c.azione == Azione::Confronta ? RigaErrata : NonRiuscito;
    int errore = 0;
    if (!scaricato(out, stdout, errore)) {
        err << QStringLiteral("Impossibile scrivere sullo standard output%1.\n")
                   .arg(errore == ENOSPC ? QStringLiteral(": disco pieno") : QString());
        stato = fallito;
    }
    if (!scaricato(err, stderr, errore))
        stato = fallito;
    return stato;
}

int esegui(const Comando& c, QTextStream& out, QTextStream& err) {
    // An output that would overwrite what the run reads or writes otherwise is refused before
    // any file or the port is touched.
    const QString dispositivo = parlaConLaPeriferica(c) ? linea(c).dispositivo : QString();
    if (const QString conflitto = conflittoFile(fileDellaCorsa(c, dispositivo));
        !conflitto.isEmpty()) {
        err << conflitto << '\n';
        return RigaErrata;
    }
    switch (c.azione) {

    case Azione::Aiuto:
        out << testoAiuto();
        return Riuscito;
    case Azione::Versione:
        out << QStringLiteral("Programmatore 59347 versione %1\n")
                   .arg(QCoreApplication::applicationVersion());
        return Riuscito;
    case Azione::Mostra:
        return mostra(c, out, err);
    case Azione::Converti:
        return converti(c, err);
    case Azione::Immagine:
        return immagine(c, out, err);
    case Azione::Programma:
        return programma(c, out, err);
    case Azione::Carica:
        return carica(c, err);
    case Azione::Confronta:
        return confronta(c, out, err);
    case Azione::Rapporto:
        return rapporto(c, err);
    case Azione::Stampa:
        return stampa(c, err);
    case Azione::ArchivioElenco:
        return elencoArchivio(c, out, err);
    case Azione::ArchivioStoria:
        return storiaArchivio(c, out, err);
    case Azione::ArchivioImporta:
        return importaArchivio(c, out, err);
    case Azione::ArchivioEsporta:
        return esportaArchivio(c, err);
    case Azione::ArchivioElimina:
        return eliminaDaArchivio(c, out, err);
    case Azione::ArchivioVerifica:
        return verificaArchivio(out, err);
    case Azione::ArchivioSincronizza:
        return sincronizzaArchivio(c, out, err);
    case Azione::Ripristina:
        return ripristina(c, out, err);
    case Azione::Finestra:
        break;
    }
    err << QStringLiteral("Operazione non disponibile.\n");
    return RigaErrata;
}

} // namespace cli
