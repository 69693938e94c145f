#include "Rapporto.h"

#include "ElencoValori.h"
#include "ValoriLeggibili.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <utility>

using namespace editor;

namespace rapporto {

namespace {

constexpr int kRigheCodici = 12;

constexpr char kStile[] = "body { font-family: sans-serif; font-size: 10pt; }"
                          "h1 { font-size: 16pt; } h2 { font-size: 13pt; margin-top: 14pt; }"
                          "table { border-collapse: collapse; }"
                          "th, td { border: 1px solid #888; padding: 2px 6px; text-align: left;"
                          " vertical-align: top; }"
                          "th { background: #ddd; }"
                          "tr { page-break-inside: avoid; }";

// The attributes for the PDF's layout, which reads few style rules; browsers take both.
const QString kTabella =
    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n");

QString html(const QString& testo) {
    QString s = testo.toHtmlEscaped();
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return s;
}

QString cella(const QString& testo, const char* tag = "td") {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), html(testo));
}

QString riga(const QStringList& celle, const char* tag = "td") {
    QString r = QStringLiteral("<tr>");
    for (const QString& c : celle)
        r += cella(c, tag);
    return r + QStringLiteral("</tr>\n");
}

// A table's header row, repeated at the top of every page the table runs onto. The columns'
// shares of the width are fixed, so that a table that goes on under a new page's heading
// looks as it did.
QString testata(const QStringList& celle, const QList<int>& percentuali) {
    QString r = QStringLiteral("<thead><tr>");
    for (int c = 0; c < celle.size(); ++c)
        r += QStringLiteral("<th width=\"%1%\">%2</th>")
                 .arg(percentuali.value(c))
                 .arg(html(celle[c]));
    return r + QStringLiteral("</tr></thead>\n");
}

// The headings and the tables' body rows as they are written, counted together over the whole
// report in its order. A heading counted in `nuovaPagina` begins a page; so does a row, its
// table ending above it and starting again on the next page, its header first.
class Pezzi {
public:
    explicit Pezzi(const QSet<int>& nuovaPagina) : nuovaPagina_(nuovaPagina) {}

    QString titolo(const char* tag, const QString& testo) {
        const QString nuova = nuovaPagina_.contains(pezzi_++)
                                  ? QStringLiteral(" style=\"page-break-before: always\"")
                                  : QString();
        return QStringLiteral("<%1%3>%2</%1>\n").arg(QLatin1String(tag), html(testo), nuova);
    }

    QString apri(const QString& tabella, const QString& testata = {}) {
        tabella_ = tabella;
        testata_ = testata;
        return tabella + testata;
    }
    QString corpo(const QString& riga) {
        if (!nuovaPagina_.contains(pezzi_++))
            return riga;
        QString tabella = tabella_;
        tabella.insert(int(qstrlen("<table")),
                       QLatin1String(" style=\"page-break-before: always\""));
        return QStringLiteral("</table>\n") + tabella + testata_ + riga;
    }

private:
    const QSet<int>& nuovaPagina_;
    int pezzi_ = 0;
    QString tabella_;
    QString testata_;
};

// A value as it is: "(vuoto)" when empty, control characters escaped as the command line's
// listing escapes them; the notes keep their line breaks, which the page shows as such.
QString valore(const Valori& v, const Controllo& c) {
    const QString testo = valoreLeggibile(v, c);
    if (testo.isEmpty())
        return valoreMostrato(testo);
    if (c.tipo != Controllo::Tipo::Testo || Testo(c.id) != Testo::txtNote)
        return testoEscapato(testo);
    QStringList righe = testo.split(QStringLiteral("\r\n"));
    for (QString& r : righe)
        r = testoEscapato(r);
    return righe.join(QStringLiteral("\r\n"));
}

bool eAssociazione(const Controllo& c) {
    return c.tipo == Controllo::Tipo::Spunta && Spunta(c.id) != Spunta::chkScarsoCredito;
}

// A message's column in the association matrix: "F1" for "Fonia 1", "S5" for "SMS 5", "BS" for
// "SMS BS"; the legend under the matrix spells them out.
QString sigla(const QString& etichetta) {
    const QString parola = etichetta.section(QLatin1Char(' '), 0, 0);
    const QString resto = etichetta.section(QLatin1Char(' '), 1);
    if (!resto.isEmpty() && resto.front().isDigit())
        return parola.left(1) + resto;
    return resto.isEmpty() ? etichetta : resto;
}

// The 112 association flags as one matrix: a row per phone number, a column per message, a
// check mark where the message goes to the number. Its title is part of its header, so that
// it never stands alone at the foot of a page.
QString matriceAssociazioni(const Valori& v, Pezzi& pezzi) {
    const NomeUmano primo = partiNome(Spunta::chkF1, 0);
    QString testa = QStringLiteral("<thead><tr><th colspan=\"%1\">%2</th></tr>")
                        .arg(kAssociazioniPerNumero + 1)
                        .arg(html(primo.cornici.last()));
    QStringList intestazione{QStringLiteral("Numero")};
    QStringList legenda;
    for (int s = 0; s < kAssociazioniPerNumero; ++s) {
        const QString etichetta = partiNome(Spunta(s), 0).etichetta;
        intestazione << sigla(etichetta);
        legenda << QStringLiteral("%1 = %2").arg(sigla(etichetta), etichetta);
    }
    testa += riga(intestazione, "th") + QStringLiteral("</thead>\n");
    QString t = pezzi.apri(
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n"),
        testa);
    for (int n = 0; n < kNumeriTelefono; ++n) {
        QString r = QStringLiteral("<tr>") + cella(partiNome(Spunta::chkF1, n).cornici.value(1));
        for (int s = 0; s < kAssociazioniPerNumero; ++s) {
            const int stato = v.spunta(Spunta(s), n);
            const QString segno = stato == Spuntato      ? QStringLiteral("\u2713")
                                  : stato == NonSpuntato ? QString()
                                                         : QStringLiteral("?");
            r += QStringLiteral("<td align=\"center\">%1</td>").arg(html(segno));
        }
        t += pezzi.corpo(r + QStringLiteral("</tr>\n"));
    }
    return t + QStringLiteral("</table>\n<p>%1; \u2713 = inviato al numero, ? = stato "
                              "indeterminato.</p>\n")
                   .arg(html(legenda.join(QStringLiteral(", "))));
}

