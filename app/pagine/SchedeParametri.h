#pragma once

#include "DatiProgrammazione.h"
#include "Pagine.h"

#include <QTabWidget>

#include <array>

namespace app {

class PaginaScorrevole;

// SSTab1, the tab control with the seven parameter pages; pages 1, 3 and 4 scroll, and on a
// screen too small for the design every page scrolls where it lacks room.
class SchedeParametri : public QTabWidget {
    Q_OBJECT
public:
    // The pages that act on the parameter set themselves (the code picker) get it here.
    explicit SchedeParametri(editor::DatiProgrammazione& dati, QWidget* genitore = nullptr);

    // The scrolling viewport of a page, or nothing for a page that does not scroll.
    PaginaScorrevole* scorrevole(int pagina) const { return scorrevoli_[pagina]; }
    // Puts each inner panel at the top of its viewport and sets the scroll ranges.
    void impostaScorrimento();

    // The size the tab control takes wherever there is room for it.
    QSize misuraProgetto() const { return progetto_; }

private:
    QWidget* creaPagina(IndicePagina pagina, editor::DatiProgrammazione& dati);

    QSize progetto_;
    std::array<PaginaScorrevole*, kNumeroPagine> scorrevoli_{};
};

} // namespace app
