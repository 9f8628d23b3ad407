// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts/capseries.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zelmarith {

namespace {

// Case, ripple at 120 Hz and 105 °C, life: the series' table for the sizes a rectifier's
// reservoir takes (100 µF to 10,000 µF, 16 V to 100 V). The rated life is 1000 h for the
// cases up to 6.3 mm across and 2000 h above.
constexpr SeriesCapacitor kSeries[] = {
    {100, 16, 6.3, 11, 0.180, 1000},    {100, 25, 6.3, 11, 0.210, 1000},
    {100, 35, 6.3, 11, 0.230, 1000},    {100, 50, 8, 11.5, 0.280, 2000},
    {100, 63, 8, 11.5, 0.300, 2000},    {100, 100, 10, 16, 0.400, 2000},
    {220, 16, 6.3, 11, 0.280, 1000},    {220, 25, 8, 11.5, 0.350, 2000},
    {220, 35, 8, 11.5, 0.380, 2000},    {220, 50, 10, 12.5, 0.450, 2000},
    {220, 63, 10, 16, 0.520, 2000},     {220, 100, 12.5, 20, 0.680, 2000},
    {330, 16, 8, 11.5, 0.380, 2000},    {330, 25, 8, 11.5, 0.420, 2000},
    {330, 35, 10, 12.5, 0.500, 2000},   {330, 50, 10, 16, 0.580, 2000},
    {330, 63, 10, 20, 0.680, 2000},     {330, 100, 12.5, 25, 0.850, 2000},
    {470, 16, 8, 11.5, 0.440, 2000},    {470, 25, 10, 12.5, 0.560, 2000},
    {470, 35, 10, 16, 0.650, 2000},     {470, 50, 10, 20, 0.760, 2000},
    {470, 63, 12.5, 20, 0.880, 2000},   {470, 100, 16, 25, 1.100, 2000},
    {1000, 16, 10, 16, 0.760, 2000},    {1000, 25, 10, 20, 0.900, 2000},
    {1000, 35, 12.5, 20, 1.050, 2000},  {1000, 50, 12.5, 25, 1.250, 2000},
    {1000, 63, 16, 25, 1.450, 2000},    {1000, 100, 18, 35.5, 1.800, 2000},
    {2200, 16, 12.5, 20, 1.150, 2000},  {2200, 25, 12.5, 25, 1.350, 2000},
    {2200, 35, 16, 25, 1.650, 2000},    {2200, 50, 16, 31.5, 1.950, 2000},
    {2200, 63, 18, 35.5, 2.200, 2000},  {3300, 16, 12.5, 25, 1.400, 2000},
    {3300, 25, 16, 25, 1.700, 2000},    {3300, 35, 16, 31.5, 2.000, 2000},
    {3300, 50, 18, 35.5, 2.400, 2000},  {4700, 16, 16, 25, 1.750, 2000},
    {4700, 25, 16, 31.5, 2.050, 2000},  {4700, 35, 18, 35.5, 2.400, 2000},
    {4700, 50, 18, 40, 2.750, 2000},    {6800, 16, 16, 31.5, 2.100, 2000},
    {6800, 25, 18, 35.5, 2.450, 2000},  {6800, 35, 18, 40, 2.750, 2000},
    {10000, 16, 18, 35.5, 2.500, 2000}, {10000, 25, 18, 40, 2.850, 2000},
};

// The frequency factors, at 50, 120, 300, 1 k and 10 k Hz: below 1000 µF and from it.
constexpr double kHz[] = {50, 120, 300, 1000, 10000};
constexpr double kFactorSmall[] = {0.75, 1.00, 1.20, 1.35, 1.50};
constexpr double kFactorLarge[] = {0.85, 1.00, 1.05, 1.10, 1.15};

}  // namespace

std::span<const SeriesCapacitor> CapacitorSeries() { return kSeries; }

const SeriesCapacitor* FindSeriesCapacitor(double C0uF, double UC)
{
    for (const SeriesCapacitor& c : kSeries)
        if (c.C0uF == C0uF && c.UC == UC)
            return &c;
    return nullptr;
}

double RippleFrequencyFactor(const SeriesCapacitor& c, double hz)
{
    const double* k = c.C0uF < 1000 ? kFactorSmall : kFactorLarge;
    constexpr int n = static_cast<int>(std::size(kHz));
    if (!(hz > kHz[0]))
        return k[0];
    for (int i = 1; i < n; ++i)
        if (hz <= kHz[i]) {
            const double t = std::log(hz / kHz[i - 1]) / std::log(kHz[i] / kHz[i - 1]);
            return k[i - 1] + t * (k[i] - k[i - 1]);
        }
    return k[n - 1];
}

double RatedRipple(const SeriesCapacitor& c, double hz)
{
    // The datasheet's 120 Hz figure holds at 100 Hz as well.
    return c.IC120 * (hz >= 100 && hz <= 120 ? 1.0 : RippleFrequencyFactor(c, hz));
}

CapacitorLife EstimateCapacitorLife(const SeriesCapacitor& c, double Irms, double hz, double Ta)
{
    CapacitorLife life;
    const double ratio = Irms / RatedRipple(c, hz);
    life.coreRise = kCapacitorCoreRise * ratio * ratio;
    life.hours = c.L0hours * std::exp2((kCapacitorSeriesTmax - Ta) / 10) *
                 std::exp2((kCapacitorCoreRise - life.coreRise) / 10);
    return life;
}

}  // namespace zelmarith
