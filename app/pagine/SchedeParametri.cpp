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

SchedeParametri::SchedeParametri(editor::DatiProgrammazione& dati, QWidget* genitore)
    : QTabWidget(genitore) {
    setObjectName(QStringLiteral("SSTab1"));
    setAccessibleName(QStringLiteral("Pagine dei parametri"));
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    scorrevoli_[kPaginaTrasmissioneDigitale] =
        new PaginaScorrevole(kMisure1, new PaginaTrasmissioneDigitale(dati));
    scorrevoli_[kPaginaNumeri] = new PaginaScorrevole(kMisure3, new PaginaNumeri);
    scorrevoli_[kPaginaMessaggiSms] = new PaginaScorrevole(kMisure4, new PaginaMessaggiSms);
    // In the order of the tabs.
    QWidget* pagine[kNumeroPagine] = {new PaginaDatiUtente,
                                      scorrevoli_[kPaginaTrasmissioneDigitale],
                                      new PaginaAltriParametri,
                                      scorrevoli_[kPaginaNumeri],
                                      scorrevoli_[kPaginaMessaggiSms],
                                      new PaginaSopravvivenza,
                                      new PaginaAccessoRemoto};
    for (int p = 0; p < kNumeroPagine; ++p)
        addTab(pagine[p], QLatin1Char(' ') + editor::nomePagina(p) + QLatin1String("  "));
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
