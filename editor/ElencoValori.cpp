/*
 * Turns a parameter set into a listing, as text lines or as a JSON object. Both forms come from
 * one walk over the controls, which hands a visitor the control's name, its JSON value and its
 * printed form, so the two listings cannot differ in which controls they cover. The printed form
 * is derived from the JSON value, which makes valoreJson() the one place that reads the
 * parameters.
 */
#include "ElencoValori.h"

#include <QJsonValue>

#include <functional>

namespace editor {

namespace {

// Walks every control once, in the catalogue's order.
void perOgniControllo(
    const Valori& v,
    const std::function<void(const QString&, const QJsonValue&, const QString&)>& visita) {
    const auto controllo = [&](const Controllo& c) {
        const QJsonValue valore = valoreJson(v, c);
        // toInt() falls back to its argument when the value is not a number, so true prints as 1
        // and false as 0, while a grayed box keeps its 2 and a list its index.
        visita(nomeControllo(c), valore,
               valore.isString() ? testoEscapato(valore.toString())
                                 : QString::number(valore.toInt(int(valore.toBool()))));
    };
    using T = Controllo::Tipo;
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i)
            controllo({T::Testo, std::uint8_t(g), i});
    // Both buttons of a pair are listed, one as set and the other as not set.
    for (int o = 0; o < kNumeroOpzioni; ++o)
        controllo({T::Opzione, std::uint8_t(o), 0});
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            controllo({T::Spunta, std::uint8_t(s), n});
    // Outside the loop above because it exists once, not per phone number.
    controllo({T::Spunta, std::uint8_t(Spunta::chkScarsoCredito), 0});
    for (int l = 0; l < kNumeroListe; ++l)
        controllo({T::Lista, std::uint8_t(l), 0});
}

} // namespace

QJsonValue valoreJson(const Valori& v, const Controllo& c) {
    switch (c.tipo) {
    case Controllo::Tipo::Testo:
        return v.testo(Testo(c.id), c.indice);
    case Controllo::Tipo::Opzione:
        return v.selezionata(Opzione(c.id));
    case Controllo::Tipo::Spunta: {
        const int stato = v.spunta(Spunta(c.id), c.indice);
        // Three states do not fit a bool, so only the grayed one becomes a number.
        return stato == Grigio ? QJsonValue(2) : QJsonValue(stato == Spuntato);
    }
    case Controllo::Tipo::Lista:
        return v.indice(Lista(c.id));
    }
    return {};
}

QString testoEscapato(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (QChar c : t) {
        const char16_t u = c.unicode();
        // The backslash is escaped too, so a typed backslash followed by n gives two backslashes
        // and n, distinct from a real line break. Code 1 becomes \x01.
        if (u == u'\\')
            r += QLatin1String("\\\\");
        else if (u == u'\r')
            r += QLatin1String("\\r");
        else if (u == u'\n')
            r += QLatin1String("\\n");
        else if (u == u'\t')
            r += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            r += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            r += c;
    }
    return r;
}

QString elencoTesto(const Valori& v) {
    QString r;
    perOgniControllo(v, [&r](const QString& nome, const QJsonValue&, const QString& testo) {
        r += nome + QLatin1String(" = ") + testo + QLatin1Char('\n');
    });
    return r;
}

QJsonObject elencoJson(const Valori& v) {
    QJsonObject o;
    // insert() replaces the value of an existing key, so control names must be distinct to keep
    // each entry.
    perOgniControllo(v, [&o](const QString& nome, const QJsonValue& valore, const QString&) {
        o.insert(nome, valore);
    });
    return o;
}

} // namespace editor
