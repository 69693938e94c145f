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

// A parameter's row: its name in a column wide enough for the longest name on one line, its
// value in the rest of the page's width.
constexpr int kLarghezzaNome = 60;

// Between the frames of a parameter's name.
const QString kSeparatore = QStringLiteral(" \u203a ");

QString rigaCornice(const QString& nome, const QString& valore) {
    return QStringLiteral("<tr><td width=\"%1%\">%2</td><td width=\"%3%\">%4</td></tr>\n")
        .arg(kLarghezzaNome)
        .arg(html(nome))
        .arg(100 - kLarghezzaNome)
        .arg(html(valore));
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

// A parameter's name under its frame's caption, which heads its table: "Numero Centrale 1" under
// "Numeri telefonici di centrale".
QString nomeSottoCornice(const Controllo& c, const QString& cornice) {
    const QString nome = nomeNellaPagina(c);
    const QString prefisso = cornice + kSeparatore;
    return !cornice.isEmpty() && nome.startsWith(prefisso) ? nome.mid(prefisso.size()) : nome;
}

QString primaCornice(const Controllo& c) {
    const NomeUmano n = partiParametro(c);
    return n.cornici.isEmpty() ? QString() : n.cornici.first();
}

// The frame inside the frame that heads the table, "Numeri chiamati" of "Numeri chiamati ›
// Numero telefonico 1"; empty for a parameter right in that frame.
QString corniceInterna(const QString& nome) {
    return nome.contains(kSeparatore) ? nome.section(kSeparatore, 0, 0) : QString();
}

// A frame's parameters: those of a frame within it, two or more, under its caption as a row
// across the table, each by the rest of its name, so that no name runs over two lines.
QString righeCornice(const Valori& v, const QList<Controllo>& gruppo, const QString& cornice,
                     Pezzi& pezzi) {
    QString s;
    for (int i = 0; i < gruppo.size(); ++i) {
        const QString nome = nomeSottoCornice(gruppo[i], cornice);
        const QString interna = corniceInterna(nome);
        int fine = i;
        while (!interna.isEmpty() && fine + 1 < gruppo.size() &&
               corniceInterna(nomeSottoCornice(gruppo[fine + 1], cornice)) == interna)
            ++fine;
        if (fine == i) {
            s += pezzi.corpo(rigaCornice(nome, valore(v, gruppo[i])));
            continue;
        }
        s += pezzi.corpo(
            QStringLiteral("<tr><td colspan=\"2\"><i>%1</i></td></tr>\n").arg(html(interna)));
        for (; i <= fine; ++i)
            s += pezzi.corpo(
                rigaCornice(nomeSottoCornice(gruppo[i], cornice).section(kSeparatore, 1),
                            valore(v, gruppo[i])));
        --i;
    }
    return s;
}

// A page's parameters at the page's whole width: a frame of several parameters as a table under
// the frame's caption (repeated on every page the table runs onto), each parameter by its name
// in the frame; the parameters alone in their frames together in a table, by their whole names.
QString tabelleCornici(const Valori& v, const QList<Controllo>& controlli, Pezzi& pezzi) {
    QList<QList<Controllo>> gruppi;
    for (const Controllo& c : controlli) {
        if (gruppi.isEmpty() || primaCornice(gruppi.last().first()) != primaCornice(c) ||
            primaCornice(c).isEmpty())
            gruppi.append(QList<Controllo>());
        gruppi.last().append(c);
    }
    QString s;
    bool sparsi = false; // a table of parameters alone in their frames is open
    for (const QList<Controllo>& gruppo : std::as_const(gruppi)) {
        if (gruppo.size() == 1) {
            if (!sparsi)
                s += pezzi.apri(kTabella);
            sparsi = true;
            s += pezzi.corpo(
                rigaCornice(nomeNellaPagina(gruppo.first()), valore(v, gruppo.first())));
            continue;
        }
        if (sparsi)
            s += QStringLiteral("</table>\n");
        sparsi = false;
        const QString cornice = primaCornice(gruppo.first());
        s += pezzi.apri(kTabella, QStringLiteral("<thead><tr><th colspan=\"2\">%1</th></tr>"
                                                 "</thead>\n")
                                      .arg(html(cornice)));
        s += righeCornice(v, gruppo, cornice, pezzi) + QStringLiteral("</table>\n");
    }
    return sparsi ? s + QStringLiteral("</table>\n") : s;
}

QString sezione(const Valori& v, int pagina, Pezzi& pezzi) {
    QString s = pezzi.titolo("h2", nomePagina(pagina));
    QList<Controllo> controlli;
    for (const Controllo& c : perCornice(pagina))
        if (!eCodiceEvento(c) && !eAssociazione(c))
            controlli << c;
    s += tabelleCornici(v, controlli, pezzi);
    if (pagina == partiNome(Testo::txtAllarme).pagina)
        s += tabellaCodici(v, pezzi);
    if (pagina == partiNome(Spunta::chkF1, 0).pagina)
        s += matriceAssociazioni(v, pezzi);
    return s;
}

// The customer's data of page 0, whole.
QString datiCliente(const Valori& v, Pezzi& pezzi) {
    QString s = pezzi.titolo("h2", QStringLiteral("Dati del cliente")) + pezzi.apri(kTabella);
    for (const Controllo& c : parametri())
        if (paginaDi(c) == 0)
            s += pezzi.corpo(rigaCornice(nomeNellaPagina(c), valore(v, c)));
    return s + QStringLiteral("</table>\n");
}

QString testoData(const QDateTime& data) {
    return QLocale(QLocale::Italian, QLocale::Italy)
        .toString(data, QStringLiteral("dd/MM/yyyy HH:mm"));
}

// The job: who the customer is, which unit, when and by whom, where the values come from.
QString intestazione(const Scheda& scheda, const QDateTime& data, Pezzi& pezzi) {
    const Valori& v = scheda.valori;
    QString s =
        pezzi.titolo("h1", QStringLiteral("Scheda di programmazione")) + pezzi.apri(kTabella);
    const auto voce = [&](const QString& nome, const QString& valore) {
        s += pezzi.corpo(rigaCornice(nome, valoreMostrato(valore)));
    };
    voce(QStringLiteral("Cliente"), v.testo(Testo::txtNome));
    voce(nomeNellaPagina({Controllo::Tipo::Testo, std::uint8_t(Testo::txtCodice), 0})
             .section(QStringLiteral(" \u203a "), -1),
         v.testo(Testo::txtCodice));
    if (scheda.quando.isValid())
        voce(QStringLiteral("Data e ora del lavoro"), testoData(scheda.quando));
    else
        voce(QStringLiteral("Data"), testoData(data));
    voce(QStringLiteral("Tecnico"), scheda.tecnico);
    voce(QStringLiteral("Programmazione"), scheda.origine);
    s += QStringLiteral("</table>\n");
    if (!scheda.passi.isEmpty()) {
        s += pezzi.titolo("h2", QStringLiteral("Operazioni sulla periferica"));
        s += pezzi.apri(kTabella, testata({QStringLiteral("Operazione"), QStringLiteral("Esito")},
                                          {kLarghezzaNome, 100 - kLarghezzaNome}));
        for (const Passo& p : scheda.passi)
            s += pezzi.corpo(rigaCornice(p.operazione, p.esito));
        s += QStringLiteral("</table>\n");
    }
    return s;
}

// The lines the technician and the customer sign on, side by side, as one row that a page
// never splits. The heading is the table's header, so that it never stands alone at the foot
// of a page.
QString firme(const Scheda& scheda, Pezzi& pezzi) {
    QString s = pezzi.apri(
        QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">\n"),
        QStringLiteral("<thead><tr><th colspan=\"2\" align=\"left\" style=\"background: "
                       "white; border-style: none; font-size: 13pt\">Firme</th></tr></thead>\n"));
    const auto firma = [](const QString& chi, const QString& nome) {
        return QStringLiteral("<td width=\"50%\" style=\"border-style: none\"><br><br><br>"
                              "______________________________<br>%1%2</td>")
            .arg(html(chi), nome.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(html(nome)));
    };
    s += pezzi.corpo(
        QStringLiteral("<tr>") + firma(QStringLiteral("Firma del tecnico"), scheda.tecnico) +
        firma(QStringLiteral("Firma del cliente"), scheda.valori.testo(Testo::txtNome)) +
        QStringLiteral("</tr>\n"));
    return s + QStringLiteral("</table>\n");
}

} // namespace

