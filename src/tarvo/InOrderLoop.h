/*
 * Runs the whole signal path for each sample: the gain is applied to delayed audio, while the
 * detector listens to the undelayed input or the sidechain. The detector's two smoothed powers
 * become reduction amounts, which the mode combines into one value for the gain update. Makeup,
 * the low-pass and the mix with the delayed dry signal follow. State lives in the Model between
 * calls, except that the gain works on a local copy written back at the end.
 */
#pragma once

#include "Processing.h"
#include "SampleSteps.h"

namespace tarvo::detail
{
// Model::process one sample after another, in the written order of the steps.
// Targets turns the fast and the main detector power into the amounts the Fix
// and the main path aim at: fixAmount(power1), mainAmount(power2).
template <class Targets>
void processInOrderWith(Model& m, float* left, float* right, const float* scLeft, const float* scRight, int numSamples,
                        const Targets& targets) noexcept
{
    if (numSamples < 1)
        return;
    const CallConstants k = callConstantsOf(m);
    ReductionState gain { m.smoothed, m.reduction, m.appliedGain };

    for (int i = 0; i < numSamples; ++i)
    {
        const float xL = left[i];
        const float xR = right[i];

        float dL = xL;
        float dR = xR;
        m.lookahead.delay(dL, dR);
        // This is the gain left by the previous sample; the update further down takes effect from
        // the next one.
        const float preL = gain.appliedGain * dL;
        const float preR = gain.appliedGain * dR;

        float eL = xL;
        float eR = xR;
        if (m.params.sidechainExt)
        {
            // A missing left sidechain counts as silence, and a missing right one repeats the
            // left, taken before the low cut changes it.
            eL = scLeft != nullptr ? scLeft[i] : 0.0f;
            eR = scRight != nullptr ? scRight[i] : eL;
        }
        if (m.lowCutOn)
        {
            if (m.lowCutL.on)
                eL = m.lowCutL.process(eL);
            if (m.lowCutR.on)
                eR = m.lowCutR.process(eR);
        }
        const float p = detectorPower(eL, eR);

        m.power1 = glide(m.power1, p, m.detectorCoef);
        m.power2 = glide(m.power2, p, m.levelCoef);

        const float target = targets.mainAmount(m.power2);

        float fast = 0.0f;
        // In man mode fixState is not advanced and keeps its last value.
        if (k.mode != ArMode::man)
        {
            m.fixState = fixStep(m.fixState, targets.fixAmount(m.power1), m.fixAttackCoef, m.fixReleaseFactor);
            fast = m.fixState;
        }
        if (k.mode == ArMode::man)
        {
            m.manState = manualStep(m.manState, target * m.manTargetFactor + k.manualFloor, m.manAttackCoef,
                                    m.releaseBias, m.releaseStep);
            fast = manualOutput(m.manState, k.manualFloor);
        }
        else if (k.mode == ArMode::fixMan)
        {
            m.fixManState = manualStep(m.fixManState, target * m.fixManTargetFactor + k.manualFloor,
                                       m.fixManAttackCoef, m.releaseBias, m.releaseStep);
            // The larger of the two amounts wins; fixManState is separate from manState, so the
            // modes don't disturb each other's state.
            fast = std::max(manualOutput(m.fixManState, k.manualFloor), m.fixState);
        }
        gain.update(fast, m.smoothCoef, k);

        m.makeup = glide(m.makeup, m.makeupTarget, m.coef8ms);
        float yL = m.makeup * preL;
        float yR = m.makeup * preR;
        if (m.fir.on)
            m.fir.filterInOrder(yL, yR);

        m.onRamp = glide(m.onRamp, k.bypassTarget, m.coef10ms);
        m.mix = glide(m.mix, m.params.parallel, m.coef8ms);
        // At w = 0 the output is the delayed dry signal, at w = 1 the wet one.
        const float w = m.mix * m.onRamp;
        float dryL = xL;
        float dryR = xR;
        m.dryDelay.delay(dryL, dryR);
        left[i] = dryL + (yL - dryL) * w;
        right[i] = dryR + (yR - dryR) * w;
    }

    // The copies go back first, so that resetNonFiniteStates works on this call's values.
    m.smoothed = gain.smoothed;
    m.reduction = gain.reduction;
    m.appliedGain = gain.appliedGain;
    resetNonFiniteStates(m);
}
} // namespace tarvo::detail
