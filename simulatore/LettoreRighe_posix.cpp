/*
 * Each read of the standard input is added to resto_, which is cut at every newline into one
 * signal per line, while an unfinished tail waits for the next read.
 */
#include "LettoreRighe.h"

#include <QSocketNotifier>

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace simulatore {

LettoreRighe::LettoreRighe(QObject* parent)
    : QObject(parent),
      notifica_(std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read)) {
    connect(notifica_.get(), &QSocketNotifier::activated, this, &LettoreRighe::leggi);
}

LettoreRighe::~LettoreRighe() = default;

void LettoreRighe::leggi() {
    // One read only: the notifier says that it will not block.
    char buffer[1024];
    ssize_t n = 0;
    do {
        n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        // At end of input the descriptor stays readable, so the notifier would fire without end.
        notifica_->setEnabled(false);
        // A last line without its newline still goes out before fine().
        if (!resto_.isEmpty())
            emit riga(QString::fromLocal8Bit(std::exchange(resto_, {})));
        emit fine();
        return;
    }
    resto_.append(buffer, n);
    qsizetype a_capo = 0;
    while ((a_capo = resto_.indexOf('\n')) >= 0) {
        const QByteArray testo = resto_.left(a_capo);
        resto_.remove(0, a_capo + 1);
        emit riga(QString::fromLocal8Bit(testo).trimmed());
    }
}

} // namespace simulatore
