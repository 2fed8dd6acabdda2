/*
 * Clips and scales float samples to the full 32-bit integer range, one by one, with no buffer of
 * its own.
 */
#include "WriterIntegers.h"

#include <juce_core/juce_core.h>

#include <limits>

namespace host
{
void toWriterIntegers(const float* source, int* dest, int numSamples) noexcept
{
    // A double holds 2147483647 exactly; a float would round it up to 2147483648.
    constexpr double kHighest = std::numeric_limits<int>::max();
    for (int i = 0; i < numSamples; ++i)
    {
        const double s = source[i];
        dest[i] = s <= -1.0  ? std::numeric_limits<int>::min()
                  : s >= 1.0 ? std::numeric_limits<int>::max()
                             : juce::roundToInt(kHighest * s);
    }
}
} // namespace host
