#include "RigaDiComando.h"

namespace cli {

namespace {

struct Opzione {
    const char* nome;
    Azione azione;
    int file; // how many file arguments follow the option
};

constexpr Opzione kAzioni[] = {
    {"--mostra", Azione::Mostra, 1},
    {"--immagine", Azione::Immagine, 1},
    {"--converti", Azione::Converti, 2},
    {"--programma", Azione::Programma, 1},
    {"--carica", Azione::Carica, 1},
    {"--help", Azione::Aiuto, 0},
    {"-h", Azione::Aiuto, 0},
    {"--version", Azione::Versione, 0},
};

const Opzione* trovaAzione(const QString& a) {
    for (const Opzione& o : kAzioni)
        if (a == QLatin1String(o.nome))
            return &o;
    return nullptr;
}

bool eOpzione(const QString& a) {
    return a.startsWith(QLatin1Char('-')) && a.size() > 1;
}

} // namespace

Analisi analizza(const QStringList& argomenti) {
    Analisi r;
    Comando& c = r.comando;
    // The modifiers may stand anywhere, also between an action and its files.
    QStringList resto;
    for (int i = 0; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        if (a == QLatin1String("--json")) {
            c.json = true;
        } else if (a == QLatin1String("--simulatore")) {
            c.simulatore = true;
        } else if (a == QLatin1String("--porta")) {
            if (i + 1 >= argomenti.size() || argomenti[i + 1].isEmpty()) {
                r.errore = QStringLiteral("Manca il dispositivo dopo --porta.");
                return r;
            }
            c.porta = argomenti[++i];
        } else {
            resto.append(a);
        }
    }
    bool azioneScelta = false;
    QStringList liberi;
    for (int i = 0; i < resto.size(); ++i) {
        const QString& a = resto[i];
        if (const Opzione* o = trovaAzione(a)) {
            if (azioneScelta) {
                r.errore = QStringLiteral("Indicare una sola operazione per volta.");
                return r;
            }
            azioneScelta = true;
            c.azione = o->azione;
            if (i + o->file >= resto.size()) {
                r.errore = QStringLiteral("Manca il nome del file dopo %1.").arg(a);
                return r;
            }
            if (o->file >= 1)
                c.file = resto[++i];
            if (o->file >= 2)
                c.fileUscita = resto[++i];
        } else if (eOpzione(a)) {
            r.errore = QStringLiteral("Opzione sconosciuta: %1 (vedere --help).").arg(a);
            return r;
        } else {
            liberi.append(a);
        }
    }
    if (!liberi.isEmpty()) {
        if (c.azione != Azione::Finestra || liberi.size() > 1) {
            r.errore = QStringLiteral("Argomento inatteso: %1 (vedere --help).").arg(liberi.last());
            return r;
        }
        c.file = liberi.first();
    }
    if (c.simulatore && c.azione != Azione::Finestra)
        r.errore = QStringLiteral("--simulatore vale solo per la finestra del programma.");
    else if (c.json && c.azione != Azione::Mostra && c.azione != Azione::Immagine)
        r.errore = QStringLiteral("--json vale solo con --mostra e --immagine.");
    else if (!c.porta.isEmpty() && c.azione != Azione::Programma && c.azione != Azione::Carica)
        r.errore = QStringLiteral("--porta vale solo con --programma e --carica.");
    return r;
}

QString testoAiuto() {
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
        "  -h, --help                    mostra questo aiuto\n"
        "  --version                     mostra la versione\n"
        "\n"
        "Opzioni:\n"
        "  --json                        con --mostra e --immagine: uscita in JSON\n"
        "  --porta DISPOSITIVO           con --programma e --carica: il dispositivo da\n"
        "                                usare (per esempio /dev/ttyUSB0 o COM3) senza\n"
        "                                cambiare l'impostazione salvata; senza --porta\n"
        "                                vale la porta scelta in Configurazione\n"
        "  --simulatore                  apre la finestra con una periferica simulata,\n"
        "                                per provare il programma senza periferica\n"
        "\n"
        "Stato di uscita: 0 operazione riuscita, 1 operazione non riuscita (file o\n"
        "periferica), 2 riga di comando errata.\n");
}

} // namespace cli
