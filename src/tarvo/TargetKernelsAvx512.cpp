#include "TargetKernels.h"

// This file alone is built for AVX-512 (see CMakeLists.txt), as the AVX2 one
// is for AVX2; it runs only after the run-time check.
#if TARVO_X86_64
#include "LanesAvx512.h"
#include "LanesTwice.h"
#include "TargetStage.h"

namespace tarvo::detail
{
void targetsAvx512(const TargetLaw& law, float* values, int count)
{
    targetsOverLanes<twice::Fourfold<avx512::Float>>(law, values, count);
    _mm256_zeroupper();
}
} // namespace tarvo::detail
#endif
