/*
 * Filters both channels in groups of sixteen outputs, then four, and leaves the last zero to three
 * to firPlain. With count = 23 that is 16, 4 and 3. Every lane adds its products in the same tap
 * order as firPlain.
 */
#include "FirKernels.h"

#if TARVO_X86_64
#include <emmintrin.h>

namespace tarvo::detail
{
// SSE2 is part of every x86-64 CPU: the baseline.
void firSse2(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count)
{
    // Sixteen outputs per channel at a time: eight independent sums hide the adds' latency.
    int j = 0;
    for (; j + 16 <= count; j += 16)
    {
        __m128 l0 = _mm_setzero_ps(), l1 = _mm_setzero_ps(), l2 = _mm_setzero_ps(), l3 = _mm_setzero_ps();
        __m128 r0 = _mm_setzero_ps(), r1 = _mm_setzero_ps(), r2 = _mm_setzero_ps(), r3 = _mm_setzero_ps();
        const float* inL = xL + j;
        const float* inR = xR + j;
        // Stepping the inputs back one sample per tap puts xL[j + i - k] in lane i of l0. The
        // loads are unaligned because the address moves by a single float.
        for (int k = 0; k < numTaps; ++k, --inL, --inR)
        {
            const __m128 t = _mm_set1_ps(taps[k]);
            l0 = _mm_add_ps(l0, _mm_mul_ps(t, _mm_loadu_ps(inL)));
            l1 = _mm_add_ps(l1, _mm_mul_ps(t, _mm_loadu_ps(inL + 4)));
            l2 = _mm_add_ps(l2, _mm_mul_ps(t, _mm_loadu_ps(inL + 8)));
            l3 = _mm_add_ps(l3, _mm_mul_ps(t, _mm_loadu_ps(inL + 12)));
            r0 = _mm_add_ps(r0, _mm_mul_ps(t, _mm_loadu_ps(inR)));
            r1 = _mm_add_ps(r1, _mm_mul_ps(t, _mm_loadu_ps(inR + 4)));
            r2 = _mm_add_ps(r2, _mm_mul_ps(t, _mm_loadu_ps(inR + 8)));
            r3 = _mm_add_ps(r3, _mm_mul_ps(t, _mm_loadu_ps(inR + 12)));
        }
        // Later groups still read up to numTaps - 1 samples behind their own start, so the outputs
        // must not overwrite the inputs.
        _mm_storeu_ps(yL + j, l0);
        _mm_storeu_ps(yL + j + 4, l1);
        _mm_storeu_ps(yL + j + 8, l2);
        _mm_storeu_ps(yL + j + 12, l3);
        _mm_storeu_ps(yR + j, r0);
        _mm_storeu_ps(yR + j + 4, r1);
        _mm_storeu_ps(yR + j + 8, r2);
        _mm_storeu_ps(yR + j + 12, r3);
    }
    for (; j + 4 <= count; j += 4)
    {
        __m128 l = _mm_setzero_ps();
        __m128 r = _mm_setzero_ps();
        for (int k = 0; k < numTaps; ++k)
        {
            const __m128 t = _mm_set1_ps(taps[k]);
            l = _mm_add_ps(l, _mm_mul_ps(t, _mm_loadu_ps(xL + j - k)));
            r = _mm_add_ps(r, _mm_mul_ps(t, _mm_loadu_ps(xR + j - k)));
        }
        _mm_storeu_ps(yL + j, l);
        _mm_storeu_ps(yR + j, r);
    }
    // All four pointers move by j together, so the samples before xL + j serve as the history
    // here.
    firPlain(taps, numTaps, xL + j, xR + j, yL + j, yR + j, count - j);
}
} // namespace tarvo::detail
#endif
