#include "FirKernels.h"

#if TARVO_X86_64 && defined(_MSC_VER)
#include <intrin.h>
#endif

namespace tarvo::detail
{
void firPlain(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count)
{
    for (int j = 0; j < count; ++j)
    {
        float sumL = 0.0f;
        float sumR = 0.0f;
        for (int k = 0; k < numTaps; ++k)
        {
            sumL += taps[k] * xL[j - k];
            sumR += taps[k] * xR[j - k];
        }
        yL[j] = sumL;
        yR[j] = sumR;
    }
}

#if TARVO_X86_64
bool cpuHasAvx() noexcept
{
#if defined(_MSC_VER)
    // AVX needs the CPU's flag and the OS saving the upper register halves.
    int info[4] = {};
    __cpuid(info, 1);
    const bool osSaves = (info[2] & (1 << 27)) != 0;
    const bool avx = (info[2] & (1 << 28)) != 0;
    return osSaves && avx && (_xgetbv(0) & 6) == 6;
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
#endif
}
#endif
} // namespace tarvo::detail
