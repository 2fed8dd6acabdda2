#include "FirKernels.h"

#if TARVO_X86_64
#include <immintrin.h>

// Built for the baseline; only this function may use AVX, and only after the
// run-time check. Separate multiplies and adds: a fused multiply-add would
// round differently from the filter's ring.
#if defined(__GNUC__) || defined(__clang__)
#define TARVO_TARGET_AVX __attribute__((target("avx")))
#else
#define TARVO_TARGET_AVX
#endif

namespace tarvo::detail
{
TARVO_TARGET_AVX void firAvx(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR,
                             int count)
{
    // Thirty-two outputs per channel at a time: eight independent sums hide the adds' latency.
    int j = 0;
    for (; j + 32 <= count; j += 32)
    {
        __m256 l0 = _mm256_setzero_ps(), l1 = _mm256_setzero_ps(), l2 = _mm256_setzero_ps(), l3 = _mm256_setzero_ps();
        __m256 r0 = _mm256_setzero_ps(), r1 = _mm256_setzero_ps(), r2 = _mm256_setzero_ps(), r3 = _mm256_setzero_ps();
        const float* inL = xL + j;
        const float* inR = xR + j;
        for (int k = 0; k < numTaps; ++k, --inL, --inR)
        {
            const __m256 t = _mm256_broadcast_ss(taps + k);
            l0 = _mm256_add_ps(l0, _mm256_mul_ps(t, _mm256_loadu_ps(inL)));
            l1 = _mm256_add_ps(l1, _mm256_mul_ps(t, _mm256_loadu_ps(inL + 8)));
            l2 = _mm256_add_ps(l2, _mm256_mul_ps(t, _mm256_loadu_ps(inL + 16)));
            l3 = _mm256_add_ps(l3, _mm256_mul_ps(t, _mm256_loadu_ps(inL + 24)));
            r0 = _mm256_add_ps(r0, _mm256_mul_ps(t, _mm256_loadu_ps(inR)));
            r1 = _mm256_add_ps(r1, _mm256_mul_ps(t, _mm256_loadu_ps(inR + 8)));
            r2 = _mm256_add_ps(r2, _mm256_mul_ps(t, _mm256_loadu_ps(inR + 16)));
            r3 = _mm256_add_ps(r3, _mm256_mul_ps(t, _mm256_loadu_ps(inR + 24)));
        }
        _mm256_storeu_ps(yL + j, l0);
        _mm256_storeu_ps(yL + j + 8, l1);
        _mm256_storeu_ps(yL + j + 16, l2);
        _mm256_storeu_ps(yL + j + 24, l3);
        _mm256_storeu_ps(yR + j, r0);
        _mm256_storeu_ps(yR + j + 8, r1);
        _mm256_storeu_ps(yR + j + 16, r2);
        _mm256_storeu_ps(yR + j + 24, r3);
    }
    for (; j + 8 <= count; j += 8)
    {
        __m256 l = _mm256_setzero_ps();
        __m256 r = _mm256_setzero_ps();
        for (int k = 0; k < numTaps; ++k)
        {
            const __m256 t = _mm256_broadcast_ss(taps + k);
            l = _mm256_add_ps(l, _mm256_mul_ps(t, _mm256_loadu_ps(xL + j - k)));
            r = _mm256_add_ps(r, _mm256_mul_ps(t, _mm256_loadu_ps(xR + j - k)));
        }
        _mm256_storeu_ps(yL + j, l);
        _mm256_storeu_ps(yR + j, r);
    }
    _mm256_zeroupper();
    firSse2(taps, numTaps, xL + j, xR + j, yL + j, yR + j, count - j);
}
} // namespace tarvo::detail
#endif
