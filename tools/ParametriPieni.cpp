/*
 * Fills a parameter record to its limits through the record's own setters. Choices go in first,
 * then texts, then ticks and lists, because a choice can empty the text that depends on it.
 */
#include "ParametriPieni.h"

namespace strumenti {

namespace {

using editor::Testo;

// The index shifts the start, so neighbouring fields differ: a free text of index 2 begins "cde",
// another class "345". Digits run from 1 to 9 and wrap without a 0, so index 8 gives "912".
QString testoPieno(Testo t, int indice) {
    const bool libero = editor::definizione(t).classe == editor::Classe::Libero;
    QString s;
    for (int k = 0; k < editor::lunghezzaMassima(t); ++k)
        s.append(libero ? QChar(u'a' + (k + indice) % 26) : QChar(u'1' + (k + indice) % 9));
    return s;
}

} // namespace

void riempi(editor::DatiProgrammazione& dati) {
    for (int c = 0; c < editor::kNumeroScelte; ++c)
        dati.seleziona(editor::altraOpzione(editor::kOpzioniIniziali[std::size_t(c)]));
    // Waiting for a call is the one text that its option empties; keep it open and full.
    dati.seleziona(editor::Opzione::optRispostaAbilitata);
    for (int g = 0; g < editor::kNumeroGruppiTesto; ++g)
        for (int i = 0; i < editor::elementi(Testo(g)); ++i)
            dati.setTesto(Testo(g), i, testoPieno(Testo(g), i));
    for (int n = 0; n < editor::kNumeriTelefono; ++n)
        for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
            dati.setSpunta(editor::Spunta(s), n, editor::Spuntato);
    dati.setSpunta(editor::Spunta::chkScarsoCredito, editor::Grigio);
    dati.setIndice(editor::Lista::cmbFormatoDati, 1);
    dati.setIndice(editor::Lista::cmbSegnalazione1, 2);
}

} // namespace strumenti
