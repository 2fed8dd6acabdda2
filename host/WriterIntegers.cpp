#include "WriterIntegers.h"

#include <juce_core/juce_core.h>

#include <limits>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ORVEL_WRITER_INTEGERS_SSE2 1
#endif

namespace host
{
namespace
{
constexpr double kHighest = std::numeric_limits<int>::max();

int toWriterInteger(float sample) noexcept
{
    const double s = sample;
    if (s <= -1.0)
        return std::numeric_limits<int>::min();
    if (s >= 1.0)
        return std::numeric_limits<int>::max();
    return juce::roundToInt(kHighest * s);
}

#if ORVEL_WRITER_INTEGERS_SSE2
__m128 select(__m128 mask, __m128 ifSet, __m128 otherwise) noexcept
{
    return _mm_or_ps(_mm_and_ps(mask, ifSet), _mm_andnot_ps(mask, otherwise));
}

// roundToInt adds 1.5 * 2^52 to the double and takes the low word of the sum.
__m128d roundingSum(__m128 twoInLowHalf) noexcept
{
    return _mm_add_pd(_mm_mul_pd(_mm_cvtps_pd(twoInLowHalf), _mm_set1_pd(kHighest)), _mm_set1_pd(6755399441055744.0));
}

// Four samples to four integers. A float compares with -1 and 1 as its double does.
__m128i fourIntegers(__m128 samples) noexcept
{
    const __m128 first = _mm_castpd_ps(roundingSum(samples));
    const __m128 second = _mm_castpd_ps(roundingSum(_mm_movehl_ps(samples, samples)));
    const __m128 rounded = _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 lowest = _mm_castsi128_ps(_mm_set1_epi32(std::numeric_limits<int>::min()));
    const __m128 highest = _mm_castsi128_ps(_mm_set1_epi32(std::numeric_limits<int>::max()));
    const __m128 clipped = select(_mm_cmple_ps(samples, _mm_set1_ps(-1.0f)), lowest, rounded);
    return _mm_castps_si128(select(_mm_cmpge_ps(samples, _mm_set1_ps(1.0f)), highest, clipped));
}
#endif
} // namespace

void toWriterIntegers(const float* source, int* dest, int numSamples) noexcept
{
    int i = 0;
#if ORVEL_WRITER_INTEGERS_SSE2
    for (; i + 4 <= numSamples; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), fourIntegers(_mm_loadu_ps(source + i)));
#endif
    for (; i < numSamples; ++i)
        dest[i] = toWriterInteger(source[i]);
}
} // namespace host
