#include "ElencoValori.h"

#include <QJsonValue>

#include <functional>

namespace editor {

namespace {

// Walks every control once, in the catalogue's order.
void perOgniControllo(
    const Valori& v,
    const std::function<void(const QString&, const QJsonValue&, const QString&)>& visita) {
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i) {
            const QString& t = v.testo(Testo(g), i);
            visita(nomeControllo(Testo(g), i), t, testoEscapato(t));
        }
    for (int o = 0; o < kNumeroOpzioni; ++o) {
        const bool s = v.selezionata(Opzione(o));
        visita(nomeControllo(Opzione(o)), s, QString::number(int(s)));
    }
    const auto spunta = [&](Spunta s, int i) {
        const int stato = v.spunta(s, i);
        visita(nomeControllo(s, i), stato == Grigio ? QJsonValue(2) : QJsonValue(stato == Spuntato),
               QString::number(stato));
    };
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            spunta(Spunta(s), n);
    spunta(Spunta::chkScarsoCredito, 0);
    for (int l = 0; l < kNumeroListe; ++l)
        visita(nomeControllo(Lista(l)), v.liste[l], QString::number(v.liste[l]));
}

} // namespace

QString testoEscapato(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (QChar c : t) {
        const char16_t u = c.unicode();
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
    perOgniControllo(v, [&o](const QString& nome, const QJsonValue& valore, const QString&) {
        o.insert(nome, valore);
    });
    return o;
}

} // namespace editor