Scheda schedaDelFile(const Valori& valori, const QString& nomeFile) {
    Scheda s;
    s.valori = valori;
    s.origine = nomeFile.isEmpty() ? QStringLiteral("(senza nome)")
                                   : QStringLiteral("File %1").arg(nomeFile);
    return s;
}

QString titoloScheda(const Scheda& scheda) {
    const QString cliente = scheda.valori.testo(Testo::txtNome).trimmed();
    return cliente.isEmpty() ? QStringLiteral("Scheda di programmazione")
                             : QStringLiteral("Scheda di programmazione - %1").arg(cliente);
}

QString rapportoHtml(const Scheda& scheda, const QDateTime& data, const QSet<int>& nuovaPagina) {
    Pezzi pezzi(nuovaPagina);
    QString s = QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta "
                               "charset=\"utf-8\">\n<title>%1</title>\n"
                               "<style>%2</style>\n</head>\n<body>\n")
                    .arg(html(titoloScheda(scheda)), QLatin1String(kStile));
    s += intestazione(scheda, data, pezzi);
    s += datiCliente(scheda.valori, pezzi);
    for (int p = 1; p < kNumeroPagineParametri; ++p)
        s += sezione(scheda.valori, p, pezzi);
    s += firme(scheda, pezzi);
    return s + QStringLiteral("</body>\n</html>\n");
}

} // namespace rapporto
