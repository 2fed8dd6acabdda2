/*
 * Evaluates the target stage with the C library's functions and ordinary branches. LibraryTargets
 * takes a detector power to decibels, then through knee, slope and ceiling to an amount, and
 * processInOrderWith drives it, so this run differs from processInOrder in its targets alone.
 */
#include "Reference.h"

#include <algorithm>
#include <cmath>

#include "InOrderLoop.h"

namespace tarvo::detail
{
namespace
{
float levelDb(float power) noexcept
{
    return 10.0f * std::log10(std::max(power, 1e-12f));
}

float overKnee(float o, float knee) noexcept
{
    // The hard corner also keeps a knee of 0 out of the division below.
    if (knee < 0.01f)
        return std::max(o, 0.0f);
    const float z = o / knee;
    // Past this the curve meets the line within float rounding, and exp cannot overflow.
    if (z > 20.0f)
        return o;
    if (z < -20.0f)
        return 0.0f;
    return knee * std::log1p(std::exp(z));
}

float softCeiling(float r, float maxReduction, float ceilingKnee) noexcept
{
    if (ceilingKnee < 0.01f)
        return std::min(r, maxReduction);
    const float z = (maxReduction - r) / ceilingKnee;
    if (z > 20.0f)
        return r;
    if (z < -20.0f)
        return maxReduction;
    return maxReduction - ceilingKnee * std::log1p(std::exp(z));
}

// 20 dB gives 10 - 1 = 9, which the gain 1 / (1 + g) turns into 0.1.
float amountOfDb(float reductionDb) noexcept
{
    return std::pow(10.0f, reductionDb * 0.05f) - 1.0f;
}

struct LibraryTargets
{
    const Model& m;

    float fixAmount(float power1) const noexcept
    {
        const float rf = m.slope * m.cal.fixSlopeFactor * overKnee(levelDb(power1) - m.thresholdDb, m.knee);
        return amountOfDb(softCeiling(rf, m.maxReduction, m.ceilingKnee));
    }

    float mainAmount(float power2) const noexcept
    {
        const float r = m.slopeScale * m.slope * overKnee(levelDb(power2) - m.thresholdDb, m.knee);
        return amountOfDb(softCeiling(r, m.maxReduction, m.ceilingKnee));
    }
};
} // namespace

void processWithLibraryMaths(Model& m, float* left, float* right, const float* scLeft, const float* scRight,
                             int numSamples) noexcept
{
    processInOrderWith(m, left, right, scLeft, scRight, numSamples, LibraryTargets { m });
}
} // namespace tarvo::detail
