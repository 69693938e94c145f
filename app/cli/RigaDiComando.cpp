/*
 * Turns the arguments of the command line into a Comando, or into one line of error in the user's
 * language. analizza first splits an action written with "=", lets QCommandLineParser read the
 * rest, copies the modifiers, picks the single action and gives it its files, and at the end
 * checks that the modifiers suit that action. The table of actions drives the declaration, the
 * lookup by name and the number of files. senzaOpzioniQt is a separate filter for Qt's own
 * options, which analizza does not know and would refuse, and testoAiuto holds the help.
 */
#include "RigaDiComando.h"

#include <QCommandLineParser>

#include <optional>
#include <utility>

namespace cli {

namespace {

// A row of the actions' table. A new action needs a row here and its line in testoAiuto, and a
// case in mancante when what it lacks is not a file name; if its argument is optional,
// prendeValore and the end of analizza must know it too.
struct Opzione {
    // Without dashes, as the parser gives the names back.
    const char* nome;
    Azione azione;
    // An optional argument is not counted: --archivio-elenco has 0 here and still accepts a text
    // to search.
    int file; // how many file arguments the action takes
};

// The actions: one per command line. Their files are the arguments that are not options, so
// the modifiers may stand anywhere, also between an action and its files.
constexpr Opzione kAzioni[] = {
    {"mostra", Azione::Mostra, 1},
    {"immagine", Azione::Immagine, 1},
    {"converti", Azione::Converti, 2},
    {"programma", Azione::Programma, 1},
    {"carica", Azione::Carica, 1},
    {"confronta", Azione::Confronta, 2},
    {"rapporto", Azione::Rapporto, 2},
    {"stampa", Azione::Stampa, 1},
    {"ripristina", Azione::Ripristina, 1},
    {"archivio-elenco", Azione::ArchivioElenco, 0},
    {"archivio-storia", Azione::ArchivioStoria, 1},
    {"archivio-importa", Azione::ArchivioImporta, 1},
    {"archivio-esporta", Azione::ArchivioEsporta, 2},
    {"archivio-elimina", Azione::ArchivioElimina, 1},
    {"archivio-verifica", Azione::ArchivioVerifica, 0},
    {"archivio-sincronizza", Azione::ArchivioSincronizza, 0},
    {"h", Azione::Aiuto, 0},
    {"help", Azione::Aiuto, 0},
    {"version", Azione::Versione, 0},
};

// The modifiers.
constexpr QLatin1String kJson("json");
constexpr QLatin1String kSimulatore("simulatore");
constexpr QLatin1String kPorta("porta");
constexpr QLatin1String kTraccia("traccia");
constexpr QLatin1String kCopiaSicurezza("copia-sicurezza");
constexpr QLatin1String kVerifica("verifica");
constexpr QLatin1String kArchivio("archivio");
constexpr QLatin1String kAvanzamento("avanzamento");
constexpr QLatin1String kStampante("stampante");

// The match is exact and case-sensitive. The pointer leads into the constant table, so it stays
// valid for the whole run; null means that the name is a modifier or unknown.
const Opzione* trovaAzione(const QString& nome) {
    for (const Opzione& o : kAzioni)
        if (nome == QLatin1String(o.nome))
            return &o;
    return nullptr;
}

// The options' names without their dashes and without a value given as "=valore".
QString nomeOpzione(const QString& argomento) {
    // Works on a copy and strips every leading dash, so "-h" and "--h" both give "h". The cut is
    // at the first "=": "--porta=COM3" gives "porta", and "--archivio-sincronizza=host=x" gives
    // "archivio-sincronizza".
    QString nome = argomento;
    while (nome.startsWith(QLatin1Char('-')))
        nome.remove(0, 1);
    return nome.section(QLatin1Char('='), 0, 0);
}

// A lone "-" counts as an ordinary argument. "--" passes this test, so the callers have to deal
// with it themselves.
bool eOpzione(const QString& a) {
    return a.startsWith(QLatin1Char('-')) && a.size() > 1;
}

// The actions are declared as flags without a value, even those that take files: their files reach
// analizza as positional arguments. The parser would therefore refuse "--mostra=a.krl", which is
// why separaValoreAzione has to run before it.
void dichiaraOpzioni(QCommandLineParser& p) {
    // Single-dash words are options too ("-boh" is one unknown option, not three letters).
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Opzione& o : kAzioni)
        p.addOption(QCommandLineOption(QString::fromLatin1(o.nome)));
    p.addOption(QCommandLineOption(kJson));
    p.addOption(QCommandLineOption(kSimulatore));
    // The value's name, third argument, is what makes the parser expect a value after the option;
    // with the name left out the option is a flag.
    p.addOption(QCommandLineOption(kPorta, QString(), QStringLiteral("DISPOSITIVO")));
    p.addOption(QCommandLineOption(kTraccia, QString(), QStringLiteral("FILE")));
    p.addOption(QCommandLineOption(kCopiaSicurezza, QString(), QStringLiteral("FILE")));
    p.addOption(QCommandLineOption(kVerifica));
    p.addOption(QCommandLineOption(kArchivio));
    p.addOption(QCommandLineOption(kAvanzamento));
    p.addOption(QCommandLineOption(kStampante, QString(), QStringLiteral("CODA")));
}

// Whether the action takes its first argument as an option's value does: "--mostra=a.krl".
bool prendeValore(const Opzione& o) {
    // The two archive actions named here have 0 files in the table but accept one optional
    // argument. For the other actions with 0 files, such as --help or --archivio-verifica, the
    // answer is false: "--help=x" then stays whole and the parser refuses it.
    return o.file > 0 || o.azione == Azione::ArchivioElenco ||
           o.azione == Azione::ArchivioSincronizza;
}

// What is missing after an action given too few arguments (`nessuno`: none at all).
QString mancante(Azione a, bool nessuno) {
    // Gives the noun with its article, to stand between "Manca" and "dopo" in the message of
    // analizza.
    switch (a) {
    case Azione::ArchivioStoria:
    case Azione::ArchivioElimina:
        return QStringLiteral("l'impianto");
    case Azione::ArchivioImporta:
        return QStringLiteral("la cartella");
    case Azione::ArchivioEsporta:
        // The only action whose two arguments are of different kinds: with none given the record
        // is missing, with one given it is the file name.
        return nessuno ? QStringLiteral("la registrazione") : QStringLiteral("il nome del file");
    default:
        return QStringLiteral("il nome del file");
    }
}

// An action written as "--azione=valore" becomes "--azione" with the value put before its other
// arguments, as a parser of the usual kind reads it. Nothing after "--" is an option.
struct AzioneConValore {
    // What is left for the parser, with the split action reduced to its bare option.
    QStringList argomenti;
    // No value when no action was written with "="; a value that is present but empty stands for
    // "--mostra=", which analizza refuses.
    std::optional<QString> valore;
    // The split action's name without dashes, for that message; empty when nothing was split.
    QString nome;
};

// "--confronta=a.krl b.krl" gives the arguments "--confronta" and "b.krl" and the value "a.krl",
// which analizza puts back in front of the free arguments. The value is kept apart rather than
// inserted after the option, so that a value starting with a dash is not read as an option.
AzioneConValore separaValoreAzione(const QStringList& argomenti) {
    AzioneConValore r;
    bool opzioni = true;
    for (const QString& a : argomenti) {
        // "--" itself is still copied below, because the parser needs it to stop looking for
        // options as well.
        if (a == QLatin1String("--"))
            opzioni = false;
        // The first "=" divides name and value, so a connection string keeps its own:
        // "--archivio-sincronizza=host=a dbname=b" gives the value "host=a dbname=b".
        const qsizetype uguale = a.indexOf(QLatin1Char('='));
        const Opzione* o =
            opzioni && eOpzione(a) && uguale > 0 ? trovaAzione(nomeOpzione(a)) : nullptr;
        // Only the first action with a value is split. A second one is passed on whole, and the
        // parser refuses it because the actions are declared without a value.
        if (o == nullptr || !prendeValore(*o) || r.valore) {
            r.argomenti.append(a);
            continue;
        }
        // Keeps the dashes as they were typed, one or two.
        r.argomenti.append(a.left(uguale));
        r.valore = a.mid(uguale + 1);
        r.nome = QLatin1String(o->nome);
    }
    return r;
}

// Takes the option's name without dashes. It serves both the option left without a value at the
// end of the line and the one given an empty value, as in "--traccia=".
QString mancaValore(const QString& opzione) {
    if (opzione == kStampante)
        return QStringLiteral("Manca la coda di stampa dopo --stampante.");
    return opzione == kTraccia || opzione == kCopiaSicurezza
               ? QStringLiteral("Manca il nome del file dopo --%1.").arg(opzione)
               : QStringLiteral("Manca il dispositivo dopo --porta.");
}

QString opzioneSconosciuta(const QString& argomento) {
    return QStringLiteral("Opzione sconosciuta: %1 (vedere --help).").arg(argomento);
}

// The line of a command line the parser refused: an unknown option, --porta or --traccia at the
// end without its value, or a value given to an option that takes none.
QString erroreDiAnalisi(const QCommandLineParser& p, const QStringList& argomenti) {
    // The parser only says that it failed; the reason is worked out again from the arguments.
    // Unknown options come first, and a missing value is what remains when nothing else explains
    // the failure.
    const QStringList sconosciute = p.unknownOptionNames();
    for (const QString& a : argomenti) {
        if (!eOpzione(a) || a == QLatin1String("--"))
            continue;
        // The names are compared without dashes and value, but the argument is shown as it was
        // typed: "--boh=3" is reported as "--boh=3".
        if (!sconosciute.isEmpty() && nomeOpzione(a) == sconosciute.first())
            return opzioneSconosciuta(a);
        if (sconosciute.isEmpty() && a.contains(QLatin1Char('=')))
            return QStringLiteral("L'opzione --%1 non prende un valore (vedere --help).")
                .arg(nomeOpzione(a));
    }
    // An option that needs a value takes the next argument, whatever it looks like, so only the
    // last one can be left without. "--programma a.krl --traccia" ends here with the text about
    // the file name after --traccia.
    return mancaValore(argomenti.isEmpty() ? QString() : nomeOpzione(argomenti.last()));
}

} // namespace

