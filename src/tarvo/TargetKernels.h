#pragma once

#include "FirKernels.h"
#include "TargetLaw.h"

// Block kernels of the target stage, one per lane width. All run the same
// lane functions, so every kernel gives the bits of the in-order loop.
namespace tarvo::detail
{
// Turns values[0..count) from detector powers into target amounts in place.
// count must be a multiple of kTargetLanes, at most kTargetBlock; the caller
// pads the block.
using TargetKernel = void (*)(const TargetLaw& law, float* values, int count);

void targetsPlain(const TargetLaw& law, float* values, int count);
#if TARVO_X86_64
void targetsSse2(const TargetLaw& law, float* values, int count);
void targetsAvx2(const TargetLaw& law, float* values, int count);
void targetsAvx512(const TargetLaw& law, float* values, int count);
bool cpuHasAvx2() noexcept;
#endif
} // namespace tarvo::detail
