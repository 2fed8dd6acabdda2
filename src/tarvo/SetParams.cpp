/*
 * Turns knob values and the calibration into the coefficients that the per-sample steps read. The
 * laws map gain, threshold and ratio through tables with fixed ends, and attack and release
 * through five calibrated points. setParams depends on sampleRate, so a new rate needs another
 * call.
 */
#include "LawTables.h"
#include "Model.h"

#include <algorithm>
#include <cmath>

namespace tarvo
{
namespace
{
// One-pole coefficient for a time constant, designed in double.
float coefFor(float ms, double sampleRate)
{
    // At 48 kHz, 10 ms is 480 samples and gives 1 - exp(-1 / 480), about 0.00208. The floor of
    // 0.001 ms prevents a division by zero.
    return static_cast<float>(1.0 - std::exp(-1.0 / (std::max(static_cast<double>(ms), 0.001) * 0.001 * sampleRate)));
}

float gainLawDb(float v)
{
    if (v <= 0.0f)
        return -68.93f;
    if (v >= 1.0f)
        return 27.87f;
    return lookup(kGainLaw, v);
}

float thresholdLawDb(float v)
{
    if (v < 0.005f)
        return 400.0f;  // far above any level: the knob's "Off"
    // Held flat from 0.005 on, so leaving "Off" jumps from 400 to -8.7 dB.
    if (v <= 0.01f)
        return -8.7f;
    if (v >= 1.0f)
        return -52.85f;
    return lookup(kThresholdDbfsFF, v);
}

float slopeLaw(float r)
{
    if (r <= 0.0f)
        return 0.578f;
    if (r >= 1.0f)
        return 0.861f;
    return lookup(kSlopeFF, r);
}

// Geometric interpolation between five values at knob 0, 0.25, 0.5, 0.75 and 1.
float fivePointLaw(const std::array<float, 5>& values, float knob)
{
    const float a = std::min(std::max(knob, 0.0f), 1.0f);
    if (a <= 0.0f)
        return values[0];
    if (a >= 1.0f)
        return values[4];
    // Knob 0.6 stops at i = 3, so t = (0.6 - 0.5) / 0.25 = 0.4 of the way from values[2] to
    // values[3]. The ratio needs non-zero values of one sign.
    std::size_t i = 1;
    while (static_cast<float>(i) / 4.0f < a)
        ++i;
    const float t = (a - static_cast<float>(i - 1) / 4.0f) / 0.25f;
    return values[i - 1] * std::pow(values[i] / values[i - 1], t);
}
} // namespace

void Model::setParams(const Params& p, bool snap) noexcept
{
    params = p;

    lowCutOn = p.lowCut >= 1;
    if (lowCutOn)
    {
        const float corner = p.lowCut == 1 ? cal.lowCutHz[0] : cal.lowCutHz[1];
        // A calibrated corner of 0 or less switches the sections off instead of designing a
        // filter.
        const bool designed = corner > 0.0f;
        for (Biquad* section : { &lowCutL, &lowCutR })
        {
            if (designed)
                section->setHighPass(corner, cal.lowCutQ, sampleRate);
            section->on = designed;
        }
    }

    makeupTarget = std::pow(10.0f, (gainLawDb(p.gain) + cal.makeupOffsetDb) * 0.05f);
    thresholdDb = thresholdLawDb(p.threshold);
    slope = slopeLaw(p.ratio);
    maxReduction = std::max(cal.maxReductionDb, 1.0f);
    knee = cal.kneeDb;
    ceilingKnee = cal.ceilingKneeDb;
    // Rises with the ratio knob up to 0.5 and stays at slopeScaleBase above it, but not under 0.1.
    slopeScale = std::max((std::min(std::max(p.ratio, 0.0f), 0.5f) - 0.5f) * cal.slopeScaleSpan + cal.slopeScaleBase, 0.1f);

    const float attackMs = fivePointLaw(cal.attackMs, p.attack);
    const float releaseRate = fivePointLaw(cal.releaseRate, p.release);
    manAttackCoef = coefFor(attackMs, sampleRate);
    releasePerSample = releaseRate / static_cast<float>(sampleRate);
    releaseBias = std::max(cal.releaseOffset, 0.01f);
    // With this step and bias, manualStep takes exactly releasePerSample off a state of 20, and
    // less off a smaller one.
    releaseStep = releasePerSample / (releaseBias + 20.0f);
    const float divisor = std::max(cal.targetDivisor, 1.0f);
    // An attack of 10 ms, a rate of 100 and a divisor of 1 give 1 / (0.01 * 100 + 1) = 0.5.
    manTargetFactor = 1.0f / (attackMs * 0.001f * releaseRate / divisor + 1.0f);
    fixManTargetFactor = 1.0f / (cal.fixManAttackMs * 0.001f * releaseRate / divisor + 1.0f);
    fixAttackCoef = coefFor(cal.fixAttackMs, sampleRate);
    // A factor that fixStep multiplies by, not a glide coefficient: longer releases bring it
    // nearer to 1.
    fixReleaseFactor = std::exp(-1.0f / (std::max(cal.fixReleaseMs, 0.01f) * 0.001f * static_cast<float>(sampleRate)));
    fixManAttackCoef = coefFor(cal.fixManAttackMs, sampleRate);
    smoothCoef = coefFor(cal.smoothMs, sampleRate);
    levelCoef = coefFor(cal.levelMs, sampleRate);
    detectorCoef = coefFor(cal.detectorMs, sampleRate);
    coef8ms = static_cast<float>(1.0 - std::exp(-1.0 / (0.008 * sampleRate)));
    coef10ms = static_cast<float>(1.0 - std::exp(-1.0 / (0.01 * sampleRate)));

    // Without snap these three keep their current values, so a change of settings does not make
    // them jump here.
    if (snap)
    {
        makeup = makeupTarget;
        onRamp = p.active ? 1.0f : 0.0f;
        mix = p.parallel;
    }
}
} // namespace tarvo
