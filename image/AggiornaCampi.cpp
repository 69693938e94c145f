#include "AggiornaCampi.h"

#include "AssociazioneMessaggi.h"
#include "Codifica.h"
#include "Cp1252.h"
#include "MappaMemoria.h"

namespace image {

namespace {

using editor::DatiProgrammazione;
using editor::Lista;
using editor::Opzione;

// The field's bytes as the unit returned them. Bytes it did not return read as fill, so a short
// block leaves its last fields empty rather than reading past the end of the content.
QByteArray byteDelCampo(const ImmagineMemoria& immagine, const Campo& c) {
    QByteArray r = immagine[c.blocco].mid(c.offset, c.larghezza);
    r.append(c.larghezza - r.size(), static_cast<char>(kRiempimento));
    return r;
}

// Only the fill byte ends a text; a byte 0 is a character like any other.
QByteArray finoAlRiempimento(const QByteArray& byte) {
    const qsizetype fine = byte.indexOf(static_cast<char>(kRiempimento));
    return fine < 0 ? byte : byte.left(fine);
}

unsigned char primo(const QByteArray& byte) {
    return static_cast<unsigned char>(byte.front());
}

// Each byte of the field gives the decimal text of its value: 12 gives "12", not one digit.
QString cifre(const QByteArray& byte) {
    QString r;
    for (char b : finoAlRiempimento(byte))
        r += QString::number(static_cast<unsigned char>(b));
    return r;
}

QString codiceEvento(const QByteArray& byte) {
    QString r;
    for (char b : finoAlRiempimento(byte))
        r += ConvertiStr(static_cast<unsigned char>(b));
    return r;
}

QString conteggio(unsigned char b) {
    return b == kRiempimento ? QString() : QString::number(b);
}

void controlloCredito(DatiProgrammazione& dati, unsigned char b) {
    if (b == 0) {
        dati.seleziona(Opzione::optScOff);
        return;
    }
    dati.seleziona(Opzione::optScOn);
    // The box ends unticked, or ticked for 2, in a single write: a reading that brings back what
    // the editor already holds does not count as a change.
    dati.setSpunta(editor::Spunta::chkScarsoCredito,
                   b == 2 ? editor::Spuntato : editor::NonSpuntato);
}

// 255, and a byte naming no entry of the list (6 to 254), select "Nessuno".
int voceFormato(unsigned char b) {
    return b < editor::numeroVoci(Lista::cmbFormatoDati) ? b : 0;
}

// 255 selects the list's place in the usual order (data, SMS, voice). A byte naming no entry
// (4 to 254) does the same, and so does 0, which would otherwise leave the list without a
// selection and give the later rules, and a later save, an index that does not exist.
int voceSegnalazione(Lista l, unsigned char b) {
    if (b >= 1 && b <= editor::numeroVoci(l))
        return b - 1;
    return static_cast<int>(l) - static_cast<int>(Lista::cmbSegnalazione1);
}

bool eTesto(Codifica c) {
    switch (c) {
    case Codifica::Testo:
    case Codifica::TestoSenzaRiempimento:
    case Codifica::Cifre:
    case Codifica::CifreSenzaRiempimento:
    case Codifica::CodiceEvento:
    case Codifica::Conteggio:
        return true;
    default:
        return false;
    }
}

// The text a field of a text coding holds, whole.
QString testoDelCampo(const Campo& c, const QByteArray& byte) {
    switch (c.codifica) {
    case Codifica::Testo:
    case Codifica::TestoSenzaRiempimento:
        return editor::daCp1252(finoAlRiempimento(byte));
    case Codifica::Cifre:
    case Codifica::CifreSenzaRiempimento:
        return cifre(byte);
    case Codifica::CodiceEvento:
        return codiceEvento(byte);
    default:
        return conteggio(primo(byte));
    }
}

void ripristinaCampo(DatiProgrammazione& dati, const Campo& c, const QByteArray& byte) {
    // A text longer than the field's maximum (a count of 12 in a one-digit field, 20 characters
    // in a number field of 18) is cut at the maximum by setTesto, so a later save keeps the
    // file's layout.
    if (eTesto(c.codifica)) {
        dati.setTesto(c.testo, c.indice, testoDelCampo(c, byte));
        return;
    }
    switch (c.codifica) {
    case Codifica::Scelta:
        dati.seleziona(primo(byte) == 0 ? c.zero : editor::altraOpzione(c.zero));
        return;
    case Codifica::ControlloCredito:
        controlloCredito(dati, primo(byte));
        return;
    case Codifica::Lista:
        dati.setIndice(c.lista, voceFormato(primo(byte)));
        return;
    case Codifica::ListaPiuUno:
        dati.setIndice(c.lista, voceSegnalazione(c.lista, primo(byte)));
        return;
    case Codifica::Associazione1:
        AggiornaAssociazioneMessaggi1(dati, c.indice, primo(byte));
        return;
    case Codifica::Associazione2:
        AggiornaAssociazioneMessaggi2(dati, c.indice, primo(byte));
        return;
    default:
        return;
    }
}

} // namespace

void AggiornaCampi(const ImmagineMemoria& immagine, DatiProgrammazione& dati) {
    for (const Campo& c : kMappaMemoria)
        ripristinaCampo(dati, c, byteDelCampo(immagine, c));
}

editor::Valori valoriLetti(const ImmagineMemoria& immagine) {
    DatiProgrammazione dati;
    AggiornaCampi(immagine, dati);
    editor::Valori v = dati.valori();
    for (const Campo& c : kMappaMemoria)
        if (eTesto(c.codifica))
            v.testi[editor::posizioneTesto(c.testo, c.indice)] =
                testoDelCampo(c, byteDelCampo(immagine, c));
    return v;
}

} // namespace image
