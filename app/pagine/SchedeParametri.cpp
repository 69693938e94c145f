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

#include <QScrollArea>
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

// A page that does not scroll by design still scrolls on a screen too small for it, in the
// direction it lacks room only.
QWidget* scorreSeServe(QWidget* pagina) {
    auto* s = new QScrollArea;
    s->setObjectName(pagina->objectName() + QLatin1String("Scorrimento"));
    s->setFrameShape(QFrame::NoFrame);
    s->setWidgetResizable(true);
    s->setFocusPolicy(Qt::NoFocus);
    s->setWidget(pagina);
    // The tab's own ground shows through.
    s->viewport()->setAutoFillBackground(false);
    pagina->setAutoFillBackground(false);
    return s;
}

} // namespace

// The page of the tab at `pagina`; the three tall ones in their scrolling viewports, the others
// in a scroll area for a small screen.
QWidget* SchedeParametri::creaPagina(IndicePagina pagina, editor::DatiProgrammazione& dati) {
    switch (pagina) {
    case kPaginaDatiUtente:
        return scorreSeServe(new PaginaDatiUtente);
    case kPaginaTrasmissioneDigitale:
        return scorrevoli_[pagina] =
                   new PaginaScorrevole(kMisure1, new PaginaTrasmissioneDigitale(dati));
    case kPaginaAltriParametri:
        return scorreSeServe(new PaginaAltriParametri);
    case kPaginaNumeri:
        return scorrevoli_[pagina] = new PaginaScorrevole(kMisure3, new PaginaNumeri);
    case kPaginaMessaggiSms:
        return scorrevoli_[pagina] = new PaginaScorrevole(kMisure4, new PaginaMessaggiSms);
    case kPaginaSopravvivenza:
        return scorreSeServe(new PaginaSopravvivenza);
    case kPaginaAccessoRemoto:
        return scorreSeServe(new PaginaAccessoRemoto);
    }
    return nullptr;
}

SchedeParametri::SchedeParametri(editor::DatiProgrammazione& dati, QWidget* genitore)
    : QTabWidget(genitore) {
    setObjectName(QStringLiteral("SSTab1"));
    setAccessibleName(QStringLiteral("Pagine dei parametri"));
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    // Narrower than its tabs on a small screen, the row shortens each caption and keeps all
    // seven tabs in sight.
    tabBar()->setElideMode(Qt::ElideRight);
    for (int p = 0; p < kNumeroPagine; ++p) {
        const QString nome = editor::nomePagina(p);
        addTab(creaPagina(IndicePagina(p), dati), QLatin1Char(' ') + nome + QLatin1String("  "));
        setTabToolTip(p, nome); // the whole name where the caption is shortened
    }
    for (PaginaScorrevole* s : scorrevoli_)
        if (s) {
            s->adattaLarghezza();
            s->impostaScorrimento();
        }
    // The designed size, or more where the system's fonts need it; less only where the screen
    // has no room for it (AreaSchede).
    progetto_ = QSize(finestre::pixelDaTwips(kLarghezza), finestre::pixelDaTwips(kAltezza))
                    .expandedTo(sizeHint());
    resize(progetto_);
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
