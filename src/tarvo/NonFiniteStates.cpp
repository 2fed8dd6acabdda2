#include "Processing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo::detail
{
namespace
{
void resetIfNotFinite(float& state, float start) noexcept
{
    if (!std::isfinite(state))
        state = start;
}

// x - x is 0 for every finite x and NaN otherwise. Eight lanes of a fixed
// width let the compiler make vector code of it even at -O2, so the common
// case, a ring of finite samples, costs a few dozen instructions.
bool holdsNonFinite(const std::vector<float>& ring) noexcept
{
    constexpr std::size_t kLanes = 8;
    const float* v = ring.data();
    const std::size_t n = ring.size();
    int lanes[kLanes] = {};
    std::size_t i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (std::size_t j = 0; j < kLanes; ++j)
            lanes[j] |= static_cast<int>(v[i + j] - v[i + j] != 0.0f);
    int bad = 0;
    for (; i < n; ++i)
        bad |= static_cast<int>(v[i] - v[i] != 0.0f);
    for (const int lane : lanes)
        bad |= lane;
    return bad != 0;
}

void clearNonFinite(std::vector<float>& ring) noexcept
{
    if (holdsNonFinite(ring))
        std::replace_if(ring.begin(), ring.end(), [](float v) { return !std::isfinite(v); }, 0.0f);
}
} // namespace

void resetNonFiniteStates(Model& m) noexcept
{
    for (float* state : { &m.power1, &m.power2, &m.manState, &m.fixState, &m.fixManState, &m.smoothed, &m.reduction,
                          &m.lowCutL.z1, &m.lowCutL.z2, &m.lowCutR.z1, &m.lowCutR.z2 })
        resetIfNotFinite(*state, 0.0f);
    resetIfNotFinite(m.appliedGain, 1.0f);
    resetIfNotFinite(m.makeup, m.makeupTarget);
    resetIfNotFinite(m.onRamp, m.params.active ? 1.0f : 0.0f);
    resetIfNotFinite(m.mix, m.params.parallel);
    for (std::vector<float>* ring : { &m.fir.histL, &m.fir.histR, &m.lookahead.bufL, &m.lookahead.bufR,
                                      &m.dryDelay.bufL, &m.dryDelay.bufR })
        clearNonFinite(*ring);
}
} // namespace tarvo::detail
