#pragma once

// The floor of the reaction time: a bare QSerialPort that answers each "A" with one byte,
// straight from its readyRead, on the same kind of line and event loop as the engine.

#include <QSerialPort>

namespace bench {

class EcoNudo {
public:
    explicit EcoNudo(const QString& dispositivo);
    bool apri();
    void chiudi() { porta_.close(); }

private:
    QSerialPort porta_;
};

} // namespace bench
