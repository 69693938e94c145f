/*
 * Translates between a control's written name, such as "txtNumero(3)", and the Controllo that
 * identifies it by type, id and index. Reading a name splits off the bracketed index, looks for
 * the bare name in the four catalogue tables and then checks the index against the element count.
 * Writing goes the other way from the same tables, so a valid Controllo survives the round trip.
 */
#include "Parametri.h"

namespace editor {

namespace {

// Element 0 of an array still gets its brackets: "txtNumero(0)", but plain "txtNome" for a single
// control. trovaControllo relies on this, since it refuses an array name without an index.
QString conIndice(const char* nome, int elementi, int indice) {
    QString s = QString::fromLatin1(nome);
    if (elementi > 1 || indice > 0)
        s += QLatin1Char('(') + QString::number(indice) + QLatin1Char(')');
    return s;
}

// Splits "nome(3)" into "nome" and 3; a name without brackets has index -1.
bool separa(QStringView testo, QStringView& nome, int& indice) {
    indice = -1;
    nome = testo;
    const qsizetype aperta = testo.indexOf(QLatin1Char('('));
    if (aperta < 0)
        return true;
    if (!testo.endsWith(QLatin1Char(')')))
        return false;
    // For "txtNumero(3)" the bracket is at 9 and the size is 12, so one character is taken from
    // position 10. Empty brackets fail the conversion, and negative numbers are refused so that -1
    // can only mean "no brackets".
    nome = testo.left(aperta);
    bool ok = false;
    indice = testo.mid(aperta + 1, testo.size() - aperta - 2).toInt(&ok);
    return ok && indice >= 0;
}

} // namespace

std::optional<Controllo> trovaControllo(QStringView testo) {
    QStringView nome;
    int indice = -1;
    if (!separa(testo, nome, indice))
        return std::nullopt;
    const auto accetta = [&](Controllo::Tipo tipo, int id,
                             int elementi) -> std::optional<Controllo> {
        // A control array needs its index; a single control takes none.
        if ((elementi > 1) != (indice >= 0) || indice >= elementi)
            return std::nullopt;
        // The -1 of a name without brackets becomes index 0, the value Controllo uses for single
        // controls.
        return Controllo{tipo, static_cast<std::uint8_t>(id), indice < 0 ? 0 : indice};
    };
    // The match is case-sensitive, and a known name with a wrong index ends the search:
    // "txtNumero(8)" gives nothing, as its indices run from 0 to 7.
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        if (nome == QLatin1String(kTesti[g].nome))
            return accetta(Controllo::Tipo::Testo, g, kTesti[g].elementi);
    for (int o = 0; o < kNumeroOpzioni; ++o)
        if (nome == QLatin1String(kNomiOpzioni[o]))
            return accetta(Controllo::Tipo::Opzione, o, 1);
    // The check box table holds names only, so the element count is worked out here.
    for (int s = 0; s < int(kNomiSpunte.size()); ++s)
        if (nome == QLatin1String(kNomiSpunte[s]))
            return accetta(Controllo::Tipo::Spunta, s,
                           s == int(Spunta::chkScarsoCredito) ? 1 : kNumeriTelefono);
    for (int l = 0; l < kNumeroListe; ++l)
        if (nome == QLatin1String(kNomiListe[l]))
            return accetta(Controllo::Tipo::Lista, l, 1);
    return std::nullopt;
}

QString nomeControllo(Testo t, int indice) {
    return conIndice(definizione(t).nome, elementi(t), indice);
}

QString nomeControllo(Opzione o) {
    return QString::fromLatin1(kNomiOpzioni[int(o)]);
}

QString nomeControllo(Spunta s, int indice) {
    return conIndice(kNomiSpunte[int(s)], s == Spunta::chkScarsoCredito ? 1 : kNumeriTelefono,
                     indice);
}

QString nomeControllo(Lista l) {
    return QString::fromLatin1(kNomiListe[int(l)]);
}

QString nomeControllo(const Controllo& c) {
    switch (c.tipo) {
    case Controllo::Tipo::Testo:
        return nomeControllo(Testo(c.id), c.indice);
    case Controllo::Tipo::Opzione:
        return nomeControllo(Opzione(c.id));
    case Controllo::Tipo::Spunta:
        return nomeControllo(Spunta(c.id), c.indice);
    case Controllo::Tipo::Lista:
        return nomeControllo(Lista(c.id));
    }
    return {};
}

} // namespace editor
