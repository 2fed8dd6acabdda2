#include "FirKernels.h"

// This file alone is built for AVX (see CMakeLists.txt); it runs only after
// the run-time check. It uses the float operations of the eight-lane type,
// which are AVX's own. Separate multiplies and adds: a fused multiply-add
// would round differently from the filter's ring.
#if TARVO_X86_64
#include "FirSharedLoads.h"
#include "LanesAvx2.h"

namespace tarvo::detail
{
void firAvx(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count)
{
    using F = avx2::Float;
    // Thirty-two outputs per channel at a time, then eight, then the SSE2 kernel.
    int j = sharedLoads::filterGroups<F>(taps, numTaps, xL, xR, yL, yR, count);
    for (; j + F::width <= count; j += F::width)
    {
        F l(0.0f);
        F r(0.0f);
        for (int k = 0; k < numTaps; ++k)
        {
            const F t(taps[k]);
            l = l + t * F::load(xL + j - k);
            r = r + t * F::load(xR + j - k);
        }
        store(yL + j, l);
        store(yR + j, r);
    }
    _mm256_zeroupper();
    firSse2(taps, numTaps, xL + j, xR + j, yL + j, yR + j, count - j);
}
} // namespace tarvo::detail
#endif
