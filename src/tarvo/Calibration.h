#pragma once

#include <array>

namespace tarvo
{
// The model's fixed constants, measured once on the hardware; they never change.
struct Calibration
{
    float lookaheadMs = 0.06346f;
    float detectorMs = 1.22f;
    float kneeDb = 1.22f;
    float maxReductionDb = 30.36f;
    float ceilingKneeDb = 1.98f;
    float fixSlopeFactor = 1.0f;
    float slopeScaleBase = 1.3f;
    float slopeScaleSpan = 0.3f;
    float manualFloor = 0.3341f;
    // At attack and release knob 0, 0.25, 0.5, 0.75 and 1.
    std::array<float, 5> attackMs { 1.0f, 1.5f, 157.5f, 532.6f, 2074.0f };
    std::array<float, 5> releaseRate { 782.1f, 55.2f, 17.09f, 6.724f, 0.293f };
    float levelMs = 2.811f;
    float releaseOffset = 5.686f;
    float targetDivisor = 68.11f;
    float fixAttackMs = 0.1355f;
    float fixReleaseMs = 0.2007f;
    float fixManAttackMs = 169.6f;
    float smoothMs = 26.38f;
    float smoothWeight = 0.1131f;
    float makeupOffsetDb = 0.0f;
    std::array<float, 2> lowCutHz { 40.27f, 97.51f };
    float lowCutQ = 0.3801f;
    bool firOn = true;
    float firCutoff = 0.405f;     // of the sample rate
    float firTransition = 0.03f;  // of the sample rate
    float firStopbandDb = 100.0f;
};
} // namespace tarvo
