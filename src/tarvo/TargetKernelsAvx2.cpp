#include "TargetKernels.h"

// This file alone is built for AVX2 (see CMakeLists.txt); it instantiates the
// lane templates for the AVX2 lanes only, so no code built for AVX2 is shared
// with the other paths. It runs only after the run-time check.
#if TARVO_X86_64
#include "LanesAvx2.h"
#include "LanesTwice.h"
#include "TargetStage.h"

namespace tarvo::detail
{
void targetsAvx2(const TargetLaw& law, float* values, int count)
{
    targetsOverLanes<twice::Fourfold<avx2::Float>>(law, values, count);
    _mm256_zeroupper();
}
} // namespace tarvo::detail
#endif
