#pragma once

#include <algorithm>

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

// Attack by a one-pole; release decays g / (1 + g), the share of the signal
// taken away, by a fixed factor per sample. The release's two divisions are
// skipped while attacking: a branch costs less here than computing both.
inline float fixStep(float state, float target, float attackCoef, float releaseFactor) noexcept
{
    if (target > state)
        return glide(state, target, attackCoef);
    const float q = state / (state + 1.0f) * releaseFactor;
    return std::max(q / std::max(1.0f - q, 1e-6f), target);
}

// Manual path: v is the target already scaled and lifted by the floor. Both
// ways are computed and one is chosen, without a branch that the signal
// would keep mispredicting.
inline float manualStep(float state, float v, float attackCoef, float bias, float step) noexcept
{
    const float attack = glide(state, v, attackCoef);
    const float release = std::max(state - (state + bias) * step, v);
    return v > state ? attack : release;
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
