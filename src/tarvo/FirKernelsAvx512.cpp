#include "FirKernels.h"

// This file alone is built for AVX-512 (see CMakeLists.txt); it runs only
// after the run-time check. Separate multiplies and adds: a fused
// multiply-add would round differently from the filter's ring.
#if TARVO_X86_64
#include "FirSharedLoads.h"
#include "LanesAvx512.h"

namespace tarvo::detail
{
// Sixty-four outputs per channel at a time; the last ones go to the AVX kernel.
void firAvx512(const float* taps, int numTaps, const float* xL, const float* xR, float* yL, float* yR, int count)
{
    const int j = sharedLoads::filterGroups<avx512::Float>(taps, numTaps, xL, xR, yL, yR, count);
    _mm256_zeroupper();
    firAvx(taps, numTaps, xL + j, xR + j, yL + j, yR + j, count - j);
}
} // namespace tarvo::detail
#endif
