#pragma once

#include <cstdint>
#include <vector>

namespace tarvo::detail
{
// The wet path's low-pass: a Kaiser-windowed sinc made minimum-phase, so its
// energy, and with it the delay it adds, sits in the first few taps.
struct FirLowpass
{
    std::vector<float> taps;
    std::vector<float> histL;  // input rings, one slot per tap
    std::vector<float> histR;
    std::int32_t pos = 0;      // write position in both rings
    bool on = false;
    std::int32_t peakIndex = 0;

    // Cut-off and transition as fractions of the sample rate. Allocates.
    void design(double cutoff, double transition, double stopbandDb);
    std::vector<float> minimumPhase() const;
    void clear() noexcept;

    static double kaiserBeta(double stopbandDb);
    static int tapCount(double transition, double stopbandDb);
    static std::size_t transformSize(std::size_t numTaps);
    static double besselI0(double x);
    // In place, radix 2; re.size() must be a power of two and match im.size().
    static void fft(std::vector<double>& re, std::vector<double>& im, bool inverse);

    // Filters one stereo sample, summing the products in tap order.
    void filterInOrder(float& left, float& right) noexcept
    {
        const auto n = static_cast<std::int32_t>(taps.size());
        const auto p = static_cast<std::size_t>(pos);
        histL[p] = left;
        histR[p] = right;
        float sumL = 0.0f;
        float sumR = 0.0f;
        // Tap k meets ring slot pos - k: first down to slot 0, then down from the top.
        for (std::int32_t k = 0; k <= pos; ++k)
        {
            const auto slot = static_cast<std::size_t>(pos - k);
            sumL += taps[static_cast<std::size_t>(k)] * histL[slot];
            sumR += taps[static_cast<std::size_t>(k)] * histR[slot];
        }
        for (std::int32_t k = pos + 1; k < n; ++k)
        {
            const auto slot = static_cast<std::size_t>(n + pos - k);
            sumL += taps[static_cast<std::size_t>(k)] * histL[slot];
            sumR += taps[static_cast<std::size_t>(k)] * histR[slot];
        }
        if (++pos == n)
            pos = 0;
        left = sumL;
        right = sumR;
    }
};
} // namespace tarvo::detail
