#pragma once

#include "CatalogoPagine.h"

namespace app {

// The pages by their index in SSTab1, from the catalogue's one list.
enum IndicePagina : int {
#define PAGINE_INDICE(id, nome, voce, primo) kPagina##id,
    PAGINE_PARAMETRI(PAGINE_INDICE)
#undef PAGINE_INDICE
};
inline constexpr int kNumeroPagine = editor::kNumeroPagineParametri;
using editor::kPagine;

} // namespace app
