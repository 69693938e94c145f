/*
 * Checks a set of parameter values against the editor's rules and aborts the process at the first
 * one broken, which a fuzzer sees as a crash. verificaValori goes through the texts, then the
 * lists, then the check boxes and the enabled states that follow from an option.
 */
#include "Invarianti.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

using editor::Lista;
using editor::Opzione;
using editor::Spunta;

// Unlike assert, this still checks when NDEBUG is defined.
void verifica(bool condizione, const char* cosa) {
    if (condizione)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", cosa);
    std::abort();
}

namespace {

void verificaTesti(const editor::Valori& v) {
    for (int g = 0; g < editor::kNumeroGruppiTesto; ++g) {
        const auto t = editor::Testo(g);
        // The elements of an array share one maximum length, and a text of exactly that length
        // passes.
        for (int i = 0; i < editor::elementi(t); ++i)
            verifica(v.testo(t, i).size() <= editor::lunghezzaMassima(t),
                     "a text longer than its field");
    }
}

void verificaListe(const editor::Valori& v) {
    for (int l = 0; l < editor::kNumeroListe; ++l) {
        const int voce = v.indice(Lista(l));
        verifica(voce >= 0 && voce < editor::numeroVoci(Lista(l)), "a list entry out of range");
    }
    // The range loop comes first because these entries index usata. The three must be 0, 1 and 2
    // in some order: 0, 2, 1 passes, while 0, 1, 1 leaves usata[2] false.
    std::array<bool, 3> usata{};
    for (Lista l : {Lista::cmbSegnalazione1, Lista::cmbSegnalazione2, Lista::cmbSegnalazione3})
        usata[std::size_t(v.indice(l))] = true;
    verifica(usata[0] && usata[1] && usata[2], "two reporting lists name the same way");
}

} // namespace

void verificaValori(const editor::Valori& v) {
    verificaTesti(v);
    verificaListe(v);
    for (std::uint8_t s : v.spunte)
        verifica(s <= editor::Grigio, "a check box state beyond grayed");
    // The credit box keeps its state apart from its option: a tick or a gray left under
    // "off" would reach a unit that does not check the credit.
    verifica(v.creditoAbilitato || v.spunta(Spunta::chkScarsoCredito) == editor::NonSpuntato,
             "chkScarsoCredito ticked while disabled");
    // Equality catches both mismatches: the box enabled without optScOn, and optScOn selected with
    // the box disabled.
    verifica(v.creditoAbilitato == v.selezionata(Opzione::optScOn),
             "chkScarsoCredito enabled against optScOn");
    verifica(v.attesaAbilitata == v.selezionata(Opzione::optRispostaAbilitata),
             "txtAttesaChiamata enabled against optRispostaAbilitata");
}

} // namespace fuzz
