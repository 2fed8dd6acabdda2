#pragma once

#include <algorithm>
#include <cmath>

namespace orvel
{
// A peak as the level meters show it: dBFS, never below -100, and -100 for silence.
inline float meterDb(float peak) noexcept
{
    return peak > 0.0f ? std::max(20.0f * std::log10(peak), -100.0f) : -100.0f;
}
} // namespace orvel
