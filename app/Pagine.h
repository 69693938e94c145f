#pragma once

#include "Parametri.h"

#include <array>

namespace app {

// The seven pages of SSTab1: the tab caption (one blank before the name, two after), the item
// of "&Visualizza" that shows the page, and the field that takes the focus when it opens.
struct DefPagina {
    const char* linguetta;
    const char* voceMenu;
    editor::Testo primoCampo;
};

inline constexpr int kNumeroPagine = 7;
inline constexpr std::array<DefPagina, kNumeroPagine> kPagine{{
    {" Dati utente  ", "Dati Utente", editor::Testo::txtNome},
    {" Trasmissione digitale  ", "Trasmissione digitale", editor::Testo::txtCentrale},
    {" Altri parametri  ", "Altri parametri", editor::Testo::txtNumeroChiamate},
    {" Numeri fonia e SMS  ", "Numeri fonia e SMS", editor::Testo::txtNumero},
    {" Messaggi SMS  ", "Messaggi SMS", editor::Testo::txtSMS},
    {" Sopravvivenza  ", "Sopravvivenza", editor::Testo::txtTestPeriodico},
    {" Accesso remoto  ", "Accesso remoto", editor::Testo::txtNumeroSquilli},
}};

} // namespace app
