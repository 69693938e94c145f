#include "FinestraNuda.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace bench {

namespace {

// A part of a compound control, made by that control itself. What a scroll area shows is the
// window's own, and counts; its viewport and scroll bars are the area's.
bool parteInterna(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(p);
            area && area->widget() && (area->widget() == w || area->widget()->isAncestorOf(w)))
            continue;
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p) ||
            qobject_cast<const QLineEdit*>(p) || qobject_cast<const QMenuBar*>(p))
            return true;
    }
    return false;
}

void conta(ConteggioControlli& c, const QWidget* w) {
    if (const auto* campo = qobject_cast<const QLineEdit*>(w)) {
        ++c.campi;
        if (campo->validator())
            ++c.validatori;
    } else if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)) {
        ++c.testi;
    } else if (qobject_cast<const QCheckBox*>(w)) {
        ++c.spunte;
    } else if (qobject_cast<const QRadioButton*>(w)) {
        ++c.opzioni;
    } else if (qobject_cast<const QComboBox*>(w)) {
        ++c.liste;
    } else if (qobject_cast<const QPushButton*>(w)) {
        ++c.pulsanti;
    } else if (qobject_cast<const QLabel*>(w)) {
        ++c.etichette;
    } else if (qobject_cast<const QScrollBar*>(w)) {
        ++c.barre;
    } else if (qobject_cast<const QGroupBox*>(w)) {
        ++c.gruppi;
    } else if (qobject_cast<const QFrame*>(w)) {
        ++c.cornici;
    }
}

constexpr int kColonne = 3; // of a page's group boxes, and of a group box's controls

ConteggioControlli conteggioDi(const QWidget& radice) {
    ConteggioControlli c;
    for (const QWidget* w : radice.findChildren<QWidget*>())
        if (!parteInterna(w))
            conta(c, w);
    c.layout = int(radice.findChildren<QLayout*>().size());
    return c;
}

// A page's controls, dealt out in turn over its group boxes, which the page lays out in a
// grid; each group box lays out its controls in a grid too, and while row layouts are left
// to make, a control goes into one of its own inside the grid.
class Pagina {
public:
    Pagina(QWidget& pagina, const ConteggioControlli& c, int& layoutInPiu)
        : layoutInPiu_(layoutInPiu) {
        auto* griglia = new QGridLayout(&pagina);
        const auto inPagina = [&](QWidget* w) {
            const int posto = griglia->count();
            griglia->addWidget(w, posto / kColonne, posto % kColonne);
        };
        for (int k = 0; k < c.gruppi; ++k) {
            auto* gruppo = new QGroupBox(QStringLiteral("Numero %1").arg(k + 1));
            griglie_.push_back(new QGridLayout(gruppo));
            inPagina(gruppo);
        }
        if (griglie_.empty())
            griglie_.push_back(griglia);
        for (int k = 0; k < c.cornici; ++k) {
            auto* cornice = new QFrame;
            cornice->setFrameShape(QFrame::HLine);
            inPagina(cornice);
        }
    }

    void metti(QWidget* w) {
        QGridLayout* g = griglie_[std::size_t(n_ % int(griglie_.size()))];
        const int posto = g->count();
        if (layoutInPiu_ > 0) {
            auto* riga = new QHBoxLayout;
            riga->addWidget(w);
            g->addLayout(riga, posto / kColonne, posto % kColonne);
            --layoutInPiu_;
        } else {
            g->addWidget(w, posto / kColonne, posto % kColonne);
        }
        ++n_;
    }

private:
    std::vector<QGridLayout*> griglie_;
    int& layoutInPiu_;
    int n_ = 0;
};

void riempiPagina(QWidget& pagina, const ConteggioControlli& c, int& layoutInPiu,
                  const QRegularExpression& cifre) {
    Pagina p(pagina, c, layoutInPiu);
    const auto molti = [&](int quanti, const std::function<QWidget*()>& crea) {
        for (int i = 0; i < quanti; ++i)
            p.metti(crea());
    };
    int conValidatore = c.validatori;
    molti(c.campi, [&] {
        auto* campo = new QLineEdit;
        campo->setMaxLength(18);
        if (conValidatore-- > 0)
            campo->setValidator(new QRegularExpressionValidator(cifre, campo));
        return campo;
    });
    molti(c.testi, [] { return new QPlainTextEdit; });
    molti(c.spunte, [] { return new QCheckBox(QStringLiteral("SMS 1")); });
    molti(c.opzioni, [] { return new QRadioButton(QStringLiteral("Abilitato")); });
    molti(c.liste, [] {
        auto* l = new QComboBox;
        l->addItems({QStringLiteral("Trasmissione dati"), QStringLiteral("Trasmissione SMS"),
                     QStringLiteral("Trasmissione fonia")});
        return l;
    });
    molti(c.pulsanti, [] { return new QPushButton(QStringLiteral("...")); });
    molti(c.etichette, [] { return new QLabel(QStringLiteral("Numero telefonico")); });
    molti(c.barre, [] { return new QScrollBar(Qt::Vertical); });
}

void menu(QMenuBar& barra, int menu, int voci) {
    std::vector<QMenu*> tutti;
    for (int m = 0; m < std::max(menu, 1); ++m)
        tutti.push_back(barra.addMenu(QStringLiteral("&Menu %1").arg(m)));
    for (int v = 0; v < voci; ++v) {
        QAction* a =
            tutti[std::size_t(v % int(tutti.size()))]->addAction(QStringLiteral("Voce %1").arg(v));
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + v % 26)));
    }
}

