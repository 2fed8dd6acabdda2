#pragma once

#include <algorithm>

// Block copies between linear arrays and the model's rings.
namespace tarvo::detail
{
// count values of a ring of the given length from slot at on, wrapping; count <= length.
inline void copyFromRing(const float* ring, int length, int at, float* out, int count) noexcept
{
    const int first = std::min(count, length - at);
    std::copy(ring + at, ring + at + first, out);
    std::copy(ring, ring + (count - first), out + first);
}

// Writes count inputs into a ring from slot at on, wrapping, as count steps
// of one slot each would: only the last length of them remain.
inline void copyIntoRing(float* ring, int length, int at, const float* in, int count) noexcept
{
    const int kept = std::min(count, length);
    const int slot = (at + (count - kept)) % length;
    const int first = std::min(kept, length - slot);
    std::copy(in + (count - kept), in + (count - kept) + first, ring + slot);
    std::copy(in + (count - kept) + first, in + count, ring);
}
} // namespace tarvo::detail
