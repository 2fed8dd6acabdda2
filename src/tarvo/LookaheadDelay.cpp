#include "LookaheadDelay.h"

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

void LookaheadDelay::clear() noexcept
{
    std::fill(bufL.begin(), bufL.end(), 0.0f);
    std::fill(bufR.begin(), bufR.end(), 0.0f);
    index = 0;
}
} // namespace tarvo
