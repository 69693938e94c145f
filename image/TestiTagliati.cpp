/*
 * Finds the texts in a set of values whose code page bytes contain the fill byte, and words a
 * warning about them. The first function walks the memory map's text fields and keeps what
 * precedes that byte; the second works from the resulting list alone, one line per entry.
 */
#include "TestiTagliati.h"

#include "Cp1252.h"
#include "ElencoValori.h"
#include "MappaMemoria.h"
#include "NomiUmani.h"
#include "ValoriLeggibili.h"

namespace image {

QList<TestoTagliato> testiTagliati(const editor::Valori& v) {
    QList<TestoTagliato> tagliati;
    for (const Campo& c : kMappaMemoria) {
        if (c.codifica != Codifica::Testo && c.codifica != Codifica::TestoSenzaRiempimento)
            continue;
        const QString& testo = v.testo(c.testo, c.indice);
        // The position is found in the encoded bytes but cuts the QString, so it relies on one
        // byte per character: "AÿB" gives 1 and keeps "A", while a leading "ÿ" gives 0 and keeps
        // nothing.
        const qsizetype fine = editor::inCp1252(testo).indexOf(static_cast<char>(kRiempimento));
        if (fine < 0)
            continue;
        const editor::Controllo p{editor::Controllo::Tipo::Testo, std::uint8_t(c.testo), c.indice};
        tagliati.append({p, editor::nomeParametro(p), testo.left(fine)});
    }
    return tagliati;
}

QString avvisoTestiTagliati(const QList<TestoTagliato>& tagliati) {
    QString avviso;
    for (const TestoTagliato& t : tagliati) {
        const QString resto = t.conservato.isEmpty()
                                  ? QStringLiteral("un testo vuoto")
                                  : QStringLiteral("soltanto \u00ab%1\u00bb")
                                        .arg(editor::testoEscapato(t.conservato));
        avviso += QStringLiteral("%1: contiene il carattere \u00ff, che la periferica legge come "
                                 "fine del testo; la periferica conserver\u00e0 %2.\n")
                      .arg(t.nome, resto);
    }
    return avviso;
}

} // namespace image
