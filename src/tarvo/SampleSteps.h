#pragma once

#include <algorithm>
#include <cmath>

#include "Model.h"

// The per-sample arithmetic of the model, shared by the in-order loop and the
// chunked one so that both evaluate every value by the same expression.
namespace tarvo::detail
{
enum class ArMode
{
    fix,
    fixMan,
    man
};

// Indices outside 0..2 are clamped, as knob values are.
inline ArMode arModeOf(std::int32_t index) noexcept
{
    return index <= 0 ? ArMode::fix : index == 1 ? ArMode::fixMan : ArMode::man;
}

// Fixed for a whole call of process.
struct CallConstants
{
    ArMode mode;
    float bypassTarget;  // 1 while active, 0 while bypassed
    float manualFloor;
    float weight;        // the smoothed reduction's share of the applied one
    float oneMinusWeight;
};

inline CallConstants callConstantsOf(const Model& m) noexcept
{
    const float weight = std::min(std::max(m.cal.smoothWeight, 0.0f), 0.95f);
    return { arModeOf(m.params.arMode), m.params.active ? 1.0f : 0.0f, std::max(m.cal.manualFloor, 0.0f), weight,
             1.0f - weight };
}

inline float glide(float state, float target, float coef) noexcept
{
    return state + (target - state) * coef;
}

inline float detectorPower(float left, float right) noexcept
{
    // The factor 2 makes a sine's mean power its peak squared.
    return 2.0f * std::max(left * left, right * right);
}

inline float levelDb(float power) noexcept
{
    return 10.0f * std::log10(std::max(power, 1e-12f));
}

// The knee and the ceiling are softplus curves, log1p(exp(z)), that join
// straight lines outside z in -20..20. Each is also given in halves, the
// straight part or z, and the soft part from exp(z), so that a block can run
// the exponentials and the logarithms of many samples as loops of their own.
struct Shaped
{
    float value;  // the result, or z where soft
    bool soft;
};

inline Shaped kneeOutsideSoft(float o, float knee) noexcept
{
    if (knee < 0.01f)
        return { std::max(o, 0.0f), false };
    const float z = o / knee;
    if (z > 20.0f)
        return { o, false };
    if (z < -20.0f)
        return { 0.0f, false };
    return { z, true };
}

inline float kneeSoft(float expZ, float knee) noexcept
{
    return knee * std::log1p(expZ);
}

// Soft knee of the overshoot o over the threshold, in dB.
inline float overKnee(float o, float knee) noexcept
{
    const Shaped s = kneeOutsideSoft(o, knee);
    return s.soft ? kneeSoft(std::exp(s.value), knee) : s.value;
}

inline Shaped ceilingOutsideSoft(float r, float maxReduction, float ceilingKnee) noexcept
{
    if (ceilingKnee < 0.01f)
        return { std::min(r, maxReduction), false };
    const float z = (maxReduction - r) / ceilingKnee;
    if (z > 20.0f)
        return { r, false };
    if (z < -20.0f)
        return { maxReduction, false };
    return { z, true };
}

inline float ceilingSoft(float expZ, float maxReduction, float ceilingKnee) noexcept
{
    return maxReduction - ceilingKnee * std::log1p(expZ);
}

// Soft ceiling of a reduction r in dB.
inline float softCeiling(float r, float maxReduction, float ceilingKnee) noexcept
{
    const Shaped s = ceilingOutsideSoft(r, maxReduction, ceilingKnee);
    return s.soft ? ceilingSoft(std::exp(s.value), maxReduction, ceilingKnee) : s.value;
}

// The reduction amount g of a reduction in dB: the gain is 1 / (1 + g).
inline float amountOfDb(float reductionDb) noexcept
{
    return std::pow(10.0f, reductionDb * 0.05f) - 1.0f;
}

// Attack by a one-pole; release decays g / (1 + g), the share of the signal
// taken away, by a fixed factor per sample.
inline float fixStep(float state, float target, float attackCoef, float releaseFactor) noexcept
{
    if (target > state)
        return glide(state, target, attackCoef);
    const float q = state / (state + 1.0f) * releaseFactor;
    return std::max(q / std::max(1.0f - q, 1e-6f), target);
}

// Manual path: v is the target already scaled and lifted by the floor.
inline float manualStep(float state, float v, float attackCoef, float bias, float step) noexcept
{
    if (v > state)
        return glide(state, v, attackCoef);
    return std::max(state - (state + bias) * step, v);
}

inline float manualOutput(float state, float floor) noexcept
{
    return std::max(state - floor, 0.0f);
}

// The reduction the gain stage applies: part fast, part smoothed.
struct ReductionState
{
    float smoothed;
    float reduction;
    float appliedGain;

    void update(float fast, float smoothCoef, const CallConstants& k) noexcept
    {
        smoothed = glide(smoothed, fast, smoothCoef);
        reduction = k.oneMinusWeight * fast + k.weight * smoothed;
        appliedGain = 1.0f / (1.0f + reduction);
    }
};
} // namespace tarvo::detail
