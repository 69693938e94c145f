#include "Navigazione.h"

#include "LegameDati.h"
#include "PaginaScorrevole.h"
#include "Pagine.h"
#include "SchedeParametri.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace app {

Navigazione::Navigazione(SchedeParametri& schede, QList<QAction*> vociMenu,
                         const LegameDati& legame, QObject* genitore)
    : QObject(genitore), schede_(schede), voci_(std::move(vociMenu)), legame_(legame) {
    for (int p = 0; p < voci_.size(); ++p)
        connect(voci_[p], &QAction::triggered, this, [this, p] { SelezionaTab(p); });
    connect(&schede_, &QTabWidget::currentChanged, this, &Navigazione::cambioPagina);
    for (int p = 0; p < schede_.count(); ++p)
        schede_.widget(p)->installEventFilter(this);
}

void Navigazione::SelezionaTab(int pagina) {
    if (pagina < 0 || pagina >= kNumeroPagine)
        return;
    schede_.setCurrentIndex(pagina);
    for (int p = 0; p < voci_.size(); ++p)
        voci_[p]->setChecked(p == pagina);
}

void Navigazione::cambioPagina(int pagina) {
    SelezionaTab(pagina);
    if (PaginaScorrevole* s = schede_.scorrevole(pagina))
        s->barra()->setValue(0);
    fuocoNelPrimoCampo(pagina);
}

void Navigazione::fuocoNelPrimoCampo(int pagina) {
    QWidget* primo = legame_.campo(kPagine[pagina].primoCampo);
    if (!primo || !primo->isVisible() || !primo->isEnabled())
        return;
    primo->setFocus(Qt::OtherFocusReason);
    if (auto* riga = qobject_cast<QLineEdit*>(primo)) {
        riga->deselect();
        riga->setCursorPosition(0);
    }
}

// The tab control gives the focus to the field that last had it on the incoming page before the
// page-change reaction runs; that field would then lose it at once and be corrected although
// the user never came back to it. The first field takes the focus as soon as its page shows.
bool Navigazione::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::Show && !evento->spontaneous())
        for (int p = 0; p < schede_.count(); ++p)
            if (schede_.widget(p) == oggetto)
                fuocoNelPrimoCampo(p);
    return QObject::eventFilter(oggetto, evento);
}

} // namespace app
