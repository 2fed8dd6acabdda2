#include "Processing.h"
#include "SampleSteps.h"

#include <algorithm>

namespace tarvo::detail
{
namespace
{
constexpr int kChunk = 128;
// Filters up to this length run as blocks over a linear copy of their history
// on the stack; longer ones run sample by sample on their rings.
constexpr int kMaxBlockTaps = 512;
constexpr int kHistory = kMaxBlockTaps - 1;
static_assert(kChunk % kTargetLanes == 0 && kChunk <= kTargetBlock, "a chunk is one block of target lanes");

struct Chunk
{
    float delayedL[kChunk];
    float delayedR[kChunk];
    float fixTarget[kChunk];  // detector powers, then the amounts the paths aim at
    float mainTarget[kChunk];
    float makeup[kChunk];
    float wetShare[kChunk];
    float wetL[kHistory + kChunk];  // the filter's history, then this chunk's wet input
    float wetR[kHistory + kChunk];
    float filteredL[kChunk];
    float filteredR[kChunk];
};

// The target kernels take whole groups of lanes: the tail of a short chunk
// is padded with silence, whose amounts nobody reads.
void runTargets(TargetKernel kernel, const TargetLaw& law, float* values, int count) noexcept
{
    const int padded = (count + kTargetLanes - 1) / kTargetLanes * kTargetLanes;
    std::fill(values + count, values + padded, 0.0f);
    kernel(law, values, padded);
}

// Everything that does not depend on the gain: look-ahead, detector, glides.
void runDetector(Model& m, const float* xL, const float* xR, const float* scL, const float* scR, int count,
                 const CallConstants& k, Chunk& c) noexcept
{
    for (int i = 0; i < count; ++i)
    {
        c.delayedL[i] = xL[i];
        c.delayedR[i] = xR[i];
        m.lookahead.delay(c.delayedL[i], c.delayedR[i]);
    }

    // Locals rather than members: the stores into the chunk could alias the
    // model as far as the compiler knows, and would pin every state to memory.
    const bool external = m.params.sidechainExt;
    const bool lowCut = m.lowCutOn;
    Biquad lowCutL = m.lowCutL;
    Biquad lowCutR = m.lowCutR;
    const float detectorCoef = m.detectorCoef;
    const float levelCoef = m.levelCoef;
    const float makeupTarget = m.makeupTarget;
    const float coef8ms = m.coef8ms;
    const float coef10ms = m.coef10ms;
    const float parallel = m.params.parallel;
    float power1 = m.power1;
    float power2 = m.power2;
    float makeup = m.makeup;
    float onRamp = m.onRamp;
    float mix = m.mix;
    for (int i = 0; i < count; ++i)
    {
        float eL = xL[i];
        float eR = xR[i];
        if (external)
        {
            eL = scL != nullptr ? scL[i] : 0.0f;
            eR = scR != nullptr ? scR[i] : eL;
        }
        if (lowCut)
        {
            if (lowCutL.on)
                eL = lowCutL.process(eL);
            if (lowCutR.on)
                eR = lowCutR.process(eR);
        }
        const float p = detectorPower(eL, eR);
        power1 = glide(power1, p, detectorCoef);
        power2 = glide(power2, p, levelCoef);
        c.fixTarget[i] = power1;
        c.mainTarget[i] = power2;
        makeup = glide(makeup, makeupTarget, coef8ms);
        c.makeup[i] = makeup;
        onRamp = glide(onRamp, k.bypassTarget, coef10ms);
        mix = glide(mix, parallel, coef8ms);
        c.wetShare[i] = mix * onRamp;
    }
    m.lowCutL = lowCutL;
    m.lowCutR = lowCutR;
    m.power1 = power1;
    m.power2 = power2;
    m.makeup = makeup;
    m.onRamp = onRamp;
    m.mix = mix;
}

// The attack/release recursion and the gain stage; writes the wet input.
template <ArMode mode>
void runGain(Model& m, int count, const CallConstants& k, const Chunk& c, float* wetL, float* wetR) noexcept
{
    const bool man = mode == ArMode::man;
    const float fixAttackCoef = m.fixAttackCoef;
    const float fixReleaseFactor = m.fixReleaseFactor;
    const float targetFactor = man ? m.manTargetFactor : m.fixManTargetFactor;
    const float manualAttackCoef = man ? m.manAttackCoef : m.fixManAttackCoef;
    const float releaseBias = m.releaseBias;
    const float releaseStep = m.releaseStep;
    const float smoothCoef = m.smoothCoef;
    float fixState = m.fixState;
    float manual = man ? m.manState : m.fixManState;
    ReductionState gain { m.smoothed, m.reduction, m.appliedGain };
    for (int i = 0; i < count; ++i)
    {
        const float appliedGain = gain.appliedGain;
        float fast = 0.0f;
        if constexpr (mode != ArMode::man)
        {
            fixState = fixStep(fixState, c.fixTarget[i], fixAttackCoef, fixReleaseFactor);
            fast = fixState;
        }
        if constexpr (mode != ArMode::fix)
        {
            const float v = c.mainTarget[i] * targetFactor + k.manualFloor;
            manual = manualStep(manual, v, manualAttackCoef, releaseBias, releaseStep);
            fast = mode == ArMode::man ? manualOutput(manual, k.manualFloor)
                                       : std::max(manualOutput(manual, k.manualFloor), fixState);
        }
        gain.update(fast, smoothCoef, k);
        wetL[i] = c.makeup[i] * (appliedGain * c.delayedL[i]);
        wetR[i] = c.makeup[i] * (appliedGain * c.delayedR[i]);
    }
    m.fixState = fixState;
    if constexpr (mode == ArMode::man)
        m.manState = manual;
    if constexpr (mode == ArMode::fixMan)
        m.fixManState = manual;
    m.smoothed = gain.smoothed;
    m.reduction = gain.reduction;
    m.appliedGain = gain.appliedGain;
}

// Filters the chunk's wet input in place of the ring, leaving the ring as
// the sample-by-sample filter would.
void runLowpass(FirLowpass& fir, FirKernel kernel, int count, Chunk& c) noexcept
{
    const auto n = static_cast<int>(fir.taps.size());
    float* wetL = c.wetL + kHistory;
    float* wetR = c.wetR + kHistory;
    if (n > kMaxBlockTaps)
    {
        for (int i = 0; i < count; ++i)
        {
            c.filteredL[i] = wetL[i];
            c.filteredR[i] = wetR[i];
            fir.filterInOrder(c.filteredL[i], c.filteredR[i]);
        }
        return;
    }

    // The ring's last n - 1 inputs, oldest first, just before the chunk's.
    float* ringL = fir.histL.data();
    float* ringR = fir.histR.data();
    const int older = n - 1 - fir.pos;
    std::copy(ringL + fir.pos + 1, ringL + n, wetL - (n - 1));
    std::copy(ringR + fir.pos + 1, ringR + n, wetR - (n - 1));
    std::copy(ringL, ringL + fir.pos, wetL - (n - 1) + older);
    std::copy(ringR, ringR + fir.pos, wetR - (n - 1) + older);

    kernel(fir.taps.data(), n, wetL, wetR, c.filteredL, c.filteredR, count);

    int pos = fir.pos;
    for (int i = 0; i < count; ++i)
    {
        ringL[pos] = wetL[i];
        ringR[pos] = wetR[i];
        if (++pos == n)
            pos = 0;
    }
    fir.pos = pos;
}

void runMix(LookaheadDelay& dryDelay, float* left, float* right, const float* yL, const float* yR, int count,
            const Chunk& c) noexcept
{
    for (int i = 0; i < count; ++i)
    {
        float xL = left[i];
        float xR = right[i];
        dryDelay.delay(xL, xR);
        left[i] = xL + (yL[i] - xL) * c.wetShare[i];
        right[i] = xR + (yR[i] - xR) * c.wetShare[i];
    }
}
} // namespace

void processChunked(Model& m, float* left, float* right, const float* scLeft, const float* scRight, int numSamples,
                    const PathKernels& kernels) noexcept
{
    if (numSamples < 1)
        return;
    const CallConstants k = callConstantsOf(m);
    const TargetLaw fixLaw = targetLawOf(m, m.slope * m.cal.fixSlopeFactor);
    const TargetLaw mainLaw = targetLawOf(m, m.slopeScale * m.slope);

    Chunk c;
    for (int start = 0; start < numSamples; start += kChunk)
    {
        const int count = std::min(kChunk, numSamples - start);
        float* l = left + start;
        float* r = right + start;
        runDetector(m, l, r, scLeft != nullptr ? scLeft + start : nullptr, scRight != nullptr ? scRight + start : nullptr,
                    count, k, c);

        if (k.mode != ArMode::man)
            runTargets(kernels.targets, fixLaw, c.fixTarget, count);
        if (k.mode != ArMode::fix)
            runTargets(kernels.targets, mainLaw, c.mainTarget, count);

        float* wetL = c.wetL + kHistory;
        float* wetR = c.wetR + kHistory;
        switch (k.mode)
        {
        case ArMode::fix: runGain<ArMode::fix>(m, count, k, c, wetL, wetR); break;
        case ArMode::fixMan: runGain<ArMode::fixMan>(m, count, k, c, wetL, wetR); break;
        case ArMode::man: runGain<ArMode::man>(m, count, k, c, wetL, wetR); break;
        }

        if (m.fir.on)
        {
            runLowpass(m.fir, kernels.fir, count, c);
            runMix(m.dryDelay, l, r, c.filteredL, c.filteredR, count, c);
        }
        else
        {
            runMix(m.dryDelay, l, r, wetL, wetR, count, c);
        }
    }
    resetNonFiniteStates(m);
}

PathKernels widestKernels() noexcept
{
    return { widestFirKernel(), widestTargetKernel() };
}
} // namespace tarvo::detail

namespace tarvo
{
void Model::process(float* left, float* right, const float* scLeft, const float* scRight, int numSamples) noexcept
{
    detail::processChunked(*this, left, right, scLeft, scRight, numSamples, detail::widestKernels());
}
} // namespace tarvo
