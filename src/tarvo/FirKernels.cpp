#include "FirKernels.h"

#if TARVO_X86_64 && defined(_MSC_VER)
#include <intrin.h>
#elif TARVO_X86_64
#include <cpuid.h>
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

bool cpuHasAvx512() noexcept
{
    // The foundation set's flag, and the OS saving the SSE and AVX state, the
    // mask registers and both parts of the 512-bit registers (XCR0 bits 1, 2,
    // 5, 6 and 7): without the last, the first AVX-512 instruction faults.
    constexpr unsigned kZmmState = 0xe6;
    constexpr unsigned kOsXsave = 1u << 27;
    constexpr unsigned kAvx512f = 1u << 16;
#if defined(_MSC_VER)
    int info[4] = {};
    __cpuid(info, 0);
    if (info[0] < 7)
        return false;
    __cpuid(info, 1);
    if ((static_cast<unsigned>(info[2]) & kOsXsave) == 0 || (_xgetbv(0) & kZmmState) != kZmmState)
        return false;
    __cpuidex(info, 7, 0);
    return (static_cast<unsigned>(info[1]) & kAvx512f) != 0;
#else
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & kOsXsave) == 0)
        return false;
    unsigned xcr0 = 0, xcr0High = 0;
    __asm__("xgetbv" : "=a"(xcr0), "=d"(xcr0High) : "c"(0));
    if ((xcr0 & kZmmState) != kZmmState)
        return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & kAvx512f) != 0;
#endif
}
#endif
} // namespace tarvo::detail
