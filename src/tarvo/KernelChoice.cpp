#include "Processing.h"

namespace tarvo::detail
{
namespace
{
PathKernels pickWidest() noexcept
{
#if TARVO_X86_64
    if (cpuHasAvx512())
        return { firAvx512, targetsAvx512 };
    return { cpuHasAvx() ? firAvx : firSse2, cpuHasAvx2() ? targetsAvx2 : targetsSse2 };
#else
    return { firPlain, targetsPlain };
#endif
}

// Chosen at load time rather than on first use, so the audio thread never
// waits on an initialisation guard.
const PathKernels widest = pickWidest();
} // namespace

FirKernel widestFirKernel() noexcept
{
    return widest.fir;
}

PathKernels widestKernels() noexcept
{
    return widest;
}
} // namespace tarvo::detail
