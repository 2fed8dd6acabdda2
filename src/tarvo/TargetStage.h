#pragma once

#include "LaneMaths.h"
#include "TargetLaw.h"

// From a detector power to the reduction amount a path aims at, for any lane
// type. The cases of the knee and the ceiling are lane masks: each lane takes
// the straight line or the curve by itself, with no branch per sample.
namespace tarvo::detail
{
template <class F>
TARVO_FORCE_INLINE F levelDbOf(F power) noexcept
{
    return 10.0f * maths::log10OfNormal(max(power, F(1e-12f)));
}

// The knee and the ceiling are softplus curves, log1p(exp(z)), that join
// straight lines outside z in -20..20; a softness under 0.01 dB is the hard
// corner itself. Each comes in three steps, its argument z, the exponential
// and the shaped result, so that a block can run each step as a loop of its
// own over independent lanes.
template <class F>
TARVO_FORCE_INLINE F kneeArgument(F overshoot, const TargetLaw& law) noexcept
{
    return overshoot / F(law.knee);
}

template <class F>
TARVO_FORCE_INLINE F kneeShaped(F overshoot, F z, F expZ, const TargetLaw& law) noexcept
{
    const F soft = F(law.knee) * maths::log1pOfPositive(expZ);
    const F shaped = select(z > F(20.0f), overshoot, select(z < F(-20.0f), F(0.0f), soft));
    return law.knee < 0.01f ? max(overshoot, F(0.0f)) : shaped;
}

template <class F>
TARVO_FORCE_INLINE F ceilingArgument(F reduction, const TargetLaw& law) noexcept
{
    return (F(law.maxReduction) - reduction) / F(law.ceilingKnee);
}

template <class F>
TARVO_FORCE_INLINE F ceilingShaped(F reduction, F z, F expZ, const TargetLaw& law) noexcept
{
    const F ceiling = law.maxReduction;
    const F soft = ceiling - F(law.ceilingKnee) * maths::log1pOfPositive(expZ);
    const F shaped = select(z > F(20.0f), reduction, select(z < F(-20.0f), ceiling, soft));
    return law.ceilingKnee < 0.01f ? min(reduction, ceiling) : shaped;
}

// The reduction amount g of a reduction in dB: the gain is 1 / (1 + g).
template <class F>
TARVO_FORCE_INLINE F amountOfDb(F reductionDb) noexcept
{
    return maths::exp10(reductionDb * 0.05f) - 1.0f;
}

template <class F>
TARVO_FORCE_INLINE F amountOfReduction(F reductionDb, const TargetLaw& law) noexcept
{
    const F z = ceilingArgument(reductionDb, law);
    return amountOfDb(ceilingShaped(reductionDb, z, maths::exp(z), law));
}

template <class F>
TARVO_FORCE_INLINE F overshootOf(F power, const TargetLaw& law) noexcept
{
    return levelDbOf(power) - F(law.thresholdDb);
}

template <class F>
TARVO_FORCE_INLINE F reductionOf(F overshoot, F z, F expZ, const TargetLaw& law) noexcept
{
    return F(law.slopeProduct) * kneeShaped(overshoot, z, expZ, law);
}

// One power at a time, as the in-order loop takes them.
template <class F>
TARVO_FORCE_INLINE F targetAmount(F power, const TargetLaw& law) noexcept
{
    const F overshoot = overshootOf(power, law);
    const F z = kneeArgument(overshoot, law);
    return amountOfReduction(reductionOf(overshoot, z, maths::exp(z), law), law);
}

// Powers in, amounts out, for count values, a multiple of F::width up to
// kTargetBlock: the steps of targetAmount, each as a loop over the block,
// whose lanes the CPU overlaps. A block that is quiet throughout takes the
// amount at rest, which is what the curves give it too.
template <class F>
void targetsOverLanes(const TargetLaw& law, float* values, int count) noexcept
{
    constexpr int w = F::width;
    bool quiet = true;
    for (int i = 0; i < count; i += w)
        quiet = quiet && allOf(F::load(values + i) <= F(law.quietPower));
    if (quiet)
    {
        for (int i = 0; i < count; i += w)
            store(values + i, F(law.atRest));
        return;
    }

    float z[kTargetBlock];
    float expZ[kTargetBlock];
    for (int i = 0; i < count; i += w)
    {
        const F overshoot = overshootOf(F::load(values + i), law);
        store(values + i, overshoot);
        store(z + i, kneeArgument(overshoot, law));
    }
    for (int i = 0; i < count; i += w)
        store(expZ + i, maths::exp(F::load(z + i)));
    for (int i = 0; i < count; i += w)
    {
        const F reduction = reductionOf(F::load(values + i), F::load(z + i), F::load(expZ + i), law);
        store(values + i, reduction);
        store(z + i, ceilingArgument(reduction, law));
    }
    for (int i = 0; i < count; i += w)
        store(expZ + i, maths::exp(F::load(z + i)));
    for (int i = 0; i < count; i += w)
    {
        const F reduction = F::load(values + i);
        store(values + i, amountOfDb(ceilingShaped(reduction, F::load(z + i), F::load(expZ + i), law)));
    }
}
} // namespace tarvo::detail