// A scroll area showing `contenuto` at the area's size or larger, with no frame of its own.
QScrollArea* inArea(QWidget* contenuto) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contenuto);
    return area;
}

QFrame* striscia(const std::function<void(QHBoxLayout&)>& riempi) {
    auto* f = new QFrame;
    f->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(f);
    riempi(*h);
    return f;
}

} // namespace

Contenuto contaContenuto(const QMainWindow& finestra) {
    Contenuto c;
    c.finestra = conteggioDi(finestra);
    if (const QMenuBar* barra = finestra.menuBar()) {
        for (const QAction* a : barra->actions()) {
            if (!a->menu()) {
                ++c.finestra.voci;
                continue;
            }
            ++c.finestra.menu;
            for (const QAction* v : a->menu()->actions())
                c.finestra.voci += v->isSeparator() ? 0 : 1;
        }
    }
    const auto* schede = finestra.findChild<QTabWidget*>();
    if (!schede)
        return c;
    for (int p = 0; p < schede->count(); ++p) {
        c.pagine.push_back(conteggioDi(*schede->widget(p)));
        const auto* area = qobject_cast<const QScrollArea*>(schede->widget(p));
        c.pagineInArea.push_back(area != nullptr);
        c.areePagine.push_back(area && area->widget() ? area->widget()->size() : QSize());
    }
    for (const QWidget* w = schede->parentWidget(); w && w != &finestra; w = w->parentWidget())
        c.schedeInArea = c.schedeInArea || qobject_cast<const QScrollArea*>(w);
    return c;
}

bool operator==(const ConteggioControlli& a, const ConteggioControlli& b) {
    const auto campi = [](const ConteggioControlli& c) {
        return std::tuple(c.campi, c.testi, c.spunte, c.opzioni, c.liste, c.pulsanti, c.etichette,
                          c.gruppi, c.cornici, c.barre, c.layout, c.validatori, c.menu, c.voci);
    };
    return campi(a) == campi(b);
}

bool operator==(const Contenuto& a, const Contenuto& b) {
    return a.finestra == b.finestra && a.pagine == b.pagine && a.pagineInArea == b.pagineInArea &&
           a.schedeInArea == b.schedeInArea;
}

FinestraNuda::FinestraNuda(const Contenuto& contenuto, const std::vector<int>& layoutInPiu) {
    const ConteggioControlli& c = contenuto.finestra;
    menu(*menuBar(), c.menu, c.voci);

    // What the pages do not hold goes into the two strips.
    int pulsantiStriscia = c.pulsanti;
    int etichetteStato = c.etichette;
    for (const ConteggioControlli& p : contenuto.pagine) {
        pulsantiStriscia -= p.pulsanti;
        etichetteStato -= p.etichette;
    }
    auto* schede = new QTabWidget;
    // Where the window has it, the tab control on a ground of its own in a scroll area, the
    // ground never smaller than the tab control.
    QWidget* centroSchede = schede;
    QWidget* fondo = nullptr;
    if (contenuto.schedeInArea) {
        fondo = new QWidget;
        schede->setParent(fondo);
        centroSchede = inArea(fondo);
    }
    auto* centro = new QWidget;
    auto* v = new QVBoxLayout(centro);
    v->addWidget(striscia([&](QHBoxLayout& h) {
        for (int i = 0; i < pulsantiStriscia; ++i)
            h.addWidget(new QPushButton(QStringLiteral("Programma")));
    }));
    // The window's own row layouts, after the pages' ones, around the scroll area.
    QBoxLayout* intorno = v;
    const std::size_t pagine = contenuto.pagine.size();
    for (int i = 0; i < (layoutInPiu.size() > pagine ? layoutInPiu[pagine] : 0); ++i) {
        auto* h = new QHBoxLayout;
        intorno->addLayout(h, 1);
        intorno = h;
    }
    intorno->addWidget(centroSchede, 1);
    v->addWidget(striscia([&](QHBoxLayout& h) {
        for (int i = 0; i < etichetteStato; ++i)
            h.addWidget(new QLabel(QStringLiteral(" Porta seriale COM1")));
    }));
    setCentralWidget(centro);

    // One pattern for all the fields, as the program shares its rules: compiled once.
    const QRegularExpression cifre(QStringLiteral("[0-9P]*"));
    for (std::size_t p = 0; p < contenuto.pagine.size(); ++p) {
        auto* pagina = new QWidget;
        const bool inAreaPropria = p < contenuto.pagineInArea.size() && contenuto.pagineInArea[p];
        // As much room as the window's page takes, so that it scrolls where that one does.
        if (inAreaPropria && p < contenuto.areePagine.size() && contenuto.areePagine[p].isValid())
            pagina->setMinimumSize(contenuto.areePagine[p]);
        schede->addTab(inAreaPropria ? inArea(pagina) : pagina, QStringLiteral("Pagina"));
        int inPiu = p < layoutInPiu.size() ? layoutInPiu[p] : 0;
        riempiPagina(*pagina, contenuto.pagine[p], inPiu, cifre);
    }
    if (fondo)
        fondo->setMinimumSize(schede->sizeHint());
}

} // namespace bench
