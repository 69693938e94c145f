#pragma once

// Timing helpers of the benchmarks: samples in microseconds, their median and percentiles.

#include <functional>
#include <vector>

namespace bench {

// The q-th quantile (0 to 1) of the samples, by the nearest rank; 0 for no samples.
double quantile(std::vector<double> campioni, double q);
inline double mediana(const std::vector<double>& campioni) {
    return quantile(campioni, 0.5);
}
inline double minimo(const std::vector<double>& campioni) {
    return quantile(campioni, 0);
}

// The median time of one call of `lavoro`, in microseconds: `campioni` samples, each the mean
// of `ripetizioni` calls, after a warm-up.
double microsecondiPerChiamata(const std::function<void()>& lavoro, int campioni = 31,
                               int ripetizioni = 50);

} // namespace bench
