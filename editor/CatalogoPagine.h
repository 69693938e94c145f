#pragma once

// The seven parameter pages, in the order of their tabs, declared once: the page's name as its
// tab shows it (without the tab's blanks), its item in "&Visualizza" and the field that takes
// the focus when it opens.

#include "Parametri.h"

#include <array>

namespace editor {

// X(identifier, name, menu item, first field)
#define PAGINE_PARAMETRI(X)                                                                        \
    X(DatiUtente, "Dati utente", "Dati Utente", txtNome)                                           \
    X(TrasmissioneDigitale, "Trasmissione digitale", "Trasmissione digitale", txtCentrale)         \
    X(AltriParametri, "Altri parametri", "Altri parametri", txtNumeroChiamate)                     \
    X(Numeri, "Numeri fonia e SMS", "Numeri fonia e SMS", txtNumero)                               \
    X(MessaggiSms, "Messaggi SMS", "Messaggi SMS", txtSMS)                                         \
    X(Sopravvivenza, "Sopravvivenza", "Sopravvivenza", txtTestPeriodico)                           \
    X(AccessoRemoto, "Accesso remoto", "Accesso remoto", txtNumeroSquilli)

enum class Pagina : int {
#define PAGINE_IDENTIFICATORE(id, nome, voce, primo) id,
    PAGINE_PARAMETRI(PAGINE_IDENTIFICATORE)
#undef PAGINE_IDENTIFICATORE
};

struct DefPagina {
    const char* nome;
    const char* voceMenu;
    Testo primoCampo;
};

inline constexpr int kNumeroPagineParametri = numeroVociElenco({PAGINE_PARAMETRI(PARAMETRI_UNO)});

inline constexpr std::array<DefPagina, kNumeroPagineParametri> kPagine{{
#define PAGINE_DEFINIZIONE(id, nome, voce, primo) {nome, voce, Testo::primo},
    PAGINE_PARAMETRI(PAGINE_DEFINIZIONE)
#undef PAGINE_DEFINIZIONE
}};

} // namespace editor