// --confronta talks to the unit when it names one file and the device.
bool parlaConLaPeriferica(const Comando& c) {
    // The last case reads fileUscita, so the answer holds only once analizza has handed out the
    // files. Without --porta, --confronta is refused unless it has two arguments; with --porta it
    // takes one and leaves fileUscita empty.
    return c.azione == Azione::Programma || c.azione == Azione::Carica ||
           c.azione == Azione::Ripristina ||
           (c.azione == Azione::Confronta && c.fileUscita.isEmpty());
}

// A non-empty errore means that the line is refused; comando may then be filled only in part and
// must not be carried out. The steps stop at the first error, so the user sees one message at a
// time.
Analisi analizza(const QStringList& argomenti) {
    Analisi r;
    Comando& c = r.comando;
    QCommandLineParser p;
    dichiaraOpzioni(p);
    const AzioneConValore separata = separaValoreAzione(argomenti);
    // The parser takes the program's name first.
    if (!p.parse(QStringList{QStringLiteral("programmatore")} + separata.argomenti)) {
        // Gets the arguments as the user gave them, not the split ones, so that the message quotes
        // what was typed.
        r.errore = erroreDiAnalisi(p, argomenti);
        return r;
    }
    // Comes after the parser, so an unknown option elsewhere on the line is reported before this.
    // An empty value would otherwise count as an argument and pass the check on the number of
    // files.
    if (separata.valore && separata.valore->isEmpty()) {
        r.errore = QStringLiteral("Manca il valore dopo --%1=.").arg(separata.nome);
        return r;
    }
    // Whether a modifier suits the action is judged at the end, when the action is known.
    c.json = p.isSet(kJson);
    c.simulatore = p.isSet(kSimulatore);
    c.verifica = p.isSet(kVerifica);
    c.archivio = p.isSet(kArchivio);
    c.avanzamento = p.isSet(kAvanzamento);
    // Each modifier with a value is paired with the address of its field, so the loop writes
    // straight into the Comando. Naming std::pair in the first entry fixes the type for the
    // others. When an option is repeated, the parser gives the last value.
    for (const auto& [opzione, valore] : {std::pair{kPorta, &c.porta},
                                          {kTraccia, &c.traccia},
                                          {kCopiaSicurezza, &c.copiaSicurezza},
                                          {kStampante, &c.stampante}}) {
        if (!p.isSet(opzione))
            continue;
        *valore = p.value(opzione);
        // An empty string in these fields means "not given" to the checks below, so "--porta=" has
        // to be refused here: it would otherwise be dropped without a word.
        if (valore->isEmpty()) {
            r.errore = mancaValore(opzione);
            return r;
        }
    }
    const Opzione* azione = nullptr;
    // The parser lists a name once for each time it occurs, so the same action given twice is
    // refused like two different ones, and so is "-h" together with "--help".
    for (const QString& nome : p.optionNames()) {
        const Opzione* o = trovaAzione(nome);
        if (o == nullptr)
            continue;
        if (azione != nullptr) {
            r.errore = QStringLiteral("Indicare una sola operazione per volta.");
            return r;
        }
        azione = o;
    }
    // The arguments that are neither options nor their values, in the order given. Each step below
    // takes its own from the front, and what is left at the end is an error.
    QStringList liberi = p.positionalArguments();
    // The split value goes first wherever the option stood: "b.krl --converti=a.krl" still reads
    // a.krl and writes b.krl.
    if (separata.valore)
        liberi.prepend(*separata.valore);
    if (azione != nullptr) {
        c.azione = azione->azione;
        // Against the unit, --confronta takes one file.
        const int file =
            azione->azione == Azione::Confronta && !c.porta.isEmpty() ? 1 : azione->file;
        // "--converti a.krl" has 1 argument where 2 are needed and gives "Manca il nome del file
        // dopo --converti.".
        if (liberi.size() < file) {
            const QString cosa = mancante(azione->azione, liberi.isEmpty());
            r.errore = QStringLiteral("Manca %1 dopo --%2.").arg(cosa, QLatin1String(azione->nome));
            return r;
        }
        // With --porta the count for --confronta is 1: fileUscita stays empty, which is how
        // parlaConLaPeriferica recognises the comparison with the unit, and a second file is left
        // over and refused below.
        if (file >= 1)
            c.file = liberi.takeFirst();
        if (file >= 2)
            c.fileUscita = liberi.takeFirst();
        // The text searched, and the connection, are optional.
        if ((azione->azione == Azione::ArchivioElenco ||
             azione->azione == Azione::ArchivioSincronizza) &&
            !liberi.isEmpty())
            c.file = liberi.takeFirst();
    } else if (liberi.size() == 1) {
        // Without an action a single argument is the file for the window. With two or more none is
        // taken, and the last of them is reported below.
        c.file = liberi.takeFirst();
    }
    if (!liberi.isEmpty()) {
        r.errore = QStringLiteral("Argomento inatteso: %1 (vedere --help).").arg(liberi.last());
        return r;
    }
    // Each test pairs a modifier with the actions that accept it, and only the first mismatch is
    // reported. The tests have to follow the assignment of the files, since parlaConLaPeriferica
    // reads fileUscita: "--confronta a.krl b.krl --traccia t" is refused because two files are
    // compared without the unit.
    if (c.simulatore && c.azione != Azione::Finestra)
        r.errore = QStringLiteral("--simulatore vale solo per la finestra del programma.");
    else if (c.json && c.azione != Azione::Mostra && c.azione != Azione::Immagine &&
             c.azione != Azione::Confronta && c.azione != Azione::ArchivioElenco &&
             c.azione != Azione::ArchivioStoria)
        r.errore = QStringLiteral("--json vale solo con --mostra, --immagine, --confronta, "
                                  "--archivio-elenco e --archivio-storia.");
    else if (c.archivio && c.azione != Azione::Programma && c.azione != Azione::Carica)
        r.errore = QStringLiteral("--archivio vale solo con --programma e --carica.");
    else if (!c.porta.isEmpty() && !parlaConLaPeriferica(c))
        r.errore = QStringLiteral(
            "--porta vale solo con --programma, --carica, --ripristina e --confronta.");
    else if (!c.traccia.isEmpty() && !parlaConLaPeriferica(c))
        r.errore = QStringLiteral("--traccia vale solo con --programma, --carica, --ripristina e "
                                  "--confronta con la periferica.");
    else if ((c.verifica || !c.copiaSicurezza.isEmpty()) && c.azione != Azione::Programma)
        r.errore = QStringLiteral("--verifica e --copia-sicurezza valgono solo con --programma.");
    else if (c.avanzamento && !parlaConLaPeriferica(c))
        r.errore = QStringLiteral("--avanzamento vale solo con --programma, --carica, "
                                  "--ripristina e --confronta con la periferica.");
    else if (!c.stampante.isEmpty() && c.azione != Azione::Stampa)
        r.errore = QStringLiteral("--stampante vale solo con --stampa.");
    return r;
}

