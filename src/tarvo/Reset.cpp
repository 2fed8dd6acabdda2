/*
 * Clears the signal history and puts the gliding values straight at their targets.
 */
#include "Model.h"

namespace tarvo
{
void Model::reset() noexcept
{
    power1 = 0.0f;
    power2 = 0.0f;
    manState = 0.0f;
    fixState = 0.0f;
    fixManState = 0.0f;
    smoothed = 0.0f;
    reduction = 0.0f;
    appliedGain = 1.0f;
    for (Biquad* section : { &lowCutL, &lowCutR })
    {
        section->z1 = 0.0f;
        section->z2 = 0.0f;
    }
    fir.clear();
    lookahead.clear();
    dryDelay.clear();
    onRamp = params.active ? 1.0f : 0.0f;
    mix = params.parallel;
    // setParams computes makeupTarget, so it has to run before reset for new settings to count.
    makeup = makeupTarget;
}
} // namespace tarvo
