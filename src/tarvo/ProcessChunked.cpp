#include "ForceInline.h"
#include "Processing.h"
#include "Rings.h"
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

// What the gain-independent part leaves for the gain stage of one chunk.
struct Detected
{
    int start;
    int count;
    float delayedL[kChunk];
    float delayedR[kChunk];
    float fixTarget[kChunk];  // detector powers, then the amounts the paths aim at
    float mainTarget[kChunk];
    float makeup[kChunk];
    float wetShare[kChunk];
};

struct Filtering
{
    float wetL[kHistory + kChunk];  // the filter's history, then this chunk's wet input
    float wetR[kHistory + kChunk];
    float filteredL[kChunk];
    float filteredR[kChunk];
    float dryL[kChunk];
    float dryR[kChunk];
};

// The detector, one sample at a time, its states held in locals: stores into
// the chunk could alias the model as far as the compiler knows, and would pin
// every state to memory.
struct DetectorSteps
{
    bool external;
    bool lowCut;
    Biquad lowCutL;
    Biquad lowCutR;
    float detectorCoef;
    float levelCoef;
    float power1;
    float power2;
    // The glides that do not depend on the signal, while they still move.
    bool gliding;
    float makeupTarget;
    float coef8ms;
    float coef10ms;
    float bypassTarget;
    float parallel;
    float makeup;
    float onRamp;
    float mix;
    // This chunk's input and results.
    const float* xL = nullptr;
    const float* xR = nullptr;
    const float* scL = nullptr;
    const float* scR = nullptr;
    Detected* out = nullptr;

    static DetectorSteps of(const Model& m, const CallConstants& k) noexcept
    {
        return { m.params.sidechainExt, m.lowCutOn, m.lowCutL, m.lowCutR, m.detectorCoef, m.levelCoef,
                 m.power1, m.power2, true, m.makeupTarget, m.coef8ms, m.coef10ms, k.bypassTarget,
                 m.params.parallel, m.makeup, m.onRamp, m.mix };
    }

    void store(Model& m) const noexcept
    {
        m.lowCutL = lowCutL;
        m.lowCutR = lowCutR;
        m.power1 = power1;
        m.power2 = power2;
        m.makeup = makeup;
        m.onRamp = onRamp;
        m.mix = mix;
    }

    // A glide whose next step changes nothing stays where it is for good,
    // so a chunk of such glides is a constant.
    void startChunk(Detected& d) noexcept
    {
        out = &d;
        gliding = glide(makeup, makeupTarget, coef8ms) != makeup || glide(onRamp, bypassTarget, coef10ms) != onRamp ||
                  glide(mix, parallel, coef8ms) != mix;
        if (!gliding)
        {
            std::fill(d.makeup, d.makeup + d.count, makeup);
            std::fill(d.wetShare, d.wetShare + d.count, mix * onRamp);
        }
    }

    // The side-chain choices are fixed for a call: each pair has its own loop.
    template <bool externalKey, bool lowCutOn>
    TARVO_FORCE_INLINE void step(int i) noexcept
    {
        float eL = xL[i];
        float eR = xR[i];
        if constexpr (externalKey)
        {
            eL = scL != nullptr ? scL[i] : 0.0f;
            eR = scR != nullptr ? scR[i] : eL;
        }
        if constexpr (lowCutOn)
        {
            if (lowCutL.on)
                eL = lowCutL.process(eL);
            if (lowCutR.on)
                eR = lowCutR.process(eR);
        }
        const float p = detectorPower(eL, eR);
        power1 = glide(power1, p, detectorCoef);
        power2 = glide(power2, p, levelCoef);
        out->fixTarget[i] = power1;
        out->mainTarget[i] = power2;
        if (gliding)
        {
            makeup = glide(makeup, makeupTarget, coef8ms);
            out->makeup[i] = makeup;
            onRamp = glide(onRamp, bypassTarget, coef10ms);
            mix = glide(mix, parallel, coef8ms);
            out->wetShare[i] = mix * onRamp;
        }
    }
};

// The attack/release recursion and the gain stage, one sample at a time; the
// wet input, the delayed input times its gain and the make-up, rides along in
// the recursion's spare issue slots.
template <ArMode mode>
struct GainSteps
{
    static constexpr bool man = mode == ArMode::man;
    float fixAttackCoef;
    float fixReleaseFactor;
    float targetFactor;
    float manualAttackCoef;
    float releaseBias;
    float releaseStep;
    float smoothCoef;
    float fixState;
    float manual;
    ReductionState gain;
    CallConstants k;
    // This chunk's targets in, its wet input out.
    const Detected* in = nullptr;
    float* wetL = nullptr;
    float* wetR = nullptr;

