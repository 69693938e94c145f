/*
 * Turns the program's arguments into an Avvio, or into a text to print when the program should
 * stop. One table of option rows feeds both the Qt parser and the Italian help, so the two list
 * the same names. The parser only splits the arguments; ranges and BLOCCO:VOLTE pairs are checked
 * here by small helpers that return an empty optional on bad input. Values are then fetched by
 * name and written over the defaults, so a new option needs a table row and also code in
 * leggiRigaComando that reads it.
 */
#include "RigaComando.h"

#include "TabellaBlocchi.h"

#include <QCommandLineParser>

#include <array>

namespace simulatore {

namespace {

// One row of kVoci. A null valore decides two things: the parser registers a switch without
// argument, and the help prints no placeholder after the name.
struct VoceOpzione {
    const char* nome;
    const char* valore; // nullptr: a switch
    const char* descrizione;
    // Zero counts as a default worth showing, hence -1 for rows that have none.
    int predefinito = -1; // shown in the help when not negative
};

// Lets the help quote the initialisers in Opzioni instead of copies: pausa shows 150 and
// intervallo 250, and both follow a change made there.
constexpr Opzioni kPredefinite{};

// Qt's own help and error texts are English, so the program writes its own from this table.
constexpr std::array<VoceOpzione, 20> kVoci{{
    {"muta", nullptr, "La periferica non risponde mai: nessuna periferica collegata."},
    {"senza-risposta", "BLOCCO:VOLTE",
     "Non invia la conferma o il frame dati del blocco BLOCCO per VOLTE volte."},
    {"check-errato", "BLOCCO:VOLTE",
     "Invia il frame dati del blocco BLOCCO con il byte di controllo errato per VOLTE volte."},
    {"byte-in-piu", "BLOCCO:VOLTE",
     "Aggiunge un byte dopo la conferma o il frame dati del blocco BLOCCO, nella stessa "
     "scrittura, per VOLTE volte."},
    {"memorizza-errato", "BLOCCO:BYTE",
     "Memorizza invertito il byte BYTE (da 0) del blocco BLOCCO a ogni scrittura, pur "
     "confermandola."},
    {"pezzi", "N", "Invia i frame dati e i messaggi degli ingressi in N pezzi."},
    {"scollega-dopo", "BLOCCO", "Scollega la linea subito dopo la risposta al blocco BLOCCO."},
    {"velocita-linea", nullptr, "Imita il ritmo di una linea seriale a 9600 bit/s."},
    {"risposta-con-a", nullptr,
     "Invia ogni risposta e messaggio degli ingressi insieme alla \"A\" successiva, in una "
     "sola scrittura."},
    {"latenza", "MS",
     "Raccoglie in una sola scrittura tutto ciò che invia entro MS millisecondi, come un "
     "adattatore USB."},
    {"inonda", "N", "Invia ogni \"A\" ripetuta N volte in una sola scrittura."},
    {"eco", nullptr,
     "Restituisce subito ogni byte ricevuto, come un cavo a due fili o certi cavi RS-485 e "
     "adattatori."},
    {"eco-alterata", "N",
     "Con l'eco, restituisce ogni N ricezioni con un bit cambiato nel byte di mezzo; la "
     "periferica riceve i byte intatti."},
    {"pausa", "MS", "Pausa dopo ogni risposta e messaggio prima della successiva \"A\".",
     kPredefinite.pausaMs},
    {"intervallo", "MS", "Intervallo tra due \"A\" mentre la periferica attende un frame.",
     kPredefinite.intervalloProntoMs},
    {"memoria", "FILE",
     "Carica la memoria da FILE all'avvio e la salva in FILE dopo ogni scrittura e all'uscita."},
    {"dimostrazione", "MS", "Cambia a turno lo stato degli ingressi ogni MS millisecondi."},
    {"silenzioso", nullptr, "Non riporta gli eventi della linea sullo standard error."},
    {"aiuto", nullptr, "Mostra questo aiuto."},
    {"version", nullptr, "Mostra la versione."},
}};

// The table's texts hold accented letters, so they are decoded as UTF-8 whatever the system's
// locale.
QString testo(const char* s) {
    return QString::fromUtf8(s);
}

// The help answers to the names other programs use for it as well.
const QStringList kNomiAiuto{QStringLiteral("aiuto"), QStringLiteral("help"), QStringLiteral("h")};

// Recognises the help row by the first of kNomiAiuto. The two spellings must stay equal, or the
// row is registered as a plain switch and loses its aliases.
bool eAiuto(const VoceOpzione& v) {
    return testo(v.nome) == kNomiAiuto.first();
}

QString aiuto() {
    QString t = QStringLiteral(
        "Uso: simulatore-periferica [opzioni]\n\n"
        "Simula la periferica su uno pseudo-terminale. La prima riga dello standard output è "
        "il dispositivo da usare come porta seriale.\n\nOpzioni:\n");
    for (const VoceOpzione& v : kVoci) {
        QString nome = QStringLiteral("  --") + testo(v.nome);
        if (eAiuto(v))
            nome = QStringLiteral("  --aiuto, --help, -h");
        // The longest entry, "  --memorizza-errato BLOCCO:BYTE", has 32 characters and with its
        // two blanks fills the column of 34 exactly. A longer one is not cut but pushes its own
        // description out of line.
        if (v.valore)
            nome += QLatin1Char(' ') + testo(v.valore);
        QString descrizione = testo(v.descrizione);
        if (v.predefinito >= 0)
            descrizione += QStringLiteral(" Valore predefinito: %1.").arg(v.predefinito);
        // At least two blanks after the longest option, so no description runs into it.
        t += (nome + QStringLiteral("  ")).leftJustified(34) + descrizione + QLatin1Char('\n');
    }
    t += QLatin1Char('\n') + aiutoComandi();
    return t;
}

// Both bounds are included. toInt clears ok for empty text, for text that is no number and for one
// too large for an int, so these end like a value out of range.
std::optional<int> intero(const QString& s, int minimo, int massimo) {
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok || n < minimo || n > massimo)
        return std::nullopt;
    return n;
}

// "3:2" gives block 3 hit twice; "3" and "3:2:1" fail on the number of parts. Block 0 is refused
// because in a Guasto it means no fault.
std::optional<Guasto> guasto(const QString& s) {
    const QStringList parti = s.split(QLatin1Char(':'));
    if (parti.size() != 2)
        return std::nullopt;
    const auto blocco = intero(parti.at(0), 1, image::kNumeroBlocchi);
    const auto volte = intero(parti.at(1), 1, 1000000);
    if (!blocco || !volte)
        return std::nullopt;
    return Guasto{*blocco, *volte};
}

// BLOCCO:BYTE with the byte inside the block.
std::optional<ByteErrato> byteErrato(const QString& s) {
    const QStringList parti = s.split(QLatin1Char(':'));
    if (parti.size() != 2)
        return std::nullopt;
    const auto blocco = intero(parti.at(0), 1, image::kNumeroBlocchi);
    // The block has to be known good before its length is looked up, since that length bounds the
    // position: a block of 10 bytes takes 0 to 9.
    if (!blocco)
        return std::nullopt;
    const auto posizione = intero(parti.at(1), 0, image::blocco(*blocco).lunghezza - 1);
    if (!posizione)
        return std::nullopt;
    return ByteErrato{*blocco, *posizione};
}

// The unknown option as it was written, dashes and all: "-x" and "--x" name different things.
QString opzioneSconosciuta(const QStringList& argomenti, const QString& nome) {
    for (const QString& a : argomenti.mid(1)) {
        QString senzaTrattini = a;
        while (senzaTrattini.startsWith(QLatin1Char('-')))
            senzaTrattini.remove(0, 1);
        // The leading dash keeps an option's value with the same text from matching. Cutting at
        // "=" lets "--foo=3" match the name "foo", and the message then quotes it whole.
        if (a.startsWith(QLatin1Char('-')) && senzaTrattini.section(QLatin1Char('='), 0, 0) == nome)
            return QStringLiteral("Opzione sconosciuta: %1 (vedere --aiuto).").arg(a);
    }
    return QStringLiteral("Opzione sconosciuta: %1 (vedere --aiuto).").arg(nome);
}

QString nonValido(const char* nome, const QString& valore) {
    // Both texts go into one arg call, so a "%1" typed by the user is shown as it is and not
    // replaced.
    return QStringLiteral("Valore non valido per --%1: \"%2\".").arg(testo(nome), valore);
}

} // namespace

