#include "FirKernels.h"

// This file alone is built for AVX-512 (see CMakeLists.txt); it runs only
// after the run-time check. Separate multiplies and adds: a fused
// multiply-add would round differently from the filter's ring.
#if TARVO_X86_64
#include <immintrin.h>

#include "ForceInline.h"

namespace tarvo::detail
{
namespace
{
constexpr int kWidth = 16;
constexpr int kSums = 4;  // vectors of outputs per channel at a time, each named in the steps below
constexpr int kSpan = kWidth * (kSums - 1);

struct Sums
{
    __m512 l[kSums];
    __m512 r[kSums];
};

// One step's product of tap k + kWidth * q with the input vector for sums
// q to last, unrolled, so that every sum stays in a register.
template <int q, int last>
TARVO_FORCE_INLINE void addTap(Sums& s, const float* taps, int k, __m512 inL, __m512 inR)
{
    const __m512 t = _mm512_set1_ps(taps[k + kWidth * q]);
    s.l[q] = _mm512_add_ps(s.l[q], _mm512_mul_ps(t, inL));
    s.r[q] = _mm512_add_ps(s.r[q], _mm512_mul_ps(t, inR));
    if constexpr (q < last)
        addTap<q + 1, last>(s, taps, k, inL, inR);
}

// Sum q holds the outputs kWidth * q further on, so the input vector that
// meets tap k in sum 0 meets tap k + kWidth * q in sum q: one load serves
// every sum. Steps k in [from, to) feed the sums first..last, each of them
// still in tap order.
template <int first, int last>
TARVO_FORCE_INLINE void addTaps(Sums& s, const float* taps, const float* xL, const float* xR, int from, int to)
{
    for (int k = from; k < to; ++k)
        addTap<first, last>(s, taps, k, _mm512_loadu_ps(xL - k), _mm512_loadu_ps(xR - k));
}
} // namespace

void firAvx512(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count)
{
    // Sixty-four outputs per channel at a time; a filter shorter than the
    // sums' span, and the last outputs, go to the AVX kernel.
    int j = 0;
    if (numTaps >= kSpan)
    {
        for (; j + kWidth * kSums <= count; j += kWidth * kSums)
        {
            Sums s;
            for (int q = 0; q < kSums; ++q)
                s.l[q] = s.r[q] = _mm512_setzero_ps();
            const float* inL = xL + j;
            const float* inR = xR + j;
            // Each sum joins as its first tap comes up and leaves after its last.
            const int n = numTaps;
            addTaps<3, 3>(s, taps, inL, inR, -3 * kWidth, -2 * kWidth);
            addTaps<2, 3>(s, taps, inL, inR, -2 * kWidth, -kWidth);
            addTaps<1, 3>(s, taps, inL, inR, -kWidth, 0);
            addTaps<0, 3>(s, taps, inL, inR, 0, n - kSpan);
            addTaps<0, 2>(s, taps, inL, inR, n - kSpan, n - 2 * kWidth);
            addTaps<0, 1>(s, taps, inL, inR, n - 2 * kWidth, n - kWidth);
            addTaps<0, 0>(s, taps, inL, inR, n - kWidth, n);
            for (int q = 0; q < kSums; ++q)
            {
                _mm512_storeu_ps(yL + j + kWidth * q, s.l[q]);
                _mm512_storeu_ps(yR + j + kWidth * q, s.r[q]);
            }
        }
    }
    _mm256_zeroupper();
    firAvx(taps, numTaps, xL + j, xR + j, yL + j, yR + j, count - j);
}
} // namespace tarvo::detail
#endif
