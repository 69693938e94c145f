#pragma once

// The program's command line: which action it asks for and with which files.

#include <QString>
#include <QStringList>

namespace cli {

enum class Azione {
    Finestra,            // the window, optionally with a file opened
    Mostra,              // --mostra FILE.krl
    Immagine,            // --immagine FILE.krl
    Converti,            // --converti VECCHIO.krl NUOVO.krl
    Programma,           // --programma FILE.krl
    Carica,              // --carica FILE.krl
    Confronta,           // --confronta A.krl B.krl, or --confronta A.krl --porta DISPOSITIVO
    Rapporto,            // --rapporto FILE.krl|REGISTRAZIONE USCITA.pdf|USCITA.html
    Stampa,              // --stampa FILE.krl|REGISTRAZIONE [--stampante CODA]
    ArchivioElenco,      // --archivio-elenco [TESTO]: file holds the text searched
    ArchivioStoria,      // --archivio-storia IMPIANTO: file holds the key
    ArchivioImporta,     // --archivio-importa CARTELLA
    ArchivioEsporta,     // --archivio-esporta RECORD FILE.krl
    ArchivioElimina,     // --archivio-elimina IMPIANTO: file holds the key
    ArchivioVerifica,    // --archivio-verifica: the whole file's integrity check
    ArchivioSincronizza, // --archivio-sincronizza [CONNESSIONE]: file holds the connection
    Ripristina,          // --ripristina COPIA: a backup's exact image written back, then verified
    Aiuto,               // --help
    Versione,            // --version
};

struct Comando {
    Azione azione = Azione::Finestra;
    QString file;             // the file the action reads (or writes, for --carica)
    QString fileUscita;       // the second file of --converti, --confronta and --rapporto
    QString porta;            // --porta DISPOSITIVO: the device for this run only
    QString traccia;          // --traccia FILE: the line's trace of this run goes there
    QString copiaSicurezza;   // --copia-sicurezza COPIA.krl: the unit read there before writing
    bool verifica = false;    // --verifica: read back and compare after writing
    bool archivio = false;    // --archivio: the run recorded in the installations archive
    bool avanzamento = false; // --avanzamento: a line for every percent of a run's progress
    QString stampante;        // --stampante CODA: the print queue of --stampa; empty: the default
    bool json = false;
    bool simulatore = false; // the window with the demonstration unit
};

struct Analisi {
    Comando comando;
    QString errore; // one Italian line; empty when the command line is right
};

// Reads the arguments without the program's name. An option's value may follow it as the next
// argument or after "=", also an action's first file ("--mostra=a.krl").
Analisi analizza(const QStringList& argomenti);

// The arguments without Qt's own options ("-platform offscreen", "-style Fusion", "-reverse"),
// which the application takes: the window's QApplication does, a run without a window has no
// use for them.
QStringList senzaOpzioniQt(const QStringList& argomenti);

// Whether the action talks to the unit: --programma, --carica, --ripristina, and --confronta
// with one file.
bool parlaConLaPeriferica(const Comando& c);

// The Italian help text for --help.
QString testoAiuto();

} // namespace cli
