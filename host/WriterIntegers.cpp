#include "WriterIntegers.h"

#include <juce_core/juce_core.h>

#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ORVEL_WRITER_INTEGERS_AVX2 1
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

#if ORVEL_WRITER_INTEGERS_AVX2
// roundToInt adds 1.5 * 2^52 to the double and takes the low word of the sum.
__attribute__((target("avx2"))) __m256d roundingSums(__m128 four) noexcept
{
    return _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(four), _mm256_set1_pd(kHighest)),
                         _mm256_set1_pd(6755399441055744.0));
}

// Eight samples at a time, as long as eight are left; returns how many it did.
// A float compares with -1 and 1 as its double does.
__attribute__((target("avx2"))) int eightAtATime(const float* source, int* dest, int numSamples) noexcept
{
    const __m256 lowest = _mm256_castsi256_ps(_mm256_set1_epi32(std::numeric_limits<int>::min()));
    const __m256 highest = _mm256_castsi256_ps(_mm256_set1_epi32(std::numeric_limits<int>::max()));
    int i = 0;
    for (; i + 8 <= numSamples; i += 8)
    {
        const __m256 samples = _mm256_loadu_ps(source + i);
        const __m256 first = _mm256_castpd_ps(roundingSums(_mm256_castps256_ps128(samples)));
        const __m256 second = _mm256_castpd_ps(roundingSums(_mm256_extractf128_ps(samples, 1)));
        // The low words of each half's four sums, then the halves' pairs in order.
        const __m256 pairs = _mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 rounded =
            _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(pairs), _MM_SHUFFLE(3, 1, 2, 0)));
        const __m256 clipped =
            _mm256_blendv_ps(rounded, lowest, _mm256_cmp_ps(samples, _mm256_set1_ps(-1.0f), _CMP_LE_OQ));
        const __m256 result =
            _mm256_blendv_ps(clipped, highest, _mm256_cmp_ps(samples, _mm256_set1_ps(1.0f), _CMP_GE_OQ));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), _mm256_castps_si256(result));
    }
    return i;
}
#endif
} // namespace

void toWriterIntegers(const float* source, int* dest, int numSamples) noexcept
{
    int i = 0;
#if ORVEL_WRITER_INTEGERS_AVX2
    static const bool avx2 = juce::SystemStats::hasAVX2();
    if (avx2)
        i = eightAtATime(source, dest, numSamples);
#endif
    for (; i < numSamples; ++i)
        dest[i] = toWriterInteger(source[i]);
}
} // namespace host