    static GainSteps of(const Model& m, const CallConstants& k) noexcept
    {
        return { m.fixAttackCoef,
                 m.fixReleaseFactor,
                 man ? m.manTargetFactor : m.fixManTargetFactor,
                 man ? m.manAttackCoef : m.fixManAttackCoef,
                 m.releaseBias,
                 m.releaseStep,
                 m.smoothCoef,
                 m.fixState,
                 man ? m.manState : m.fixManState,
                 { m.smoothed, m.reduction, m.appliedGain },
                 k };
    }

    void store(Model& m) const noexcept
    {
        m.fixState = fixState;
        if constexpr (mode == ArMode::man)
            m.manState = manual;
        if constexpr (mode == ArMode::fixMan)
            m.fixManState = manual;
        m.smoothed = gain.smoothed;
        m.reduction = gain.reduction;
        m.appliedGain = gain.appliedGain;
    }

    TARVO_FORCE_INLINE void step(int i) noexcept
    {
        const float appliedGain = gain.appliedGain;
        float fast = 0.0f;
        if constexpr (mode != ArMode::man)
        {
            fixState = fixStep(fixState, in->fixTarget[i], fixAttackCoef, fixReleaseFactor);
            fast = fixState;
        }
        if constexpr (mode != ArMode::fix)
        {
            const float v = in->mainTarget[i] * targetFactor + k.manualFloor;
            manual = manualStep(manual, v, manualAttackCoef, releaseBias, releaseStep);
            fast = mode == ArMode::man ? manualOutput(manual, k.manualFloor)
                                       : std::max(manualOutput(manual, k.manualFloor), fixState);
        }
        gain.update(fast, smoothCoef, k);
        wetL[i] = in->makeup[i] * (appliedGain * in->delayedL[i]);
        wetR[i] = in->makeup[i] * (appliedGain * in->delayedR[i]);
    }
};

// The target kernels take whole groups of lanes: the tail of a short chunk
// is padded with silence, whose amounts nobody reads.
void runTargets(TargetKernel kernel, const TargetLaw& law, float* values, int count) noexcept
{
    const int padded = (count + kTargetLanes - 1) / kTargetLanes * kTargetLanes;
    std::fill(values + count, values + padded, 0.0f);
    kernel(law, values, padded);
}

// Filters the chunk's wet input in place of the ring, leaving the ring as
// the sample-by-sample filter would.
void runLowpass(FirLowpass& fir, FirKernel kernel, int count, Filtering& f) noexcept
{
    const auto n = static_cast<int>(fir.taps.size());
    float* wetL = f.wetL + kHistory;
    float* wetR = f.wetR + kHistory;
    if (n > kMaxBlockTaps)
    {
        for (int i = 0; i < count; ++i)
        {
            f.filteredL[i] = wetL[i];
            f.filteredR[i] = wetR[i];
            fir.filterInOrder(f.filteredL[i], f.filteredR[i]);
        }
        return;
    }

    // The ring's last n - 1 inputs, oldest first, just before the chunk's.
    const int oldest = fir.pos + 1 == n ? 0 : fir.pos + 1;
    copyFromRing(fir.histL.data(), n, oldest, wetL - (n - 1), n - 1);
    copyFromRing(fir.histR.data(), n, oldest, wetR - (n - 1), n - 1);

    kernel(fir.taps.data(), n, wetL, wetR, f.filteredL, f.filteredR, count);

    copyIntoRing(fir.histL.data(), n, fir.pos, wetL, count);
    copyIntoRing(fir.histR.data(), n, fir.pos, wetR, count);
    fir.pos = (fir.pos + count) % n;
}

void runMix(LookaheadDelay& dryDelay, float* left, float* right, const float* yL, const float* yR, const Detected& d,
            Filtering& f) noexcept
{
    dryDelay.delayBlock(left, right, f.dryL, f.dryR, d.count);
    for (int i = 0; i < d.count; ++i)
    {
        left[i] = f.dryL[i] + (yL[i] - f.dryL[i]) * d.wetShare[i];
        right[i] = f.dryR[i] + (yR[i] - f.dryR[i]) * d.wetShare[i];
    }
}

// The gain stage of one chunk and the detector of the next in one loop: the
// two recursions are independent, and the CPU overlaps their latencies.
// Both work on copies, so that their states can live in registers.
template <bool externalKey, bool lowCutOn, class Gain>
void runGainWithNextDetector(Gain& gainSteps, int gainCount, DetectorSteps& detectorSteps, int detectorCount) noexcept
{
    Gain gain = gainSteps;
    DetectorSteps detector = detectorSteps;
    const int both = std::min(gainCount, detectorCount);
    int i = 0;
    for (; i < both; ++i)
    {
        gain.step(i);
        detector.step<externalKey, lowCutOn>(i);
    }
    for (int j = i; j < gainCount; ++j)
        gain.step(j);
    for (int j = i; j < detectorCount; ++j)
        detector.step<externalKey, lowCutOn>(j);
    gainSteps = gain;
    detectorSteps = detector;
}

