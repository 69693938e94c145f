#include "Rapporto.h"

#include "ValoriLeggibili.h"

#include <QLocale>

using namespace editor;

namespace rapporto {

namespace {

constexpr int kRigheCodici = 12;

constexpr char kStile[] = "body { font-family: sans-serif; font-size: 10pt; }"
                          "h1 { font-size: 16pt; } h2 { font-size: 13pt; margin-top: 14pt; }"
                          "table { border-collapse: collapse; }"
                          "th, td { border: 1px solid #888; padding: 2px 6px; text-align: left;"
                          " vertical-align: top; }"
                          "th { background: #ddd; }";

// The attributes for the PDF's layout, which reads few style rules; browsers take both.
const QString kTabella =
    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");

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

bool eCodiceEvento(const Controllo& c) {
    return c.tipo == Controllo::Tipo::Testo &&
           (Testo(c.id) == Testo::txtAllarme || Testo(c.id) == Testo::txtRipristino);
}

// The twelve event rows, each with its alarm code and its restore code where it has one.
QString tabellaCodici(const Valori& v) {
    QString t =
        QStringLiteral("<h3>%1</h3>\n").arg(html(partiNome(Testo::txtAllarme).cornici.first())) +
        kTabella;
    t += riga({QStringLiteral("Evento"), partiNome(Testo::txtAllarme).etichetta,
               partiNome(Testo::txtRipristino).etichetta},
              "th");
    for (int r = 0; r < kRigheCodici; ++r)
        t += riga(
            {partiNome(Testo::txtAllarme, r).cornici.last(), v.testo(Testo::txtAllarme, r),
             r < elementi(Testo::txtRipristino) ? v.testo(Testo::txtRipristino, r) : QString()});
    return t + QStringLiteral("</table>\n");
}

QString sezione(const Valori& v, int pagina) {
    QString s = QStringLiteral("<h2>%1</h2>\n").arg(html(nomePagina(pagina))) + kTabella;
    s += riga({QStringLiteral("Parametro"), QStringLiteral("Valore")}, "th");
    for (const Controllo& c : parametri())
        if (paginaDi(c) == pagina && !eCodiceEvento(c))
            s += riga({nomeNellaPagina(c), valoreLeggibile(v, c)});
    s += QStringLiteral("</table>\n");
    if (pagina == partiNome(Testo::txtAllarme).pagina)
        s += tabellaCodici(v);
    return s;
}

QString intestazione(const Valori& v, const QString& nomeFile, const QDateTime& data) {
    const QString nome = nomeFile.isEmpty() ? QStringLiteral("(senza nome)") : nomeFile;
    QString s = QStringLiteral("<h1>Rapporto di programmazione</h1>\n") + kTabella;
    s += riga({QStringLiteral("File"), nome});
    s += riga({QStringLiteral("Data"), QLocale(QLocale::Italian, QLocale::Italy)
                                           .toString(data, QStringLiteral("dd/MM/yyyy HH:mm"))});
    for (const Controllo& c : parametri())
        if (paginaDi(c) == 0)
            s += riga({nomeNellaPagina(c), valoreLeggibile(v, c)});
    return s + QStringLiteral("</table>\n");
}

} // namespace

QString rapportoHtml(const Valori& v, const QString& nomeFile, const QDateTime& data) {
    QString s = QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta "
                               "charset=\"utf-8\">\n<title>Rapporto di programmazione %1</title>\n"
                               "<style>%2</style>\n</head>\n<body>\n")
                    .arg(html(nomeFile), QLatin1String(kStile));
    s += intestazione(v, nomeFile, data);
    for (int p = 1; p < kNumeroPagineParametri; ++p)
        s += sezione(v, p);
    return s + QStringLiteral("</body>\n</html>\n");
}

} // namespace rapporto
