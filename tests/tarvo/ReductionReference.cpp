/*
 * Recomputes the expected gain reduction sample by sample. The detector signal is squared and
 * smoothed into two powers; their levels pass through a soft knee, a slope and a soft ceiling to
 * become target amounts. Depending on the mode, a fast path, a manual path or the larger of both
 * follows its target, and a slow follower is blended in before conversion to dB.
 */
#include "ReductionReference.h"

#include <algorithm>
#include <cmath>

namespace tarvo::test
{
namespace
{
constexpr double kThresholdDb = -34.1;
constexpr double kSlope = 0.739;
constexpr double kSlopeScale = 1.3;
constexpr double kKneeDb = 1.22;
constexpr double kMaxReductionDb = 30.36;
constexpr double kCeilingKneeDb = 1.98;
constexpr double kManualFloor = 0.3341;
constexpr double kSmoothWeight = 0.1131;
constexpr double kAttackMs = 157.5;
constexpr double kReleaseRate = 17.09;
constexpr double kReleaseOffset = 5.686;
constexpr double kTargetDivisor = 68.11;
constexpr double kFixManAttackMs = 169.6;

// Callers keep z within 20 of zero, so exp cannot overflow.
double softplus(double z)
{
    return std::log1p(std::exp(z));
}

// Never negative and smooth through the threshold: an overshoot of 0 gives 1.22 * ln 2 = 0.85 dB,
// and beyond 24.4 dB it equals the overshoot.
double knee(double overshoot)
{
    const double z = overshoot / kKneeDb;
    return z > 20.0 ? overshoot : z < -20.0 ? 0.0 : kKneeDb * softplus(z);
}

double ceiling(double r)
{
    const double z = (kMaxReductionDb - r) / kCeilingKneeDb;
    return z > 20.0 ? r : z < -20.0 ? kMaxReductionDb : kMaxReductionDb - kCeilingKneeDb * softplus(z);
}

// The amount g belongs to a gain of 1 / (1 + g): 0 dB gives 0 and 20 dB gives 9.
double amount(double reductionDb)
{
    return std::pow(10.0, reductionDb / 20.0) - 1.0;
}

double levelDb(double power)
{
    return 10.0 * std::log10(std::max(power, 1e-12));
}
} // namespace

std::vector<double> ReductionReference::run(const std::vector<float>& detector) const
{
    const auto onePole = [this](double ms) { return 1.0 - std::exp(-1.0 / (ms * 0.001 * sampleRate)); };
    const double detectorCoef = onePole(1.22);
    const double levelCoef = onePole(2.811);
    const double smoothCoef = onePole(26.38);
    const double fixAttack = onePole(0.1355);
    const double fixRelease = std::exp(-1.0 / (0.2007 * 0.001 * sampleRate));
    const bool man = mode == 2;
    const double manualAttack = onePole(man ? kAttackMs : kFixManAttackMs);
    // For Man, 0.1575 * 17.09 / 68.11 = 0.0395, so the factor is 1 / 1.0395 = 0.962.
    const double targetFactor = 1.0 / ((man ? kAttackMs : kFixManAttackMs) * 0.001 * kReleaseRate / kTargetDivisor + 1.0);
    const double releaseStep = kReleaseRate / sampleRate / (kReleaseOffset + 20.0);

    double power1 = 0.0, power2 = 0.0, fix = 0.0, manual = 0.0, smoothed = 0.0;
    std::vector<double> reductionDb;
    reductionDb.reserve(detector.size());
    for (const float x : detector)
    {
        const double p = 2.0 * static_cast<double>(x) * static_cast<double>(x);
        power1 += (p - power1) * detectorCoef;
        power2 += (p - power2) * levelCoef;

        double fast = 0.0;
        if (mode != 2)
        {
            const double target = amount(ceiling(kSlope * knee(levelDb(power1) - kThresholdDb)));
            if (target > fix)
            {
                fix += (target - fix) * fixAttack;
            }
            else
            {
                // The share of the signal taken away, g / (1 + g), decays by a fixed factor.
                const double share = fix / (fix + 1.0) * fixRelease;
                // From g = 18 the share 0.947 falls to 0.854 at 48 kHz, so g becomes 5.85 after
                // one sample.
                fix = std::max(share / (1.0 - share), target);
            }
            fast = fix;
        }
        if (mode != 0)
        {
            const double target = amount(ceiling(kSlopeScale * kSlope * knee(levelDb(power2) - kThresholdDb)));
            // The floor is added here and subtracted below, so the manual path contributes nothing
            // until its state has climbed past it.
            const double v = target * targetFactor + kManualFloor;
            manual = v > manual ? manual + (v - manual) * manualAttack
                                : std::max(manual - (manual + kReleaseOffset) * releaseStep, v);
            const double out = std::max(manual - kManualFloor, 0.0);
            fast = mode == 2 ? out : std::max(out, fix);
        }
        smoothed += (fast - smoothed) * smoothCoef;
        const double g = (1.0 - kSmoothWeight) * fast + kSmoothWeight * smoothed;
        reductionDb.push_back(20.0 * std::log10(1.0 + g));
    }
    return reductionDb;
}
} // namespace tarvo::test
