#include "LookaheadDelay.h"

#include "Rings.h"

#include <algorithm>
#include <cmath>

namespace tarvo
{
void LookaheadDelay::prepare(float ms, double sampleRate)
{
    const float seconds = std::max(ms, 0.0f) * 0.001f;
    resize(static_cast<std::int32_t>(std::lroundf(static_cast<float>(sampleRate) * seconds)));
}

void LookaheadDelay::resize(std::int32_t samples)
{
    length = samples;
    const auto size = static_cast<std::size_t>(std::max(length, 0) + 1);
    bufL.assign(size, 0.0f);
    bufR.assign(size, 0.0f);
    index = 0;
}

void LookaheadDelay::delayBlock(const float* inL, const float* inR, float* outL, float* outR, int count) noexcept
{
    if (length <= 0)
    {
        std::copy(inL, inL + count, outL);
        std::copy(inR, inR + count, outR);
        return;
    }
    // The first outputs come from the ring, the rest from the block itself;
    // the ring keeps the block's last inputs, each in the slot its step used.
    const int fromOld = std::min(count, length);
    detail::copyFromRing(bufL.data(), length, index, outL, fromOld);
    detail::copyFromRing(bufR.data(), length, index, outR, fromOld);
    std::copy(inL, inL + (count - fromOld), outL + fromOld);
    std::copy(inR, inR + (count - fromOld), outR + fromOld);
    detail::copyIntoRing(bufL.data(), length, index, inL, count);
    detail::copyIntoRing(bufR.data(), length, index, inR, count);
    index = (index + count) % length;
}

void LookaheadDelay::clear() noexcept
{
    std::fill(bufL.begin(), bufL.end(), 0.0f);
    std::fill(bufR.begin(), bufR.end(), 0.0f);
    index = 0;
}
} // namespace tarvo
