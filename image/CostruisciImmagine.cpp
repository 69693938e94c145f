/*
 * Turns the parameter set into block contents by walking the memory map once and appending each
 * field's coded bytes to its block. A field's position comes only from what was appended before
 * it, so a coding with fill must return exactly the field's width. The two codings without fill
 * may come short. The set is only read.
 */
#include "CostruisciImmagine.h"

#include "AssociazioneMessaggi.h"
#include "Codifica.h"
#include "Cp1252.h"
#include "MappaMemoria.h"
#include "Regole.h"

namespace image {

namespace {

using editor::DatiProgrammazione;

char comeByte(int valore) {
    return static_cast<char>(static_cast<unsigned char>(valore));
}

// Cutting first keeps the fill count from going negative: 4 bytes in a width of 10 get six fill
// bytes, 25 in a width of 20 lose five and get none.
QByteArray conRiempimento(const QByteArray& byte, int larghezza) {
    QByteArray r = byte.left(larghezza);
    r.append(larghezza - r.size(), comeByte(kRiempimento));
    return r;
}

// Converts one character at a time, so "12" becomes the bytes 1 and 2, not a single 12.
QByteArray cifre(const QString& testo) {
    QByteArray r;
    for (QChar c : testo)
        r.append(comeByte(editor::valoreNumerico(QString(c))));
    return r;
}

// "1A3" becomes the bytes 1, 10 and 3.
QByteArray codiceEvento(const QString& testo) {
    QByteArray r;
    for (QChar c : testo)
        r.append(comeByte(Valore(QString(c))));
    return r;
}

int conteggio(const QString& testo, editor::Testo t) {
    if (testo.isEmpty())
        return kRiempimento;
    const int valore = editor::valoreNumerico(testo);
    // A value that does not fit the byte can only be one whose field still has the focus, its
    // correction not yet run: the unit gets the value the correction will give (999 in
    // txtTestGsm becomes 240).
    if (valore > 255)
        return editor::valoreNumerico(
            editor::testoCorretto(editor::definizione(t).correzione, testo));
    return valore;
}

int controlloCredito(const DatiProgrammazione& dati) {
    // Off is tested first, so the state of the box does not matter while optScOff is selected.
    if (dati.selezionata(editor::Opzione::optScOff))
        return 0;
    return dati.spuntata(editor::Spunta::chkScarsoCredito) ? 2 : 1;
}

QByteArray codificaCampo(const DatiProgrammazione& dati, const Campo& c) {
    // Called only by the text codings and counts; for the others c.testo is just its default.
    const auto testo = [&]() -> const QString& { return dati.testo(c.testo, c.indice); };
    switch (c.codifica) {
    case Codifica::Testo:
        return conRiempimento(editor::inCp1252(testo()), c.larghezza);
    case Codifica::TestoSenzaRiempimento:
        return editor::inCp1252(testo()).left(c.larghezza);
    case Codifica::Cifre:
        return conRiempimento(cifre(testo()), c.larghezza);
    case Codifica::CifreSenzaRiempimento:
        return cifre(testo()).left(c.larghezza);
    case Codifica::CodiceEvento:
        return conRiempimento(codiceEvento(testo()), c.larghezza);
    case Codifica::Conteggio:
        return QByteArray(1, comeByte(conteggio(testo(), c.testo)));
    case Codifica::Scelta:
        return QByteArray(1, comeByte(dati.selezionata(c.zero) ? 0 : 1));
    case Codifica::ControlloCredito:
        return QByteArray(1, comeByte(controlloCredito(dati)));
    case Codifica::Lista:
        return QByteArray(1, comeByte(dati.indice(c.lista)));
    case Codifica::ListaPiuUno:
        // Index 2 is sent as 3; voceSegnalazione takes the 1 off again when reading.
        return QByteArray(1, comeByte(dati.indice(c.lista) + 1));
    case Codifica::Associazione1:
        return QByteArray(1, static_cast<char>(AssociazioneMessaggi1(dati, c.indice)));
    case Codifica::Associazione2:
        return QByteArray(1, static_cast<char>(AssociazioneMessaggi2(dati, c.indice)));
    }
    // Each Codifica listed returns above; one without a case would append nothing and shift the
    // fields after it.
    return QByteArray();
}

} // namespace

ImmagineMemoria costruisciImmagine(const DatiProgrammazione& dati) {
    ImmagineMemoria immagine;
    // Each field starts where the one before it in its block ends (MappaMemoria.h checks it).
    for (const Campo& c : kMappaMemoria)
        immagine[c.blocco] += codificaCampo(dati, c);
    return immagine;
}

} // namespace image
