#pragma once

#if defined(__x86_64__) || defined(_M_X64)
#define TARVO_X86_64 1
#else
#define TARVO_X86_64 0
#endif

// Block kernels of the wet path's low-pass. Each output is summed in tap
// order, so every kernel gives the same bits as the filter's ring, sample by
// sample; the vector kernels only compute several outputs at once.
namespace tarvo::detail
{
// yL[j] = sum over k of taps[k] * xL[j - k], k in tap order, for j below count,
// and likewise on the right; xL[1 - numTaps] .. xL[count - 1] must be readable.
using FirKernel = void (*)(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR,
                           int count);

void firPlain(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count);
#if TARVO_X86_64
void firSse2(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count);
void firAvx(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count);
void firAvx512(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count);
bool cpuHasAvx() noexcept;
bool cpuHasAvx512() noexcept;
#endif

// The widest kernel this CPU runs, chosen once when the library loads.
FirKernel widestFirKernel() noexcept;
} // namespace tarvo::detail
