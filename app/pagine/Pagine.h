#pragma once

#include "NomiUmani.h"
#include "Parametri.h"

#include <array>

namespace app {

// The seven pages of SSTab1: the item of "&Visualizza" that shows the page, and the field that
// takes the focus when it opens. The tab shows the page's name (editor::nomePagina) with one
// blank before it and two after.
struct DefPagina {
    const char* voceMenu;
    editor::Testo primoCampo;
};

// The pages in the order of their tabs.
enum IndicePagina : int {
    kPaginaDatiUtente,
    kPaginaTrasmissioneDigitale,
    kPaginaAltriParametri,
    kPaginaNumeri,
    kPaginaMessaggiSms,
    kPaginaSopravvivenza,
    kPaginaAccessoRemoto,
};
inline constexpr int kNumeroPagine = kPaginaAccessoRemoto + 1;
static_assert(kNumeroPagine == editor::kNumeroPagineParametri);
inline constexpr std::array<DefPagina, kNumeroPagine> kPagine{{
    {"Dati Utente", editor::Testo::txtNome},
    {"Trasmissione digitale", editor::Testo::txtCentrale},
    {"Altri parametri", editor::Testo::txtNumeroChiamate},
    {"Numeri fonia e SMS", editor::Testo::txtNumero},
    {"Messaggi SMS", editor::Testo::txtSMS},
    {"Sopravvivenza", editor::Testo::txtTestPeriodico},
    {"Accesso remoto", editor::Testo::txtNumeroSquilli},
}};

} // namespace app