// Gives back the arguments without those meant for Qt, in the same order: "-platform offscreen
// a.krl" becomes "a.krl". The list passed in is not changed. The names have to be listed by hand,
// because an option missing from both lists reaches analizza as unknown.
QStringList senzaOpzioniQt(const QStringList& argomenti) {
    // The options QGuiApplication and QApplication take, with one dash or two: those followed
    // by a value, then those that stand alone.
    static const QStringList conValore{QStringLiteral("platform"),
                                       QStringLiteral("platformpluginpath"),
                                       QStringLiteral("platformtheme"),
                                       QStringLiteral("plugin"),
                                       QStringLiteral("qwindowgeometry"),
                                       QStringLiteral("geometry"),
                                       QStringLiteral("qwindowtitle"),
                                       QStringLiteral("title"),
                                       QStringLiteral("qwindowicon"),
                                       QStringLiteral("icon"),
                                       QStringLiteral("session"),
                                       QStringLiteral("display"),
                                       QStringLiteral("name"),
                                       QStringLiteral("style"),
                                       QStringLiteral("stylesheet")};
    static const QStringList soli{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                  QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                  QStringLiteral("sync"),    QStringLiteral("testability")};
    QStringList r;
    // Goes by index because an option with a separate value has to skip the argument after it as
    // well.
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        const QString& a = argomenti.at(i);
        // The rest is copied together with the "--", so after it a file called "-style" keeps its
        // place and the parser still sees where the options end.
        if (a == QLatin1String("--")) {
            r += argomenti.mid(i);
            break;
        }
        // Two dashes are brought down to one on a copy, so that "--style" and "-style" compare
        // alike; an argument that is kept goes into the result as it was typed.
        QString nome = a;
        if (nome.startsWith(QLatin1String("--")))
            nome.remove(0, 1);
        if (!nome.startsWith(QLatin1Char('-'))) {
            r.append(a);
            continue;
        }
        nome.remove(0, 1);
        // Only the bare name takes the next argument with it. In "-style=fusion" the value is part
        // of the same argument, so the test on "style=" drops that one alone. If such an option
        // ends the line, the index passes the size and the loop simply stops.
        if (conValore.contains(nome))
            ++i; // its value too
        else if (!soli.contains(nome) && !nome.startsWith(QLatin1String("qmljsdebugger=")) &&
                 !nome.startsWith(QLatin1String("style=")) &&
                 !nome.startsWith(QLatin1String("stylesheet=")))
            r.append(a);
    }
    return r;
}

