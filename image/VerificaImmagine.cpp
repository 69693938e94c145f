#include "VerificaImmagine.h"

#include "AggiornaCampi.h"
#include "Confronto.h"
#include "MappaMemoria.h"

#include <algorithm>

namespace image {

namespace {

using editor::Controllo;

// The parameter a field of the memory map holds, as the human names know it. A choice pair is
// one parameter; the credit check and the associations are named by their first control.
Controllo parametroDelCampo(const Campo& c) {
    using T = Controllo::Tipo;
    const auto id = [](auto e) { return static_cast<std::uint8_t>(e); };
    switch (c.codifica) {
    case Codifica::Scelta:
        return {T::Opzione, id(c.zero), 0};
    case Codifica::ControlloCredito:
        return {T::Opzione, id(editor::Opzione::optScOn), 0};
    case Codifica::Lista:
    case Codifica::ListaPiuUno:
        return {T::Lista, id(c.lista), 0};
    case Codifica::Associazione1:
    case Codifica::Associazione2:
        return {T::Testo, id(editor::Testo::txtNumero), c.indice};
    default:
        return {T::Testo, id(c.testo), c.indice};
    }
}

// Whether a difference of value is one of the field's parameters.
bool delCampo(const Campo& c, const editor::Differenza& d) {
    const bool spunta = d.parametro.tipo == Controllo::Tipo::Spunta;
    const bool credito =
        spunta && editor::Spunta(d.parametro.id) == editor::Spunta::chkScarsoCredito;
    switch (c.codifica) {
    case Codifica::Associazione1:
    case Codifica::Associazione2:
        return spunta && !credito && d.parametro.indice == c.indice;
    case Codifica::ControlloCredito:
        return credito || d.nome == editor::nomeParametro(parametroDelCampo(c));
    default:
        return d.nome == editor::nomeParametro(parametroDelCampo(c));
    }
}

// The values of both images as the page would show them, for the parameters that differ.
QList<editor::Differenza> differenzeDiValore(const ImmagineMemoria& scritta,
                                             const ImmagineMemoria& letta) {
    return editor::confronta(valoriLetti(scritta), valoriLetti(letta),
                             editor::Ambito::SoloPeriferica);
}

QString esadecimale(const QByteArray& b, qsizetype i) {
    if (i >= b.size())
        return QStringLiteral("--");
    return QStringLiteral("%1")
        .arg(static_cast<unsigned char>(b.at(i)), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The bits of a field's bytes that a parameter owns: all of them, but for the two lowest bits of
// the second association byte, which the build always sets and no box reads.
constexpr unsigned char kBitPosseduti = 0xFF;
constexpr unsigned char kBitAssociazione2 = 0xFC;

unsigned char bitPosseduti(const Campo& c) {
    return c.codifica == Codifica::Associazione2 ? kBitAssociazione2 : kBitPosseduti;
}

// The first byte of a field that differs in `maschera`'s bits, -1 when none does.
int primoDiverso(const Campo& c, const QByteArray& scritto, const QByteArray& letto,
                 unsigned char maschera) {
    for (int i = c.offset; i < c.offset + c.larghezza; ++i)
        if (i >= letto.size() || ((letto.at(i) ^ scritto.at(i)) & maschera) != 0)
            return i;
    return -1;
}

QString byteDiversi(int i, const QByteArray& scritto, const QByteArray& letto) {
    return QStringLiteral("scritto %1, letto %2")
        .arg(esadecimale(scritto, i), esadecimale(letto, i));
}

} // namespace

QByteArray bloccoInviato(const ImmagineMemoria& immagine, int numero) {
    const int lunghezza = blocco(numero).lunghezza;
    QByteArray b = immagine[numero].left(lunghezza);
    b.append(lunghezza - b.size(), static_cast<char>(kRiempimento));
    return b;
}

EsitoVerifica verifica(const ImmagineMemoria& scritta, const ImmagineMemoria& letta) {
    EsitoVerifica e;
    for (int n = 1; n <= kNumeroBlocchi; ++n)
        if (letta[n] != bloccoInviato(scritta, n))
            e.blocchiDiversi.append(n);
    if (e.riuscita())
        return e;

    const QList<editor::Differenza> valori = differenzeDiValore(scritta, letta);
    for (const editor::Differenza& d : valori)
        e.differenze.append(
            QStringLiteral("%1: %2 → %3")
                .arg(d.nome, editor::valoreInRiga(d.valoreA), editor::valoreInRiga(d.valoreB)));
    for (const int n : std::as_const(e.blocchiDiversi)) {
        const QByteArray scritto = bloccoInviato(scritta, n);
        const QByteArray& letto = letta[n];
        for (const Campo& c : kMappaMemoria) {
            if (c.blocco != n)
                continue;
            const unsigned char posseduti = bitPosseduti(c);
            if (const int i = primoDiverso(c, scritto, letto, posseduti);
                i >= 0 && std::none_of(valori.begin(), valori.end(),
                                       [&](const editor::Differenza& d) { return delCampo(c, d); }))
                e.differenze.append(QStringLiteral("%1: byte %2 del blocco %3 (%4)")
                                        .arg(editor::nomeParametro(parametroDelCampo(c)))
                                        .arg(i)
                                        .arg(n)
                                        .arg(byteDiversi(i, scritto, letto)));
            // Bits no parameter owns are the block's and the byte's, not a parameter's.
            const auto liberi = static_cast<unsigned char>(~posseduti);
            if (const int i = liberi == 0 ? -1 : primoDiverso(c, scritto, letto, liberi);
                i >= 0 && i < letto.size())
                e.differenze.append(QStringLiteral("Blocco %1, byte %2, bit che nessun parametro "
                                                   "usa (%3)")
                                        .arg(n)
                                        .arg(i)
                                        .arg(byteDiversi(i, scritto, letto)));
        }
        if (letto.size() != scritto.size())
            e.differenze.append(QStringLiteral("Blocco %1: letti %2 byte invece di %3")
                                    .arg(n)
                                    .arg(letto.size())
                                    .arg(scritto.size()));
    }
    return e;
}

} // namespace image
