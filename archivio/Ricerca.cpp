#include "Ricerca.h"

#include <QStringList>

namespace archivio {

QString perRicerca(const QString& testo) {
    const QString scomposto = testo.normalized(QString::NormalizationForm_KD);
    QString r;
    r.reserve(scomposto.size());
    for (const QChar c : scomposto) {
        const QChar::Category k = c.category();
        if (k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining ||
            k == QChar::Mark_Enclosing)
            continue;
        r += c;
    }
    // The compatibility decomposition has already split the ligatures ("ﬁ" into "fi"); the
    // simple case folding leaves the one letter that folds into two: "ß" (and "ẞ") is "ss".
    return r.toCaseFolded().replace(QChar(0x00DF), QLatin1String("ss"));
}

QString testoRicercabile(const Impianto& i) {
    const DatiCliente& c = i.cliente;
    // A line break between fields keeps a search from matching across two of them.
    return perRicerca(QStringList{c.nome, c.titolo, c.indirizzo, c.localita, c.cap, c.telefono1,
                                  c.telefono2, c.fax, c.email, i.codice, i.etichetta}
                          .join(QLatin1Char('\n')));
}

} // namespace archivio
