/*
 * Reduces timing samples to one figure: microsecondiPerChiamata() collects them and quantile()
 * picks one.
 */
#include "Statistica.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace bench {

double quantile(std::vector<double> campioni, double q) {
    if (campioni.empty())
        return 0;
    std::sort(campioni.begin(), campioni.end());
    // For q = 0.5, 31 samples give rank 16, index 15; q = 0 gives rank 0, raised to 1 for the
    // minimum.
    const auto rango = std::size_t(std::ceil(q * double(campioni.size())));
    return campioni[std::clamp<std::size_t>(rango, 1, campioni.size()) - 1];
}

double microsecondiPerChiamata(const std::function<void()>& lavoro, int campioni, int ripetizioni) {
    for (int i = 0; i < ripetizioni; ++i)
        lavoro();
    std::vector<double> tempi;
    for (int c = 0; c < campioni; ++c) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < ripetizioni; ++i)
            lavoro();
        tempi.push_back(double(t.nsecsElapsed()) / 1000.0 / ripetizioni);
    }
    return mediana(tempi);
}

} // namespace bench