NomeUmano partiParametro(const Controllo& c) {
    return c.tipo == Controllo::Tipo::Opzione ? partiNomeScelta(scelta(Opzione(c.id)))
                                              : partiNome(c);
}

QList<Controllo> perCornice(int pagina) {
    QHash<QString, int> primaVolta;
    QList<std::pair<int, Controllo>> chiavi;
    for (const Controllo& c : parametri()) {
        if (paginaDi(c) != pagina)
            continue;
        const NomeUmano n = partiParametro(c);
        const QString cornice = n.cornici.isEmpty() ? QString() : n.cornici.first();
        if (!primaVolta.contains(cornice))
            primaVolta.insert(cornice, int(primaVolta.size()));
        chiavi.append({primaVolta.value(cornice), c});
    }
    std::stable_sort(chiavi.begin(), chiavi.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Controllo> r;
    for (const auto& k : std::as_const(chiavi))
        r << k.second;
    return r;
}

bool eCodiceEvento(const Controllo& c) {
    return c.tipo == Controllo::Tipo::Testo &&
           (Testo(c.id) == Testo::txtAllarme || Testo(c.id) == Testo::txtRipristino);
}

// The twelve event rows, each with its alarm code and its restore code where it has one.
QString tabellaCodici(const Valori& v, Pezzi& pezzi) {
    QString t = pezzi.titolo("h3", partiNome(Testo::txtAllarme).cornici.first());
    t += pezzi.apri(kTabella,
                    testata({QStringLiteral("Evento"), partiNome(Testo::txtAllarme).etichetta,
                             partiNome(Testo::txtRipristino).etichetta},
                            {50, 25, 25}));
    for (int r = 0; r < kRigheCodici; ++r)
        t += pezzi.corpo(
            riga({partiNome(Testo::txtAllarme, r).cornici.last(),
                  valore(v, {Controllo::Tipo::Testo, std::uint8_t(Testo::txtAllarme), r}),
                  r < elementi(Testo::txtRipristino)
                      ? valore(v, {Controllo::Tipo::Testo, std::uint8_t(Testo::txtRipristino), r})
                      : QString()}));
    return t + QStringLiteral("</table>\n");
}

QString sezione(const Valori& v, int pagina, Pezzi& pezzi) {
    QString s = pezzi.titolo("h2", nomePagina(pagina));
    s += pezzi.apri(kTabella,
                    testata({QStringLiteral("Parametro"), QStringLiteral("Valore")}, {60, 40}));
    for (const Controllo& c : perCornice(pagina))
        if (!eCodiceEvento(c) && !eAssociazione(c))
            s += pezzi.corpo(riga({nomeNellaPagina(c), valore(v, c)}));
    s += QStringLiteral("</table>\n");
    if (pagina == partiNome(Testo::txtAllarme).pagina)
        s += tabellaCodici(v, pezzi);
    if (pagina == partiNome(Spunta::chkF1, 0).pagina)
        s += matriceAssociazioni(v, pezzi);
    return s;
}

QString intestazione(const Valori& v, const QString& nomeFile, const QDateTime& data,
                     Pezzi& pezzi) {
    const QString nome = nomeFile.isEmpty() ? QStringLiteral("(senza nome)") : nomeFile;
    QString s =
        pezzi.titolo("h1", QStringLiteral("Rapporto di programmazione")) + pezzi.apri(kTabella);
    s += pezzi.corpo(riga({QStringLiteral("File"), nome}));
    s += pezzi.corpo(
        riga({QStringLiteral("Data"), QLocale(QLocale::Italian, QLocale::Italy)
                                          .toString(data, QStringLiteral("dd/MM/yyyy HH:mm"))}));
    for (const Controllo& c : parametri())
        if (paginaDi(c) == 0)
            s += pezzi.corpo(riga({nomeNellaPagina(c), valore(v, c)}));
    return s + QStringLiteral("</table>\n");
}

} // namespace

QString rapportoHtml(const Valori& v, const QString& nomeFile, const QDateTime& data,
                     const QSet<int>& nuovaPagina) {
    Pezzi pezzi(nuovaPagina);
    QString s = QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta "
                               "charset=\"utf-8\">\n<title>Rapporto di programmazione %1</title>\n"
                               "<style>%2</style>\n</head>\n<body>\n")
                    .arg(html(nomeFile), QLatin1String(kStile));
    s += intestazione(v, nomeFile, data, pezzi);
    for (int p = 1; p < kNumeroPagineParametri; ++p)
        s += sezione(v, p, pezzi);
    return s + QStringLiteral("</body>\n</html>\n");
}

} // namespace rapporto
