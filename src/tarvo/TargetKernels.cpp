#include "TargetKernels.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "LanesPlain.h"
#include "Model.h"
#include "TargetStage.h"

#if TARVO_X86_64 && defined(_MSC_VER)
#include <intrin.h>
#endif

namespace tarvo::detail
{
TargetLaw targetLawOf(const Model& m, float slopeProduct) noexcept
{
    TargetLaw law { m.thresholdDb, m.knee, m.maxReduction, m.ceilingKnee, slopeProduct, 0.0f, 0.0f };
    // One dB under the point where the knee's result becomes exactly 0, so
    // that the logarithm's rounding cannot matter. Under the level floor of
    // -120 dB no power is certain to be quiet.
    const double kneeWidth = m.knee < 0.01f ? 0.0 : 20.0 * static_cast<double>(m.knee);
    const double quietDb = static_cast<double>(m.thresholdDb) - kneeWidth - 1.0;
    law.quietPower = quietDb <= -120.0
                         ? std::numeric_limits<float>::quiet_NaN()
                         : static_cast<float>(std::min(std::pow(10.0, quietDb / 10.0), static_cast<double>(FLT_MAX)));
    // The curves' own result for an overshoot of nothing.
    law.atRest = amountOfReduction(plain::Float(slopeProduct) * 0.0f, law).v;
    return law;
}

void targetsPlain(const TargetLaw& law, float* values, int count)
{
    targetsOverLanes<plain::Float>(law, values, count);
}

#if TARVO_X86_64
bool cpuHasAvx2() noexcept
{
#if defined(_MSC_VER)
    // AVX2 needs the CPU's flag and the OS saving the upper register halves.
    int info[4] = {};
    __cpuid(info, 1);
    const bool osSaves = (info[2] & (1 << 27)) != 0 && (_xgetbv(0) & 6) == 6;
    __cpuidex(info, 7, 0);
    return osSaves && (info[1] & (1 << 5)) != 0;
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#endif
}
#endif

} // namespace tarvo::detail
