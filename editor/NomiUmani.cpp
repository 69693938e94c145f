/*
 * Gives each parameter a readable name made of its page, the frames around it and its caption.
 * Constant tables indexed by identifier describe the places, and compile-time checks tie each row
 * to its identifier. The partiNome() overloads look up a row, parti() resolves its captions for
 * one element into a NomeUmano, and testo() joins the pieces into a path. Element indices count
 * from 0 in the calls and from 1 in the names. The lookups do not check ranges, so callers must
 * pass existing identifiers and indices.
 */
#include "NomiUmani.h"

#include <QRegularExpression>

#include <array>

namespace editor {

namespace {

// A caption: a fixed text, a text whose %1 is the element's number counted from 1, or one text
// per element of a control array.
struct Didascalia {
    // With both pointers null there is no caption: testoDi() gives an empty text and parti() skips
    // such a frame.
    const char* testo = nullptr;
    // When set, this wins over testo and is indexed by the element without a bounds check, so the
    // array needs a text for each element of the control.
    const char* const* perElemento = nullptr;
};

// Where a control stands: its page, up to three frames from the outermost in, its caption.
struct Posto {
    // Unused frame slots stay empty Didascalia values, so a row lists just the frames it has. An
    // empty etichetta means that the innermost frame already names the parameter.
    Pagina pagina = Pagina::DatiUtente;
    std::array<Didascalia, 3> cornici{};
    Didascalia etichetta{};
    // Read as Latin-1, unlike the captions, which are read as UTF-8; plain ASCII suits both. The
    // unit is passed on in NomeUmano but is not part of the joined name.
    const char* unita = "";
    const char* posizione = "";
};

// Frames that hold more than one parameter.
constexpr char kCentrali[] = "Numeri telefonici di centrale";
constexpr char kDigitale[] = "Parametri trasmissione digitale";
constexpr char kCodiciEvento[] = "Codici evento";
constexpr char kFonia[] = "Parametri trasmissione fonia";
constexpr char kAnomalie[] = "Ritardo segnalazioni di anomalia";
constexpr char kSequenza[] = "Sequenza di invio delle segnalazioni";
constexpr char kCredito[] = "Funzione \"controllo credito\"";
constexpr char kNumeri[] = "Numeri telefonici fonia e SMS";
// The %1 takes the same element index as the caption, so index 0 gives "Numero 1".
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
// Two fields share this caption; their rows add "1" and "2" as posizione to tell them apart. The
// dots are removed when the path is built.
constexpr char kTelefoni[] = "Numeri Telefono ......";

// One text per element of txtCentrale, in element order. The runs of spaces are reduced to one by
// didascaliaPulita().
constexpr const char* kNumeriCentrale[] = {"Numero Centrale 1",
                                           "Numero Centrale 2   (alternativo a Centrale1)",
                                           "Numero Centrale 3   (doppio con Centrale 1)",
                                           "Numero Centrale 4   (alternativo a Centrale 3)"};

// Shared by txtAllarme and txtRipristino as a frame, so element 8 of both stands under "Batteria
// scarica" and only the caption differs.
constexpr const char* kEventi[] = {"Ingresso 1",       "Ingresso 2",
                                   "Ingresso 3",       "Ingresso 4",
                                   "Ingresso 5",       "Ingresso 6",
                                   "Ingresso 7",       "Ingresso 8",
                                   "Batteria scarica", "Assenza linea telefonica",
                                   "Avaria cellulare", "Test periodico di sopravvivenza"};

// Used as the frame of txtSMS, whose own caption is empty, so these texts end the names of its
// elements.
constexpr const char* kMessaggi[] = {
    "Messaggio SMS ingresso 1",       "Messaggio SMS ingresso 2",
    "Messaggio SMS ingresso 3",       "Messaggio SMS ingresso 4",
    "Messaggio SMS ingresso 5",       "Messaggio SMS ingresso 6",
    "Messaggio SMS ingresso 7",       "Messaggio SMS ingresso 8",
    "Messaggio SMS batteria scarica", "Messaggio SMS assenza linea urbana"};

// A table's entry beside the identifier it belongs to; the tables are indexed by identifier,
// and ordinate() checks at compile time that each entry stands at its identifier's index, so
// that no caption can slip to another control.
template <typename Id, typename Dato> struct Voce {
    Id id;
    Dato dato;
};

template <typename Id, typename Dato, std::size_t N>
constexpr bool ordinate(const std::array<Voce<Id, Dato>, N>& voci) {
    // A forgotten row is caught as well: the array fills its tail with zeroed entries, whose id 0
    // does not match a later index.
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(voci[i].id) != i)
            return false;
    return true;
}

// The fourteen association flags of a phone number.
constexpr std::array<Voce<Spunta, const char*>, kAssociazioniPerNumero> kAssociazioni{{
    {Spunta::chkF1, "Fonia 1"},
    {Spunta::chkF2, "Fonia 2"},
    {Spunta::chkF3, "Fonia 3"},
    {Spunta::chkF4, "Fonia 4"},
    {Spunta::chkS1, "SMS 1"},
    {Spunta::chkS2, "SMS 2"},
    {Spunta::chkS3, "SMS 3"},
    {Spunta::chkS4, "SMS 4"},
    {Spunta::chkS5, "SMS 5"},
    {Spunta::chkS6, "SMS 6"},
    {Spunta::chkS7, "SMS 7"},
    {Spunta::chkS8, "SMS 8"},
    {Spunta::chkSB, "SMS BS"},
    {Spunta::chkSL, "SMS AL"},
}};
// postoSpunta() indexes this table directly by Spunta, so a swapped row would name the wrong box;
// here it stops the build instead.
static_assert(ordinate(kAssociazioni));

// Short helpers that keep the rows below readable. This one is for a fixed or numbered text, the
// next for one text per element.
constexpr Didascalia d(const char* testo) {
    return Didascalia{testo, nullptr};
}
constexpr Didascalia perElemento(const char* const* testi) {
    return Didascalia{nullptr, testi};
}

// Each text parameter with its place, in the order of Testo (checked below).
constexpr std::array<Voce<Testo, Posto>, kNumeroGruppiTesto> kPostiTesti{{
    {Testo::txtNome, {Pagina::DatiUtente, {}, d("Cognome e Nome ....")}},
    {Testo::txtTitolo, {Pagina::DatiUtente, {}, d("Titolo / Rag. Sociale")}},
    {Testo::txtIndirizzo, {Pagina::DatiUtente, {}, d("Indirizzo ...................")}},
    {Testo::txtLocalita, {Pagina::DatiUtente, {}, d("Localit\u00e0 ....................")}},
    {Testo::txtCap, {Pagina::DatiUtente, {}, d("C.A.P. ......................")}},
    {Testo::txtTelefono1, {Pagina::DatiUtente, {}, d(kTelefoni), "", "1"}},
    {Testo::txtTelefono2, {Pagina::DatiUtente, {}, d(kTelefoni), "", "2"}},
    {Testo::txtFax, {Pagina::DatiUtente, {}, d("Numero Fax .............")}},
    {Testo::txtEmail, {Pagina::DatiUtente, {}, d("E-mail .......................")}},
    {Testo::txtNote, {Pagina::DatiUtente, {}, d("Note ........................")}},
    {Testo::txtCentrale,
     {Pagina::TrasmissioneDigitale, {d(kCentrali), perElemento(kNumeriCentrale)}, {}}},
    {Testo::txtCodice, {Pagina::TrasmissioneDigitale, {d(kDigitale)}, d("Codice periferica")}},
    {Testo::txtTentativiDati,
     {Pagina::TrasmissioneDigitale, {d(kDigitale)}, d("Tentativi chiamate dati")}},
    {Testo::txtAllarme,
     {Pagina::TrasmissioneDigitale, {d(kCodiciEvento), perElemento(kEventi)}, d("Allarme")}},
    {Testo::txtRipristino,
     {Pagina::TrasmissioneDigitale, {d(kCodiciEvento), perElemento(kEventi)}, d("Ripristino")}},
    {Testo::txtNumeroChiamate,
     {Pagina::AltriParametri, {d(kFonia)}, d("Numero di chiamate fonia")}},
    {Testo::txtNumeroRipetizioni,
     {Pagina::AltriParametri, {d(kFonia)}, d("Numero di ripetizioni messaggio")}},
    {Testo::txtNumeroSms,
     {Pagina::AltriParametri,
      {d("Parametri trasmissione SMS")},
      d("Numero di invio messaggi SMS")}},
    {Testo::txtAssenzaLinea,
     {Pagina::AltriParametri, {d(kAnomalie)}, d("Durata assenza linea telefonica"), "min"}},
    {Testo::txtAvariaCellulare,
     {Pagina::AltriParametri, {d(kAnomalie)}, d("Durata avaria cellulare"), "min"}},
    {Testo::txtCodiceBlocco, {Pagina::AltriParametri, {d("Codice di blocco ciclo chiamate")}, {}}},
    {Testo::txtNumero, {Pagina::Numeri, {d(kNumeri), d(kNumeroN)}, d(kNumeroTelefonico)}},
    {Testo::txtSMS, {Pagina::MessaggiSms, {perElemento(kMessaggi)}, {}}},
    {Testo::txtTestPeriodico, {Pagina::Sopravvivenza, {d(kPerDati)}, d(kIntervallo), "ore"}},
    {Testo::txtInterrogazioneRemota,
     {Pagina::Sopravvivenza,
      {d(kPerDati), d("Numeri abilitati all'interrogazione remota")},
      d(kNumeroTelefonicoN)}},
    {Testo::txtTestGsm, {Pagina::Sopravvivenza, {d(kPerSquillo)}, d(kIntervallo), "ore"}},
    {Testo::txtNumeroChiamateTest,
     {Pagina::Sopravvivenza, {d(kPerSquillo)}, d("Numero di chiamate")}},
    {Testo::txtNumeroSopravvivenza,
     {Pagina::Sopravvivenza, {d(kPerSquillo), d("Numeri chiamati")}, d(kNumeroTelefonicoN)}},
    {Testo::txtNumeroSquilli,
     {Pagina::AccessoRemoto, {d(kLineaUrbana)}, d("Numero massimo di squilli")}},
    {Testo::txtAttesaChiamata,
     {Pagina::AccessoRemoto,
      {d(kLineaUrbana), d(kPrimoSquillo)},
      d("Attesa max. seconda chiamata"),
      "sec"}},
    {Testo::txtNumeroRemoto,
     {Pagina::AccessoRemoto,
      {d(kLineaCellulare), d("Numeri abilitati alla chiamata remota")},
      d(kNumeroTelefonicoN)}},
    {Testo::txtCodicePC, {Pagina::AccessoRemoto, {d("Codice identificativo PC")}, {}}},
    {Testo::txtNumeroInterrogazione,
     {Pagina::AccessoRemoto,
      {d("Interrogazione remota")},
      d("Numero di telefono centrale Arcovanti")}},
}};

// Each text parameter has its place above.
static_assert(ordinate(kPostiTesti));

// A choice pair: the frame of its two buttons (the innermost one) and each button's caption.
struct PostoScelta {
    // The place has no caption of its own; partiNome(Opzione) fills that slot with the caption of
    // the chosen button, while the name of the pair as a whole ends at the frame.
    Posto posto;
    Opzione prima;
    const char* didascaliaPrima;
    Opzione seconda;
    const char* didascaliaSeconda;
};

// The row order is the pair index that scelta() gives, and within a row prima is the button with
// the even value. This is why optScOff stands before optScOn.
constexpr std::array<PostoScelta, kNumeroScelte> kPostiScelte{{
    {{Pagina::TrasmissioneDigitale, {d(kDigitale), d("Formato trasmissione dati")}},
     Opzione::optFormatoStandard,
     "Formato standard (10 pps)",
     Opzione::optFormatoKoraline,
     "Formato Quadrivel"},
    {{Pagina::TrasmissioneDigitale, {d(kDigitale), d("Trasmissione dati via cellulare")}},
     Opzione::optVeloce,
     "Protocollo standard (5 pps)",
     Opzione::optLenta,
     "Protocollo Koraline"},
    {{Pagina::AltriParametri, {d(kFonia), d("Modo utilizzo cellulare")}},
     Opzione::optBackup,
     "Backup",
     Opzione::optNormale,
     "Normale"},
    {{Pagina::AltriParametri, {d("Tipo selezione linea urbana")}},
     Opzione::optTone,
     "Multifrequenza",
     Opzione::optPulse,
     "Decadica"},
    {{Pagina::AltriParametri, {d("Controllo toni di linea")}},
     Opzione::optAbilitato,
     "Abilitato",
     Opzione::optDisabilitato,
     "Disabilitato"},
    {{Pagina::AltriParametri, {d(kCredito)}},
     Opzione::optScOff,
     "Disabilitata",
     Opzione::optScOn,
     "Abilitata"},
    {{Pagina::Sopravvivenza, {d(kPerDati), d("Trasmissione sempre via cellulare")}},
     Opzione::optTestSuCellulareSi,
     "Abilitata",
     Opzione::optTestSuCellulareNo,
     "Disabilitata"},
    {{Pagina::AccessoRemoto, {d(kLineaUrbana), d(kPrimoSquillo)}},
     Opzione::optRispostaAbilitata,
     "Abilitata",
     Opzione::optRispostaDisabilitata,
     "Disabilitata"},
}};

// Each pair stands at its index, with its two buttons in their order.
constexpr bool scelteOrdinate() {
    // Row c must start with option 2 * c: row 3 starts with option 6, and altraOpzione() must give
    // its partner. Without this, didascaliaOpzione() could return the caption of the wrong button.
    for (int c = 0; c < kNumeroScelte; ++c)
        if (static_cast<int>(kPostiScelte[c].prima) != 2 * c ||
            kPostiScelte[c].seconda != altraOpzione(kPostiScelte[c].prima))
            return false;
    return true;
}
static_assert(scelteOrdinate());

constexpr std::array<Voce<Lista, Posto>, kNumeroListe> kPostiListe{{
    {Lista::cmbFormatoDati, {Pagina::TrasmissioneDigitale, {d(kDigitale)}, d("Formato dati")}},
    {Lista::cmbSegnalazione1, {Pagina::AltriParametri, {d(kSequenza)}, d("Prima segnalazione")}},
    {Lista::cmbSegnalazione2, {Pagina::AltriParametri, {d(kSequenza)}, d("Seconda segnalazione")}},
    {Lista::cmbSegnalazione3, {Pagina::AltriParametri, {d(kSequenza)}, d("Terza segnalazione")}},
}};
static_assert(ordinate(kPostiListe));

Posto postoSpunta(Spunta s) {
    // Must be handled first, because this box belongs to no phone number and has no row in
    // kAssociazioni.
    if (s == Spunta::chkScarsoCredito)
        return {Pagina::AltriParametri, {d(kCredito)}, d("Invia sempre messaggio credito")};
    return {
        Pagina::Numeri, {d(kNumeri), d(kNumeroN), d(kAssociazione)}, d(kAssociazioni[int(s)].dato)};
}

QString testoDi(const Didascalia& didascalia, int indice) {
    if (didascalia.perElemento)
        return QString::fromUtf8(didascalia.perElemento[indice]);
    if (!didascalia.testo)
        return {};
    const QString s = QString::fromUtf8(didascalia.testo);
    // The test keeps arg() away from texts without a placeholder, for which Qt prints a warning.
    // Index 2 turns "Numero telefonico %1" into "Numero telefonico 3".
    return s.contains(QLatin1String("%1")) ? s.arg(indice + 1) : s;
}

// One index serves the frames and the caption alike. For txtNumero at index 4 the second frame
// becomes "Numero 5", while the fixed caption "Numero telefonico" stays as it is. The field numero
// is left to the callers, which know whether the control has several elements.
NomeUmano parti(const Posto& p, int indice) {
    NomeUmano n;
    n.pagina = static_cast<int>(p.pagina);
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
    // The page number is a direct index into kPagine, so it must be one that a Posto row supplied
    // or otherwise a valid page.
    return QString::fromUtf8(kPagine[pagina].nome);
}

QString didascaliaPulita(const QString& didascalia) {
    // The pattern needs white space before the dots, so "C.A.P. ......" loses its leader but keeps
    // the dot of the abbreviation. simplified() runs first, so no trailing space can hide the dots
    // from the end anchor. Being static, the expression is built once.
    static const QRegularExpression puntini(QStringLiteral("\\s+\\.+$"));
    return didascalia.simplified().remove(puntini);
}

QString NomeUmano::testo() const {
    // The page comes first, then the same path that testoNellaPagina() gives for use where the
    // page is already known.
    return nomePagina(pagina) + QStringLiteral(" \u203a ") + testoNellaPagina();
}

QString NomeUmano::testoNellaPagina() const {
    // For txtAllarme at index 8 this collects "Codici evento", "Batteria scarica" and "Allarme",
    // outermost first, and joins them with the separator.
    QStringList pezzi;
    for (const QString& c : cornici)
        pezzi << didascaliaPulita(c);
    if (!etichetta.isEmpty())
        pezzi << didascaliaPulita(etichetta);
    // Added after the cleaning, so the result is "Numeri Telefono 1" with no dots left in between.
    // It extends the last piece, so a row with a posizione needs at least one frame or a caption.
    if (!posizione.isEmpty())
        pezzi.last() += QLatin1Char(' ') + posizione;
    return pezzi.join(QStringLiteral(" \u203a "));
}

NomeUmano partiNome(Testo t, int indice) {
    NomeUmano n = parti(kPostiTesti[int(t)].dato, indice);
    // 0 marks a control that exists once; elements of an array count from 1.
    n.numero = elementi(t) > 1 ? indice + 1 : 0;
    return n;
}

NomeUmano partiNomeScelta(int scelta) {
    // Index 0 has no effect on the text here, since the frames in kPostiScelte are fixed texts
    // without a placeholder.
    return parti(kPostiScelte[scelta].posto, 0);
}

QString didascaliaOpzione(Opzione o) {
    const PostoScelta& p = kPostiScelte[scelta(o)];
    // The row is found by pair, so any option that is not prima is taken as seconda;
    // scelteOrdinate() guarantees that the two are partners.
    return QString::fromUtf8(o == p.prima ? p.didascaliaPrima : p.didascaliaSeconda);
}

NomeUmano partiNome(Opzione o) {
    NomeUmano n = partiNomeScelta(scelta(o));
    // For optTone the path ends in "Tipo selezione linea urbana" and then "Multifrequenza".
    n.etichetta = didascaliaOpzione(o);
    return n;
}

NomeUmano partiNome(Spunta s, int indice) {
    NomeUmano n = parti(postoSpunta(s), indice);
    // The index is the phone number, not the box: chkS3 at index 4 gives numero 5, the frame
    // "Numero 5" and the caption "SMS 3".
    n.numero = s == Spunta::chkScarsoCredito ? 0 : indice + 1;
    return n;
}

NomeUmano partiNome(Lista l) {
    return parti(kPostiListe[int(l)].dato, 0);
}

NomeUmano partiNome(const Controllo& c) {
    // The meaning of id depends on tipo, so the cast to an identifier must follow this switch. The
    // element index matters for texts and check boxes alone.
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
    // Reached only if tipo holds none of the four kinds; the result is then a default NomeUmano.
    return {};
}

QString nomeUmano(const Controllo& c) {
    // For an option button the name includes the caption of that button; nomeUmanoScelta() is the
    // form that names the pair without it.
    return partiNome(c).testo();
}

QString nomeUmano(Testo t, int indice) {
    return partiNome(t, indice).testo();
}

QString nomeUmano(Spunta s, int indice) {
    return partiNome(s, indice).testo();
}

QString nomeUmanoScelta(int scelta) {
    // Takes the pair index, as sceltaCambiata sends it, not an Opzione value.
    return partiNomeScelta(scelta).testo();
}

} // namespace editor
