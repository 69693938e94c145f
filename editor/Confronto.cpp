/*
 * Lists the differences between two sets of values and copies one set into a programming,
 * parameter by parameter. Both functions walk the list that parametri() gives for the chosen
 * Ambito, so for the same Ambito they cover the same parameters.
 */
#include "Confronto.h"

#include <algorithm>

namespace editor {

QList<Differenza> confronta(const Valori& a, const Valori& b, Ambito ambito) {
    QList<Differenza> differenze;
    for (const Controllo& p : parametri(ambito)) {
        QString va = valoreLeggibile(a, p);
        QString vb = valoreLeggibile(b, p);
        // Compared as the reader sees them, so stored values that read the same aren't reported.
        if (va != vb)
            differenze.append({p, nomeParametro(p), std::move(va), std::move(vb)});
    }
    return differenze;
}

void prendiValori(DatiProgrammazione& dati, const Valori& da, Ambito ambito) {
    QList<Controllo> elenco = parametri(ambito);
    const auto turno = [](const Controllo& c) {
        switch (c.tipo) {
        case Controllo::Tipo::Opzione:
            return 0;
        case Controllo::Tipo::Lista:
            return 2;
        default:
            return 1;
        }
    };
    // Options go first, texts and ticks next, lists last; the stable sort keeps the original order
    // within each group.
    std::stable_sort(elenco.begin(), elenco.end(),
                     [&](const Controllo& x, const Controllo& y) { return turno(x) < turno(y); });
    for (const Controllo& c : std::as_const(elenco))
        switch (c.tipo) {
        case Controllo::Tipo::Testo:
            dati.setTesto(Testo(c.id), c.indice, da.testo(Testo(c.id), c.indice));
            break;
        case Controllo::Tipo::Opzione: {
            const Opzione prima = Opzione(c.id);
            // An option not selected in da is carried over by selecting its counterpart.
            dati.seleziona(da.selezionata(prima) ? prima : altraOpzione(prima));
            break;
        }
        case Controllo::Tipo::Spunta:
            dati.setSpunta(Spunta(c.id), c.indice, StatoSpunta(da.spunta(Spunta(c.id), c.indice)));
            break;
        case Controllo::Tipo::Lista:
            dati.setIndice(Lista(c.id), da.indice(Lista(c.id)));
            break;
        }
}

} // namespace editor
