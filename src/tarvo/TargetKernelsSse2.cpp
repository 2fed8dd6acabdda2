/*
 * Runs the shared target stage over SSE2 lanes, overwriting the powers with amounts in place.
 */
#include "TargetKernels.h"

#if TARVO_X86_64
#include "LanesSse2.h"
#include "LanesTwice.h"
#include "TargetStage.h"

namespace tarvo::detail
{
void targetsSse2(const TargetLaw& law, float* values, int count)
{
    targetsOverLanes<twice::Fourfold<sse2::Float>>(law, values, count);
}
} // namespace tarvo::detail
#endif
