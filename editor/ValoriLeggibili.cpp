/*
 * Lists the parameters in page order and turns each one's name and value into text for the
 * installer. The list comes from the catalogue tables, sorted by the page that the naming table
 * gives, and is built once. Names and values are then asked for one Controllo at a time, with a
 * choice pair represented by one of its two buttons. Values are read from a Valori and never
 * changed.
 */
#include "ValoriLeggibili.h"

#include "ElencoValori.h"

#include <algorithm>

namespace editor {

namespace {

QList<Controllo> nelCatalogo() {
    QList<Controllo> tutti;
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i)
            tutti << Controllo{Controllo::Tipo::Testo, std::uint8_t(g), i};
    // Pair s has the buttons 2s and 2s + 1, and only the even one is listed, so a pair appears
    // once: pair 3 gives id 6, optTone.
    for (int s = 0; s < kNumeroScelte; ++s)
        tutti << Controllo{Controllo::Tipo::Opzione, std::uint8_t(2 * s), 0};
    for (int s = 0; s < int(kNomiSpunte.size()); ++s) {
        const int n = Spunta(s) == Spunta::chkScarsoCredito ? 1 : kNumeriTelefono;
        for (int i = 0; i < n; ++i)
            tutti << Controllo{Controllo::Tipo::Spunta, std::uint8_t(s), i};
    }
    for (int l = 0; l < kNumeroListe; ++l)
        tutti << Controllo{Controllo::Tipo::Lista, std::uint8_t(l), 0};
    return tutti;
}

// An index outside the list is shown as its number instead of reading past the table: 3 in
// cmbSegnalazione1, which has three items, gives "3".
QString voce(Lista l, int indice) {
    if (indice < 0 || indice >= numeroVoci(l))
        return QString::number(indice);
    return QString::fromLatin1(l == Lista::cmbFormatoDati ? kVociFormatoDati[indice]
                                                          : kVociSegnalazione[indice]);
}

QString spunta(std::uint8_t stato) {
    switch (stato) {
    case NonSpuntato:
        return QStringLiteral("no");
    case Spuntato:
        return QStringLiteral("s\u00ec");
    // Grigio lands here, and so does any other value above 1.
    default:
        return QStringLiteral("grigio");
    }
}

} // namespace

QList<Controllo> parametri(Ambito ambito) {
    // Built on the first call and kept, since the catalogue is constant.
    static const QList<Controllo> perPagina = [] {
        QList<Controllo> tutti = nelCatalogo();
        // The sort must be stable: the comparison looks at the page alone, and parameters of one
        // page have to keep the catalogue's order.
        std::stable_sort(tutti.begin(), tutti.end(), [](const Controllo& a, const Controllo& b) {
            return paginaDi(a) < paginaDi(b);
        });
        return tutti;
    }();
    if (ambito == Ambito::Tutto)
        return perPagina;
    QList<Controllo> periferica;
    for (const Controllo& c : perPagina)
        if (paginaDi(c) != 0)
            periferica << c;
    return periferica;
}

int paginaDi(const Controllo& parametro) {
    return partiNome(parametro).pagina;
}

namespace {
// A pair goes by its frames, because a button's own caption would name one of the values and not
// the parameter. Either button leads to the same pair: ids 4 and 5 both give 2.
NomeUmano partiParametro(const Controllo& parametro) {
    if (parametro.tipo == Controllo::Tipo::Opzione)
        return partiNomeScelta(scelta(Opzione(parametro.id)));
    return partiNome(parametro);
}
} // namespace

QString nomeParametro(const Controllo& parametro) {
    return partiParametro(parametro).testo();
}

QString nomeNellaPagina(const Controllo& parametro) {
    return partiParametro(parametro).testoNellaPagina();
}

QString valoreLeggibile(const Valori& v, const Controllo& parametro) {
    switch (parametro.tipo) {
    case Controllo::Tipo::Testo: {
        const Testo t = Testo(parametro.id);
        const QString& testo = v.testo(t, parametro.indice);
        const QString unita = partiNome(t, parametro.indice).unita;
        // The unit is added only to a text that has something in it, so an empty field does not
        // read as a bare "min".
        return testo.isEmpty() || unita.isEmpty() ? testo : testo + QLatin1Char(' ') + unita;
    }
    case Controllo::Tipo::Opzione: {
        // Clearing the lowest bit gives the pair's first button, so id 5 (optNormale) is handled
        // as 4 (optBackup) and both report the option that is set.
        const Opzione prima = Opzione(parametro.id & ~1);
        return didascaliaOpzione(v.selezionata(prima) ? prima : altraOpzione(prima));
    }
    case Controllo::Tipo::Spunta:
        return spunta(v.spunta(Spunta(parametro.id), parametro.indice));
    case Controllo::Tipo::Lista:
        return voce(Lista(parametro.id), v.indice(Lista(parametro.id)));
    }
    return {};
}

// Kept apart from valoreLeggibile, which leaves empty text empty, so that each caller chooses
// whether to show the placeholder.
QString valoreMostrato(const QString& valore) {
    return valore.isEmpty() ? QStringLiteral("(vuoto)") : valore;
}

// The placeholder is put in before escaping, so the result is ready to print as it is.
QString valoreInRiga(const QString& valore) {
    return testoEscapato(valoreMostrato(valore));
}

} // namespace editor