// The help is written by hand and not drawn from the options' tables: a change to an action, a
// modifier or an exit status has to be repeated here. The statuses 0 to 3 are those of
// StatoUscita, apart from --confronta, which has its own meanings.
QString testoAiuto() {
    // The adjacent pieces form one literal, so each line needs its own "\n"; the last has one too,
    // and the text can be printed as it is.
    return QStringLiteral(
        "Uso: programmatore [FILE.krl]\n"
        "     programmatore OPERAZIONE [opzioni]\n"
        "\n"
        "Programmatore della periferica 59347. Senza operazione apre la finestra del\n"
        "programma, con FILE.krl aperto se indicato.\n"
        "\n"
        "Operazioni:\n"
        "  --mostra FILE.krl             elenca i parametri del file, uno per riga\n"
        "  --immagine FILE.krl           elenca i 27 blocchi di memoria che la\n"
        "                                programmazione del file invierebbe\n"
        "  --converti VECCHIO.krl NUOVO.krl\n"
        "                                riscrive un file nel formato attuale\n"
        "  --programma FILE.krl          programma la periferica con il file\n"
        "  --carica FILE.krl             legge la periferica e salva nel file\n"
        "  --confronta A.krl B.krl       elenca i parametri che differiscono tra i due\n"
        "                                file, uno per riga: \"nome: valore in A \u2192\n"
        "                                valore in B\"; stato di uscita 0 se sono\n"
        "                                uguali, 1 se differiscono, 2 se un file non si\n"
        "                                legge o la riga di comando \u00e8 errata\n"
        "  --confronta A.krl --porta DISPOSITIVO\n"
        "                                lo stesso tra il file e la periferica: confronta\n"
        "                                solo ci\u00f2 che la periferica contiene, non i\n"
        "                                dati utente della prima pagina; 2 anche se la\n"
        "                                periferica non si legge\n"
        "  --rapporto FILE.krl|REGISTRAZIONE USCITA.pdf|USCITA.html\n"
        "                                scrive la scheda di programmazione del file o\n"
        "                                della registrazione dell'archivio (identificativo\n"
        "                                o sue prime cifre) in PDF o in HTML, secondo\n"
        "                                l'estensione\n"
        "  --stampa FILE.krl|REGISTRAZIONE [--stampante CODA]\n"
        "                                stampa la stessa scheda sulla stampante\n"
        "                                predefinita o sulla coda indicata\n"
        "  --archivio-elenco [TESTO]     elenca gli impianti dell'archivio, dall'attivit\u00e0\n"
        "                                pi\u00f9 recente: codice, cliente, localit\u00e0, ultima\n"
        "                                attivit\u00e0, identificativo; con TESTO solo quelli\n"
        "                                che lo contengono (nome, titolo o ragione\n"
        "                                sociale, indirizzo, localit\u00e0, CAP, telefoni,\n"
        "                                fax, e-mail, codice della periferica,\n"
        "                                etichetta; senza badare ad accenti e\n"
        "                                maiuscole)\n"
        "  --archivio-storia IMPIANTO    elenca le registrazioni dell'impianto (per codice,\n"
        "                                identificativo o sue prime cifre), dalla pi\u00f9\n"
        "                                recente, con le differenze dalla precedente\n"
        "  --archivio-importa CARTELLA   registra nell'archivio ogni file .krl sotto la\n"
        "                                cartella; elenca i file illeggibili e ci\u00f2 che\n"
        "                                salta (non file, collegamenti rotti, cartelle\n"
        "                                illeggibili, nomi non convertibili); importare\n"
        "                                due volte non aggiunge nulla\n"
        "  --archivio-esporta REGISTRAZIONE FILE.krl\n"
        "                                salva in FILE.krl la programmazione della\n"
        "                                registrazione (identificativo o sue prime cifre)\n"
        "  --archivio-elimina IMPIANTO   elimina l'impianto (per codice, identificativo o\n"
        "                                sue prime cifre) con tutte le sue registrazioni;\n"
        "                                con un archivio condiviso anche per tutti, alla\n"
        "                                prossima sincronizzazione (l'amministratore pu\u00f2\n"
        "                                ripristinarlo sul server); stato di uscita 0 se\n"
        "                                eliminato, 1 se no, con il motivo\n"
        "  --archivio-verifica           controlla l'integrit\u00e0 dell'intero archivio\n"
        "                                (secondi per un archivio grande); stato di\n"
        "                                uscita 0 se \u00e8 integro, 1 se \u00e8 danneggiato,\n"
        "                                con i primi rilievi di SQLite\n"
        "  --archivio-sincronizza [CONNESSIONE]\n"
        "                                una sincronizzazione con l'archivio condiviso\n"
        "                                impostato nella finestra, o per questa volta\n"
        "                                con CONNESSIONE, una stringa di connessione di\n"
        "                                libpq (\"host=... dbname=... user=...\",\n"
        "                                \"service=NOME\" o postgresql://...); scrive le\n"
        "                                registrazioni inviate e ricevute; stato di\n"
        "                                uscita 0 se riesce, 1 se no, con il motivo.\n"
        "                                La password mai sulla riga: libpq la cerca nel\n"
        "                                file delle password, nel file dei servizi o\n"
        "                                in PGPASSWORD\n"
        "  --ripristina COPIA            riscrive nella periferica l'immagine esatta di\n"
        "                                una copia di sicurezza (COPIA.krl o\n"
        "                                COPIA.immagine), poi la rilegge e la confronta\n"
        "                                byte per byte; stato di uscita 3 se la\n"
        "                                periferica contiene altro\n"
        "  -h, --help                    mostra questo aiuto\n"
        "  --version                     mostra la versione\n"
        "\n"
        "Opzioni:\n"
        "  --json                        con --mostra, --immagine, --confronta,\n"
        "                                --archivio-elenco e --archivio-storia: uscita\n"
        "                                in JSON\n"
        "  --archivio                    con --programma e --carica: registra\n"
        "                                nell'archivio degli impianti ci\u00f2 che \u00e8 stato\n"
        "                                fatto (anche la copia di sicurezza e la\n"
        "                                verifica) nell'impianto del codice e del\n"
        "                                cliente del file (per --carica: del codice):\n"
        "                                senza domande, il pi\u00f9 recente se sono pi\u00f9\n"
        "                                d'uno, uno nuovo se non ce n'\u00e8\n"
        "  --verifica                    con --programma: rilegge la periferica e la\n"
        "                                confronta blocco per blocco con ci\u00f2 che \u00e8\n"
        "                                stato scritto; elenca ogni parametro diverso\n"
        "                                e termina con stato di uscita 3\n"
        "  --copia-sicurezza COPIA.krl   con --programma: prima di scrivere legge la\n"
        "                                periferica e salva in COPIA.krl ci\u00f2 che\n"
        "                                contiene, e accanto in COPIA.immagine la sua\n"
        "                                memoria esatta (per --ripristina); se non\n"
        "                                riesce non scrive nulla\n"
        "  --porta DISPOSITIVO           con --programma, --carica, --ripristina e\n"
        "                                --confronta: il dispositivo da usare (per\n"
        "                                esempio /dev/ttyUSB0 o COM3) senza cambiare\n"
        "                                l'impostazione salvata; senza --porta vale la\n"
        "                                porta scelta in Configurazione\n"
        "  --traccia FILE                con --programma, --carica, --ripristina e\n"
        "                                --confronta con la periferica: aggiunge a FILE\n"
        "                                la traccia della linea (byte inviati e\n"
        "                                ricevuti in esadecimale, con i millisecondi\n"
        "                                dall'inizio)\n"
        "  --avanzamento                 con --programma, --carica, --ripristina e\n"
        "                                --confronta con la periferica: una riga per\n"
        "                                ogni percentuale dell'avanzamento; senza,\n"
        "                                su un terminale l'avanzamento \u00e8 una riga\n"
        "                                riscritta sul posto, altrimenti una riga per\n"
        "                                passo (\"ATTENDERE...\", l'esito)\n"
        "  --simulatore                  apre la finestra con una periferica simulata,\n"
        "                                per provare il programma senza periferica\n"
        "\n"
        "Il valore di un'opzione pu\u00f2 seguirla come argomento a s\u00e9 o dopo \"=\"\n"
        "(--porta=COM3, --mostra=FILE.krl). Le opzioni di Qt (-platform, -style,\n"
        "-reverse, ...) sono accettate e valgono per la finestra.\n"
        "\n"
        "Nessun file di uscita (--copia-sicurezza, il file di --carica, --traccia, il\n"
        "rapporto) pu\u00f2 essere un file che la stessa operazione legge o scrive\n"
        "altrimenti, neppure attraverso un collegamento: la riga \u00e8 rifiutata prima di\n"
        "aprire la porta.\n"
        "\n"
        "Stato di uscita: 0 operazione riuscita, 1 operazione non riuscita (file o\n"
        "periferica), 2 riga di comando errata, 3 la periferica dopo --verifica o\n"
        "--ripristina contiene altro da ci\u00f2 che \u00e8 stato scritto; --confronta come\n"
        "detto sopra. Una scrittura non riuscita sullo standard output o sullo\n"
        "standard error termina con 1 (--confronta: 2).\n"
        "\n"
        "File:\n"
        "  La cartella dei dati (~/.local/share/programmatore; su Windows\n"
        "  %LOCALAPPDATA%\\programmatore) contiene archivio.sqlite, l'archivio degli\n"
        "  impianti, le copie di sicurezza in copie/ e le tracce della linea in\n"
        "  registri/. Le impostazioni stanno in ~/.config/Koraline/Koraline.conf (su\n"
        "  Windows nel registro, HKEY_CURRENT_USER\\Software\\Koraline\\Koraline).\n"
        "\n"
        "Ambiente:\n"
        "  PROGRAMMATORE_IMPOSTAZIONI    cartella in cui tenere le impostazioni in file\n"
        "                                INI, al posto del file o del registro\n"
        "  PROGRAMMATORE_DATI            la cartella dei dati\n"
        "  XDG_CONFIG_HOME, XDG_DATA_HOME\n"
        "                                spostano le due cartelle su Linux\n"
        "  PGPASSFILE, PGSERVICEFILE     il file delle password (altrimenti ~/.pgpass)\n"
        "                                e quello dei servizi (pg_service.conf) con cui\n"
        "                                libpq si collega all'archivio condiviso\n"
        "  QT_LOGGING_RULES              con programmatore.linea.debug=true registra\n"
        "                                ogni byte della linea; con\n"
        "                                programmatore.motore.debug=true ogni cambio\n"
        "                                di stato di una corsa e del test ingressi e\n"
        "                                uscite, con il motivo\n");
}

} // namespace cli
