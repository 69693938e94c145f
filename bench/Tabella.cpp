/*
 * Collects the rows and prints them as one table with aligned columns. stampa() passes over the
 * rows twice, first to find the widest cell of each column and then to write them and gather the
 * overall result.
 */
#include "Tabella.h"

#include <QTextStream>

#include <algorithm>

namespace bench {

QString numero(double valore, int decimali) {
    return QString::number(valore, 'f', decimali);
}

bool Tabella::stampa() const {
    // The last column is fixed at four characters, hence the space in "met "; with a space on
    // either side it matches the six dashes of the rule.
    const QString intestazione[] = {QStringLiteral("measure"), QStringLiteral("figure"),
                                    QStringLiteral("target"), QStringLiteral("met ")};
    qsizetype larghezze[3] = {intestazione[0].size(), intestazione[1].size(),
                              intestazione[2].size()};
    for (const Riga& r : righe_) {
        larghezze[0] = std::max(larghezze[0], r.misura.size());
        larghezze[1] = std::max(larghezze[1], r.valore.size());
        larghezze[2] = std::max(larghezze[2], r.obiettivo.size());
    }
    QTextStream out(stdout);
    const auto riga = [&](const QString& a, const QString& b, const QString& c, const QString& d) {
        out << "| " << a.leftJustified(larghezze[0]) << " | " << b.leftJustified(larghezze[1])
            << " | " << c.leftJustified(larghezze[2]) << " | " << d << " |\n";
    };
    riga(intestazione[0], intestazione[1], intestazione[2], intestazione[3]);
    out << "|" << QString(larghezze[0] + 2, u'-') << "|" << QString(larghezze[1] + 2, u'-') << "|"
        << QString(larghezze[2] + 2, u'-') << "|------|\n";
    bool tutti = true;
    for (const Riga& r : righe_) {
        const QString esito = r.obiettivo.isEmpty() ? QStringLiteral("-")
                              : r.raggiunto         ? QStringLiteral("yes")
                                                    : QStringLiteral("NO");
        riga(r.misura, r.valore, r.obiettivo, esito.leftJustified(4));
        // A row without a target shows "-" and does not spoil the result as long as `raggiunto`
        // keeps its default of true.
        tutti = tutti && r.raggiunto;
    }
    return tutti;
}

} // namespace bench