// Also closes the text of --aiuto. The ranges 1-8 and 1-27 are plain text here and do not follow
// the constants of Periferica or the block table.
QString aiutoComandi() {
    return QStringLiteral(
        "Comandi sullo standard input:\n"
        "  ingresso N S      invia lo stato S (1 attivo, 0 non attivo) dell'ingresso N (1-8)\n"
        "  uscite            mostra lo stato delle uscite\n"
        "  blocco N          mostra il contenuto del blocco N (1-27)\n"
        "  salva FILE        salva la memoria in FILE\n"
        "  carica FILE       carica la memoria da FILE\n"
        "  scollega          scollega la linea\n"
        "  ricollega         apre una nuova linea e ne mostra il dispositivo\n"
        "  aiuto             mostra questo elenco\n"
        "  esci              termina il programma\n");
}

std::optional<Avvio> leggiRigaComando(const QStringList& argomenti, QString& messaggio,
                                      bool& errore) {
    QCommandLineParser parser;
    // Makes "-muta" mean "--muta" rather than the single letters m, u, t and a.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const VoceOpzione& v : kVoci) {
        if (eAiuto(v))
            parser.addOption({kNomiAiuto, testo(v.descrizione)});
        else if (v.valore)
            parser.addOption({testo(v.nome), testo(v.descrizione), testo(v.valore)});
        else
            parser.addOption({testo(v.nome), testo(v.descrizione)});
    }
    // Set ahead of the checks so that each early return below counts as an error unless it clears
    // the flag, as the help and the version do.
    errore = true;
    // parse, unlike process, neither prints nor ends the program, which leaves the wording and the
    // exit to the caller.
    if (!parser.parse(argomenti)) {
        messaggio = parser.unknownOptionNames().isEmpty()
                        ? QStringLiteral("Manca il valore di un'opzione.")
                        : opzioneSconosciuta(argomenti, parser.unknownOptionNames().first());
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        messaggio =
            QStringLiteral("Argomento inatteso: %1.").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    // Comes after the checks on unknown options and stray arguments, which therefore win over the
    // help, but before values are checked: "--aiuto --pezzi 0" still prints the help.
    if (parser.isSet(QStringLiteral("aiuto"))) {
        errore = false;
        messaggio = aiuto();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        errore = false;
        messaggio = QStringLiteral("simulatore-periferica versione %1\n")
                        .arg(QStringLiteral(SIMULATORE_VERSIONE));
        return std::nullopt;
    }

    Avvio a;
    // A reference into the result, so the pointers in the tables below write straight into what is
    // returned.
    Opzioni& o = a.opzioni;
    o.muta = parser.isSet(QStringLiteral("muta"));
    o.velocitaLinea = parser.isSet(QStringLiteral("velocita-linea"));
    o.rispostaConPronto = parser.isSet(QStringLiteral("risposta-con-a"));
    o.eco = parser.isSet(QStringLiteral("eco"));
    a.silenzioso = parser.isSet(QStringLiteral("silenzioso"));
    a.fileMemoria = parser.value(QStringLiteral("memoria"));

    const std::array<std::pair<const char*, Guasto*>, 3> guasti{{
        {"senza-risposta", &o.rispostaMancante},
        {"check-errato", &o.checkErrato},
        {"byte-in-piu", &o.byteInPiu},
    }};
    for (const auto& [nome, destinazione] : guasti) {
        const QString valore = parser.value(testo(nome));
        // An option that was not given reads as empty, and its field keeps the default from
        // Opzioni.
        if (valore.isEmpty())
            continue;
        const auto g = guasto(valore);
        if (!g) {
            messaggio = nonValido(nome, valore);
            return std::nullopt;
        }
        *destinazione = *g;
    }

    if (const QString valore = parser.value(QStringLiteral("memorizza-errato"));
        !valore.isEmpty()) {
        const auto cella = byteErrato(valore);
        if (!cella) {
            messaggio = nonValido("memorizza-errato", valore);
            return std::nullopt;
        }
        o.memorizzaErrato = *cella;
    }

    struct Numero {
        const char* nome;
        int* destinazione;
        int minimo;
        int massimo;
    };
    // Where 0 means off or never, as for latenza, the minimum is 1: leaving the option out is how
    // to get 0. The array size must match the rows, since a missing row would still compile and
    // leave null pointers.
    const std::array<Numero, 8> numeri{{
        {"pezzi", &o.pezzi, 1, 255},
        {"scollega-dopo", &o.scollegaDopoBlocco, 1, image::kNumeroBlocchi},
        {"pausa", &o.pausaMs, 0, 60000},
        {"intervallo", &o.intervalloProntoMs, 1, 60000},
        {"dimostrazione", &a.dimostrazioneMs, 10, 3600000},
        {"latenza", &o.latenzaMs, 1, 1000},
        {"inonda", &o.raffica, 1, 1000},
        {"eco-alterata", &o.ecoAlterataOgni, 1, 1000},
    }};
    for (const Numero& n : numeri) {
        const QString valore = parser.value(testo(n.nome));
        if (valore.isEmpty())
            continue;
        // "--latenza 0" stops here, being below the minimum of 1; the first bad value ends the
        // parsing and is the one reported.
        const auto v = intero(valore, n.minimo, n.massimo);
        if (!v) {
            messaggio = nonValido(n.nome, valore);
            return std::nullopt;
        }
        *n.destinazione = *v;
    }
    errore = false;
    return a;
}

} // namespace simulatore