template <class Gain>
void runGainWithNextDetector(Gain& gain, int gainCount, DetectorSteps& detector, int detectorCount) noexcept
{
    if (detector.external)
    {
        if (detector.lowCut)
            runGainWithNextDetector<true, true>(gain, gainCount, detector, detectorCount);
        else
            runGainWithNextDetector<true, false>(gain, gainCount, detector, detectorCount);
    }
    else
    {
        if (detector.lowCut)
            runGainWithNextDetector<false, true>(gain, gainCount, detector, detectorCount);
        else
            runGainWithNextDetector<false, false>(gain, gainCount, detector, detectorCount);
    }
}

struct Call
{
    Model& m;
    float* left;
    float* right;
    const float* scLeft;
    const float* scRight;
    int numSamples;
    const PathKernels& kernels;
    CallConstants k;
};

// Readies the look-ahead output and the glides of the chunk from start on.
void startDetecting(const Call& call, DetectorSteps& detector, Detected& d, int start) noexcept
{
    d.start = start;
    d.count = std::min(kChunk, call.numSamples - start);
    if (d.count <= 0)
        return;
    call.m.lookahead.delayBlock(call.left + start, call.right + start, d.delayedL, d.delayedR, d.count);
    detector.xL = call.left + start;
    detector.xR = call.right + start;
    detector.scL = call.scLeft != nullptr ? call.scLeft + start : nullptr;
    detector.scR = call.scRight != nullptr ? call.scRight + start : nullptr;
    detector.startChunk(d);
}

template <ArMode mode>
void runChunks(const Call& call) noexcept
{
    Model& m = call.m;
    const TargetLaw fixLaw = targetLawOf(m, m.slope * m.cal.fixSlopeFactor);
    const TargetLaw mainLaw = targetLawOf(m, m.slopeScale * m.slope);
    DetectorSteps detector = DetectorSteps::of(m, call.k);
    GainSteps<mode> gain = GainSteps<mode>::of(m, call.k);

    Detected chunks[2];
    Filtering f;
    gain.wetL = f.wetL + kHistory;
    gain.wetR = f.wetR + kHistory;

    // The first chunk's detector runs alone.
    startDetecting(call, detector, chunks[0], 0);
    runGainWithNextDetector(gain, 0, detector, chunks[0].count);
    for (int c = 0; chunks[c % 2].count > 0; ++c)
    {
        Detected& current = chunks[c % 2];
        Detected& next = chunks[(c + 1) % 2];
        if (mode != ArMode::man)
            runTargets(call.kernels.targets, fixLaw, current.fixTarget, current.count);
        if (mode != ArMode::fix)
            runTargets(call.kernels.targets, mainLaw, current.mainTarget, current.count);

        startDetecting(call, detector, next, current.start + current.count);
        gain.in = &current;
        runGainWithNextDetector(gain, current.count, detector, std::max(next.count, 0));

        float* l = call.left + current.start;
        float* r = call.right + current.start;
        if (m.fir.on)
        {
            runLowpass(m.fir, call.kernels.fir, current.count, f);
            runMix(m.dryDelay, l, r, f.filteredL, f.filteredR, current, f);
        }
        else
        {
            runMix(m.dryDelay, l, r, f.wetL + kHistory, f.wetR + kHistory, current, f);
        }
    }
    detector.store(m);
    gain.store(m);
}
} // namespace

void processChunked(Model& m, float* left, float* right, const float* scLeft, const float* scRight, int numSamples,
                    const PathKernels& kernels) noexcept
{
    if (numSamples < 1)
        return;
    const Call call { m, left, right, scLeft, scRight, numSamples, kernels, callConstantsOf(m) };
    switch (call.k.mode)
    {
    case ArMode::fix: runChunks<ArMode::fix>(call); break;
    case ArMode::fixMan: runChunks<ArMode::fixMan>(call); break;
    case ArMode::man: runChunks<ArMode::man>(call); break;
    }
    resetNonFiniteStates(m);
}
} // namespace tarvo::detail

namespace tarvo
{
void Model::process(float* left, float* right, const float* scLeft, const float* scRight, int numSamples) noexcept
{
    detail::processChunked(*this, left, right, scLeft, scRight, numSamples, detail::widestKernels());
}
} // namespace tarvo
