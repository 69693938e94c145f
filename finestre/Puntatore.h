#pragma once

// The mouse pointer of the whole program. The hourglass shows while the program is busy, and
// only then: a command holds a Clessidra for as long as it works. A window that waits for the
// user shows the arrow while it is shown, even when a busy command opened it, so the hourglass
// never stands over a question. The shape is the one of the newest guard still alive; guards
// may end in any order.

#include <Qt>

class QWidget;

namespace finestre {

class Puntatore {
public:
    Puntatore(const Puntatore&) = delete;
    Puntatore& operator=(const Puntatore&) = delete;

protected:
    explicit Puntatore(Qt::CursorShape forma);
    ~Puntatore();
};

// The program is busy while it lives.
class Clessidra : public Puntatore {
public:
    Clessidra() : Puntatore(Qt::WaitCursor) {}
};

// A window waits for the user while it lives.
class Freccia : public Puntatore {
public:
    Freccia() : Puntatore(Qt::ArrowCursor) {}
};

// `finestra` holds a Freccia from each show to the following hide (or its end).
void frecciaMentreVisibile(QWidget* finestra);

// The shape the pointer has over the program's windows now.
Qt::CursorShape formaPuntatore();

} // namespace finestre
