#pragma once

// The one table the benchmark prints: each figure beside its target.

#include <QString>

#include <vector>

namespace bench {

struct Riga {
    QString misura;
    QString valore;    // the figure with its unit, ratios with what they compare
    QString obiettivo; // the target, as a reader checks it; empty for a figure given for reference
    bool raggiunto = true;
};

class Tabella {
public:
    void aggiungi(Riga riga) { righe_.push_back(std::move(riga)); }
    // The table on standard output; true when every target is met.
    bool stampa() const;

private:
    std::vector<Riga> righe_;
};

// "12.3" with the given decimals.
QString numero(double valore, int decimali = 1);

} // namespace bench
