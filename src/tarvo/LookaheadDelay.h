#pragma once

#include <cstdint>
#include <vector>

namespace tarvo
{
// A two-channel delay of a whole number of samples: the look-ahead that lets
// the detector hear the wet path's input early, and the dry path's delay that
// lines the dry input up with the wet path's latency.
struct LookaheadDelay
{
    std::vector<float> bufL;
    std::vector<float> bufR;
    std::int32_t length = 0;  // in samples; 0 means no delay
    std::int32_t index = 0;   // ring position

    // Sizes the ring for a delay of ms at the given rate, rounded in single
    // precision; allocates, so it belongs to the prepare step.
    void prepare(float ms, double sampleRate);
    // Sizes the ring for a delay of samples (0 or less: none). Allocates.
    void resize(std::int32_t samples);
    void clear() noexcept;

    // delay() over a block: out gets what in gives sample by sample, and the
    // ring ends as it would, a copy at a time rather than a step per sample.
    void delayBlock(const float* inL, const float* inR, float* outL, float* outR, int count) noexcept;

    // Swaps the given samples for the ones that entered length samples ago.
    void delay(float& left, float& right) noexcept
    {
        if (length <= 0)
            return;
        const auto i = static_cast<std::size_t>(index);
        const float outL = bufL[i];
        const float outR = bufR[i];
        bufL[i] = left;
        bufR[i] = right;
        if (++index == length)
            index = 0;
        left = outL;
        right = outR;
    }
};
} // namespace tarvo
