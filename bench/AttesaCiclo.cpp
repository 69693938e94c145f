/*
 * Polls a condition between 5 ms turns of a local event loop; a condition already true returns at
 * once.
 */
#include "AttesaCiclo.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace bench {

void aspetta(const std::function<bool()>& fatto, int massimoMs) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < massimoMs) {
        QEventLoop ciclo;
        QTimer::singleShot(5, &ciclo, &QEventLoop::quit);
        ciclo.exec();
    }
}

} // namespace bench
