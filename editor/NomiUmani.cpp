#include "NomiUmani.h"

#include <QRegularExpression>

#include <array>

namespace editor {

namespace {

// A caption: a fixed text, a text whose %1 is the element's number counted from 1, or one text
// per element of a control array.
struct Didascalia {
    const char* testo = nullptr;
    const char* const* perElemento = nullptr;
};

// Where a control stands: its page, up to three frames from the outermost in, its caption.
struct Posto {
    int pagina = 0;
    std::array<Didascalia, 3> cornici{};
    Didascalia etichetta{};
    const char* unita = "";
    const char* posizione = "";
};

constexpr std::array<const char*, kNumeroPagineParametri> kPagine{
    "Dati utente",  "Trasmissione digitale", "Altri parametri", "Numeri fonia e SMS",
    "Messaggi SMS", "Sopravvivenza",         "Accesso remoto"};

// Frames that hold more than one parameter.
constexpr char kCentrali[] = "Numeri telefonici di centrale";
constexpr char kDigitale[] = "Parametri trasmissione digitale";
constexpr char kCodiciEvento[] = "Codici evento";
constexpr char kFonia[] = "Parametri trasmissione fonia";
constexpr char kAnomalie[] = "Ritardo segnalazioni di anomalia";
constexpr char kSequenza[] = "Sequenza di invio delle segnalazioni";
constexpr char kCredito[] = "Funzione \"controllo credito\"";
constexpr char kNumeri[] = "Numeri telefonici fonia e SMS";
constexpr char kNumeroN[] = "Numero %1";
constexpr char kAssociazione[] = "Associazione messaggi fonia e SMS";
constexpr char kPerDati[] = "Segnalazione dati di sopravvivenza";
constexpr char kPerSquillo[] = "Segnalazione di sopravvivenza tramite squillo";
constexpr char kLineaUrbana[] = "Risposta a chiamata su linea urbana";
constexpr char kPrimoSquillo[] = "Funzione risposta al primo squillo";
constexpr char kLineaCellulare[] = "Risposta a chiamata su linea cellulare";
constexpr char kNumeroTelefonico[] = "Numero telefonico";
constexpr char kNumeroTelefonicoN[] = "Numero telefonico %1";
constexpr char kIntervallo[] = "Intervallo test periodico";
constexpr char kTelefoni[] = "Numeri Telefono ......";

constexpr const char* kNumeriCentrale[] = {"Numero Centrale 1",
                                           "Numero Centrale 2   (alternativo a Centrale1)",
                                           "Numero Centrale 3   (doppio con Centrale 1)",
                                           "Numero Centrale 4   (alternativo a Centrale 3)"};

constexpr const char* kEventi[] = {"Ingresso 1",       "Ingresso 2",
                                   "Ingresso 3",       "Ingresso 4",
                                   "Ingresso 5",       "Ingresso 6",
                                   "Ingresso 7",       "Ingresso 8",
                                   "Batteria scarica", "Assenza linea telefonica",
                                   "Avaria cellulare", "Test periodico di sopravvivenza"};

constexpr const char* kMessaggi[] = {
    "Messaggio SMS ingresso 1",       "Messaggio SMS ingresso 2",
    "Messaggio SMS ingresso 3",       "Messaggio SMS ingresso 4",
    "Messaggio SMS ingresso 5",       "Messaggio SMS ingresso 6",
    "Messaggio SMS ingresso 7",       "Messaggio SMS ingresso 8",
    "Messaggio SMS batteria scarica", "Messaggio SMS assenza linea urbana"};

// The fourteen association flags of a phone number, in the order of Spunta.
constexpr std::array<const char*, kAssociazioniPerNumero> kAssociazioni{
    "Fonia 1", "Fonia 2", "Fonia 3", "Fonia 4", "SMS 1", "SMS 2",  "SMS 3",
    "SMS 4",   "SMS 5",   "SMS 6",   "SMS 7",   "SMS 8", "SMS BS", "SMS AL"};

constexpr Didascalia d(const char* testo) {
    return Didascalia{testo, nullptr};
}
constexpr Didascalia perElemento(const char* const* testi) {
    return Didascalia{nullptr, testi};
}

// In the order of Testo.
const std::array<Posto, kNumeroGruppiTesto> kPostiTesti{{
    {0, {}, d("Cognome e Nome ....")},
    {0, {}, d("Titolo / Rag. Sociale")},
    {0, {}, d("Indirizzo ...................")},
    {0, {}, d("Localit\u00e0 ....................")},
    {0, {}, d("C.A.P. ......................")},
    {0, {}, d(kTelefoni), "", "1"},
    {0, {}, d(kTelefoni), "", "2"},
    {0, {}, d("Numero Fax .............")},
    {0, {}, d("E-mail .......................")},
    {0, {}, d("Note ........................")},
    {1, {d(kCentrali), perElemento(kNumeriCentrale)}, {}},
    {1, {d(kDigitale)}, d("Codice periferica")},
    {1, {d(kDigitale)}, d("Tentativi chiamate dati")},
    {1, {d(kCodiciEvento), perElemento(kEventi)}, d("Allarme")},
    {1, {d(kCodiciEvento), perElemento(kEventi)}, d("Ripristino")},
    {2, {d(kFonia)}, d("Numero di chiamate fonia")},
    {2, {d(kFonia)}, d("Numero di ripetizioni messaggio")},
    {2, {d("Parametri trasmissione SMS")}, d("Numero di invio messaggi SMS")},
    {2, {d(kAnomalie)}, d("Durata assenza linea telefonica"), "min"},
    {2, {d(kAnomalie)}, d("Durata avaria cellulare"), "min"},
    {2, {d("Codice di blocco ciclo chiamate")}, {}},
    {3, {d(kNumeri), d(kNumeroN)}, d(kNumeroTelefonico)},
    {4, {perElemento(kMessaggi)}, {}},
    {5, {d(kPerDati)}, d(kIntervallo), "ore"},
    {5, {d(kPerDati), d("Numeri abilitati all'interrogazione remota")}, d(kNumeroTelefonicoN)},
    {5, {d(kPerSquillo)}, d(kIntervallo), "ore"},
    {5, {d(kPerSquillo)}, d("Numero di chiamate")},
    {5, {d(kPerSquillo), d("Numeri chiamati")}, d(kNumeroTelefonicoN)},
    {6, {d(kLineaUrbana)}, d("Numero massimo di squilli")},
    {6, {d(kLineaUrbana), d(kPrimoSquillo)}, d("Attesa max. seconda chiamata"), "sec"},
    {6, {d(kLineaCellulare), d("Numeri abilitati alla chiamata remota")}, d(kNumeroTelefonicoN)},
    {6, {d("Codice identificativo PC")}, {}},
    {6, {d("Interrogazione remota")}, d("Numero di telefono centrale Arcovanti")},
}};

// A choice pair: the frame of its two buttons (the innermost one) and the buttons' captions.
struct PostoScelta {
    Posto posto;
    const char* prima;
    const char* seconda;
};

// In the order of the pairs of Opzione.
const std::array<PostoScelta, kNumeroScelte> kPostiScelte{{
    {{1, {d(kDigitale), d("Formato trasmissione dati")}},
     "Formato standard (10 pps)",
     "Formato Quadrivel"},
    {{1, {d(kDigitale), d("Trasmissione dati via cellulare")}},
     "Protocollo standard (5 pps)",
     "Protocollo Koraline"},
    {{2, {d(kFonia), d("Modo utilizzo cellulare")}}, "Backup", "Normale"},
    {{2, {d("Tipo selezione linea urbana")}}, "Multifrequenza", "Decadica"},
    {{2, {d("Controllo toni di linea")}}, "Abilitato", "Disabilitato"},
    {{2, {d(kCredito)}}, "Disabilitata", "Abilitata"},
    {{5, {d(kPerDati), d("Trasmissione sempre via cellulare")}}, "Abilitata", "Disabilitata"},
    {{6, {d(kLineaUrbana), d(kPrimoSquillo)}}, "Abilitata", "Disabilitata"},
}};

const std::array<Posto, kNumeroListe> kPostiListe{{
    {1, {d(kDigitale)}, d("Formato dati")},
    {2, {d(kSequenza)}, d("Prima segnalazione")},
    {2, {d(kSequenza)}, d("Seconda segnalazione")},
    {2, {d(kSequenza)}, d("Terza segnalazione")},
}};

Posto postoSpunta(Spunta s) {
    if (s == Spunta::chkScarsoCredito)
        return {2, {d(kCredito)}, d("Invia sempre messaggio credito")};
    return {3, {d(kNumeri), d(kNumeroN), d(kAssociazione)}, d(kAssociazioni[int(s)])};
}

QString testoDi(const Didascalia& didascalia, int indice) {
    if (didascalia.perElemento)
        return QString::fromUtf8(didascalia.perElemento[indice]);
    if (!didascalia.testo)
        return {};
    const QString s = QString::fromUtf8(didascalia.testo);
    return s.contains(QLatin1String("%1")) ? s.arg(indice + 1) : s;
}

NomeUmano parti(const Posto& p, int indice) {
    NomeUmano n;
    n.pagina = p.pagina;
    for (const Didascalia& c : p.cornici)
        if (c.testo || c.perElemento)
            n.cornici << testoDi(c, indice);
    n.etichetta = testoDi(p.etichetta, indice);
    n.unita = QString::fromLatin1(p.unita);
    n.posizione = QString::fromLatin1(p.posizione);
    return n;
}

} // namespace

QString nomePagina(int pagina) {
    return QString::fromUtf8(kPagine[pagina]);
}

QString didascaliaPulita(const QString& didascalia) {
    static const QRegularExpression puntini(QStringLiteral("\\s+\\.+$"));
    return didascalia.simplified().remove(puntini);
}

QString NomeUmano::testo() const {
    return nomePagina(pagina) + QStringLiteral(" \u203a ") + testoNellaPagina();
}

QString NomeUmano::testoNellaPagina() const {
    QStringList pezzi;
    for (const QString& c : cornici)
        pezzi << didascaliaPulita(c);
    if (!etichetta.isEmpty())
        pezzi << didascaliaPulita(etichetta);
    if (!posizione.isEmpty())
        pezzi.last() += QLatin1Char(' ') + posizione;
    return pezzi.join(QStringLiteral(" \u203a "));
}

NomeUmano partiNome(Testo t, int indice) {
    NomeUmano n = parti(kPostiTesti[int(t)], indice);
    n.numero = elementi(t) > 1 ? indice + 1 : 0;
    return n;
}

NomeUmano partiNomeScelta(int scelta) {
    return parti(kPostiScelte[scelta].posto, 0);
}

QString didascaliaOpzione(Opzione o) {
    const PostoScelta& p = kPostiScelte[scelta(o)];
    return QString::fromUtf8(int(o) % 2 == 0 ? p.prima : p.seconda);
}

NomeUmano partiNome(Opzione o) {
    NomeUmano n = partiNomeScelta(scelta(o));
    n.etichetta = didascaliaOpzione(o);
    return n;
}

NomeUmano partiNome(Spunta s, int indice) {
    NomeUmano n = parti(postoSpunta(s), indice);
    n.numero = s == Spunta::chkScarsoCredito ? 0 : indice + 1;
    return n;
}

NomeUmano partiNome(Lista l) {
    return parti(kPostiListe[int(l)], 0);
}

NomeUmano partiNome(const Controllo& c) {
    switch (c.tipo) {
    case Controllo::Tipo::Testo:
        return partiNome(Testo(c.id), c.indice);
    case Controllo::Tipo::Opzione:
        return partiNome(Opzione(c.id));
    case Controllo::Tipo::Spunta:
        return partiNome(Spunta(c.id), c.indice);
    case Controllo::Tipo::Lista:
        return partiNome(Lista(c.id));
    }
    return {};
}

QString nomeUmano(const Controllo& c) {
    return partiNome(c).testo();
}

QString nomeUmano(Testo t, int indice) {
    return partiNome(t, indice).testo();
}

QString nomeUmano(Spunta s, int indice) {
    return partiNome(s, indice).testo();
}

QString nomeUmanoScelta(int scelta) {
    return partiNomeScelta(scelta).testo();
}

} // namespace editor
