/*
 * Keeps a list of the living guards and shows the newest one's shape. A guard's constructor and
 * destructor both change the list and then call applica(), which sets, changes or restores the
 * override cursor to match. The window filter holds a Freccia between show and hide, so a dialog
 * opened under a Clessidra shows the arrow, and the hourglass returns when it hides.
 */
#include "Puntatore.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace finestre {

namespace {

struct Voce {
    const Puntatore* guardia;
    Qt::CursorShape forma;
};

// The guards alive, oldest first. The program holds at most one level of Qt's own stack of
// override cursors, whose shape is the newest guard's.
struct Stato {
    std::vector<Voce> voci;
    // True while the level on Qt's stack is ours; setting another instead of changing it would
    // need a second restore.
    bool sovrapposto = false;

    void applica() {
        if (voci.empty()) {
            if (sovrapposto)
                QGuiApplication::restoreOverrideCursor();
            sovrapposto = false;
            return;
        }
        const QCursor forma(voci.back().forma);
        if (sovrapposto)
            QGuiApplication::changeOverrideCursor(forma);
        else
            QGuiApplication::setOverrideCursor(forma);
        sovrapposto = true;
    }
};

Stato& stato() {
    static Stato s;
    return s;
}

// Keeps a Freccia for its window from each show to the following hide.
class FrecciaDellaFinestra : public QObject {
public:
    explicit FrecciaDellaFinestra(QWidget* finestra) : QObject(finestra) {
        finestra->installEventFilter(this);
        // A window already on show sends no Show event now, so its guard starts here.
        if (finestra->isVisible())
            freccia_.emplace();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == parent()) {
            if (evento->type() == QEvent::Show && !freccia_)
                freccia_.emplace();
            else if (evento->type() == QEvent::Hide)
                freccia_.reset();
        }
        return false;
    }

private:
    std::optional<Freccia> freccia_;
};

} // namespace

Puntatore::Puntatore(Qt::CursorShape forma) {
    stato().voci.push_back({this, forma});
    stato().applica();
}

Puntatore::~Puntatore() {
    auto& voci = stato().voci;
    // Searched by address, as the guard may not be the newest: when a Clessidra ends before a
    // later Freccia, the arrow stays.
    const auto voce = std::find_if(voci.rbegin(), voci.rend(),
                                   [this](const Voce& v) { return v.guardia == this; });
    // A reverse iterator's base() lies one past its element, hence next() first.
    if (voce != voci.rend())
        voci.erase(std::next(voce).base());
    stato().applica();
}

void frecciaMentreVisibile(QWidget* finestra) {
    // The window owns the filter as its QObject parent and deletes it.
    new FrecciaDellaFinestra(finestra);
}

Qt::CursorShape formaPuntatore() {
    const QCursor* sovrapposto = QGuiApplication::overrideCursor();
    return sovrapposto ? sovrapposto->shape() : Qt::ArrowCursor;
}

} // namespace finestre
