// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reservoir capacitor of one widely sold 105 °C general-purpose radial series (Nichicon
// VZ, UVZ…): for each capacitance and voltage its case, the rated ripple current at 120 Hz
// and 105 °C, the rated life, and the frequency factors; and the capacitor's life estimated
// at an ambient temperature with the ripple's heating. The source is named in
// docs/references.md.
//
// The life: L = L0 · 2^((T0 − Ta)/10) · 2^((ΔT0 − ΔT)/10), ΔT = ΔT0·(I/Ir)², with T0 = 105 °C,
// ΔT0 the core's rise at the rated ripple Ir (at the ripple's frequency) and I the ripple
// current: the rated life holds at T0 with the rated ripple, and every 10 K the core runs
// cooler doubles it.
#include <optional>
#include <span>

namespace zelmarith {

struct SeriesCapacitor {
    double C0uF;     // µF
    double UC;       // V
    double D, L;     // case diameter and length, mm
    double IC120;    // rated ripple current at 120 Hz (100 Hz alike) and 105 °C, A rms
    double L0hours;  // rated life at 105 °C with the rated ripple, h
};

inline constexpr const char* kCapacitorSeriesName = "Nichicon VZ (UVZ)";
inline constexpr double kCapacitorSeriesTmax = 105;  // °C
inline constexpr double kCapacitorCoreRise = 5;      // ΔT0 at the rated ripple, K

// In ascending capacitance, then voltage.
std::span<const SeriesCapacitor> CapacitorSeries();
// The capacitor of the series with exactly this capacitance and voltage, if any.
const SeriesCapacitor* FindSeriesCapacitor(double C0uF, double UC);
// The series' factor of the rated ripple current at `hz` (interpolated in log f between
// its points 50, 120, 300, 1 k, 10 k Hz, held beyond them).
double RippleFrequencyFactor(const SeriesCapacitor& c, double hz);
// The rated ripple current at `hz`, A rms.
double RatedRipple(const SeriesCapacitor& c, double hz);

struct CapacitorLife {
    double coreRise = 0;  // ΔT, K
    double hours = 0;
    double years() const { return hours / 8766; }
};
// The life at ambient `Ta` with the ripple current `Irms` at `hz`.
CapacitorLife EstimateCapacitorLife(const SeriesCapacitor& c, double Irms, double hz, double Ta);

}  // namespace zelmarith
