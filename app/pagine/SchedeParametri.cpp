#include "SchedeParametri.h"

#include "NomiAccessibili.h"
#include "NomiUmani.h"
#include "PaginaAccessoRemoto.h"
#include "PaginaAltriParametri.h"
#include "PaginaDatiUtente.h"
#include "PaginaMessaggiSms.h"
#include "PaginaNumeri.h"
#include "PaginaScorrevole.h"
#include "PaginaSopravvivenza.h"
#include "PaginaTrasmissioneDigitale.h"
#include "Pagine.h"
#include "Twips.h"

#include <QScrollBar>
#include <QTabBar>

namespace app {

namespace {

constexpr int kLarghezza = 11445; // twips, the designed size of the tab control
constexpr int kAltezza = 6840;

// Viewport, inner panel and scroll bar of the three tall pages, as designed.
const PaginaScorrevole::Misure kMisure1{"Picture2", "Picture3", "VScroll1", 10785,
                                        6225,       10500,      10300};
const PaginaScorrevole::Misure kMisure3{"Picture6", "Picture7", "VScroll2", 10785,
                                        6225,       12500,      12500};
const PaginaScorrevole::Misure kMisure4{"Picture8", "Picture9", "VScroll3", 10785,
                                        6195,       10700,      10700};

} // namespace

// The page of the tab at `pagina`; the three tall ones in their scrolling viewports.
QWidget* SchedeParametri::creaPagina(IndicePagina pagina, editor::DatiProgrammazione& dati) {
    switch (pagina) {
    case kPaginaDatiUtente:
        return new PaginaDatiUtente;
    case kPaginaTrasmissioneDigitale:
        return scorrevoli_[pagina] =
                   new PaginaScorrevole(kMisure1, new PaginaTrasmissioneDigitale(dati));
    case kPaginaAltriParametri:
        return new PaginaAltriParametri;
    case kPaginaNumeri:
        return scorrevoli_[pagina] = new PaginaScorrevole(kMisure3, new PaginaNumeri);
    case kPaginaMessaggiSms:
        return scorrevoli_[pagina] = new PaginaScorrevole(kMisure4, new PaginaMessaggiSms);
    case kPaginaSopravvivenza:
        return new PaginaSopravvivenza;
    case kPaginaAccessoRemoto:
        return new PaginaAccessoRemoto;
    }
    return nullptr;
}

SchedeParametri::SchedeParametri(editor::DatiProgrammazione& dati, QWidget* genitore)
    : QTabWidget(genitore) {
    setObjectName(QStringLiteral("SSTab1"));
    setAccessibleName(QStringLiteral("Pagine dei parametri"));
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    for (int p = 0; p < kNumeroPagine; ++p)
        addTab(creaPagina(IndicePagina(p), dati),
               QLatin1Char(' ') + editor::nomePagina(p) + QLatin1String("  "));
    for (PaginaScorrevole* s : scorrevoli_)
        if (s) {
            s->adattaLarghezza();
            s->impostaScorrimento();
        }
    // The designed size, or more where the system's fonts need it.
    const QSize progetto(finestre::pixelDaTwips(kLarghezza), finestre::pixelDaTwips(kAltezza));
    setFixedSize(progetto.expandedTo(sizeHint()));
    nominaControlli(*this);
}

void SchedeParametri::impostaScorrimento() {
    for (PaginaScorrevole* s : scorrevoli_)
        if (s) {
            s->barra()->setValue(0);
            s->impostaScorrimento();
        }
}

} // namespace app
