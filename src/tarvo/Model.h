#pragma once

#include <cstdint>

#include "Biquad.h"
#include "Calibration.h"
#include "FirLowpass.h"
#include "LookaheadDelay.h"
#include "Params.h"

namespace tarvo
{
// The compressor's signal path. Plain members: the prepare step writes
// sampleRate, fir and lookahead, then calls setParams(params, true) and reset.
struct Model
{
    Calibration cal;
    double sampleRate = 48000.0;
    Params params;
    Biquad lowCutL;
    Biquad lowCutR;
    detail::FirLowpass fir;
    LookaheadDelay lookahead;
    // The dry input of the mix, delayed by the latency so that it lines up
    // with the wet path: bypassed or fully dry, the output is the input
    // exactly latencySamples() late, as the host expects.
    LookaheadDelay dryDelay;
    bool lowCutOn = false;

    float thresholdDb = 400.0f;
    float slope = 5.0f;
    float maxReduction = 31.0f;
    float knee = 1.0f;
    float ceilingKnee = 2.0f;
    float slopeScale = 1.0f;
    float manAttackCoef = 0.0f;
    float releasePerSample = 0.0f;
    float releaseBias = 1000000.0f;
    float releaseStep = 0.0f;
    float manTargetFactor = 1.0f;
    float fixManTargetFactor = 1.0f;
    float fixAttackCoef = 0.0f;
    float fixReleaseFactor = 1.0f;
    float fixManAttackCoef = 0.0f;
    float smoothCoef = 0.0f;
    float detectorCoef = 0.0f;
    float makeupTarget = 1.0f;
    float makeup = 1.0f;
    float coef8ms = 0.0f;
    float onRamp = 1.0f;
    float coef10ms = 0.0f;
    float mix = 1.0f;
    float power1 = 0.0f;
    float power2 = 0.0f;
    float levelCoef = 0.0f;
    float manState = 0.0f;
    float fixState = 0.0f;
    float fixManState = 0.0f;
    float smoothed = 0.0f;
    float reduction = 0.0f;  // amount g: the gain applied next is 1 / (1 + g)
    float appliedGain = 1.0f;

    // Readies the model for a sample rate: designs the filter, sizes the
    // look-ahead, re-applies params with the glides snapped and clears all state.
    void prepare(double newSampleRate);
    // Once per block, before process; snap jumps the glides to their targets.
    void setParams(const Params& p, bool snap) noexcept;
    void reset() noexcept;
    // In place over one stereo block; the side-chain pointers may be null.
    void process(float* left, float* right, const float* scLeft, const float* scRight, int numSamples) noexcept;

    // Look-ahead plus the filter's peak delay.
    std::int32_t latencySamples() const noexcept { return lookahead.length + (fir.on ? fir.peakIndex : 0); }
};
} // namespace tarvo
