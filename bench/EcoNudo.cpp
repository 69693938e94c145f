/*
 * Replies with one "S" to each batch of received bytes that contains an "A", however many it
 * holds.
 */
#include "EcoNudo.h"

namespace bench {

EcoNudo::EcoNudo(const QString& dispositivo) {
    porta_.setPortName(dispositivo);
    QObject::connect(&porta_, &QSerialPort::readyRead, &porta_, [this] {
        if (porta_.readAll().contains('A'))
            porta_.write("S", 1);
    });
}

bool EcoNudo::apri() {
    porta_.setBaudRate(QSerialPort::Baud9600);
    return porta_.open(QIODevice::ReadWrite);
}

} // namespace bench
