#include <gtest/gtest.h>

#include <algorithm>

#include "ModelFixture.h"

namespace
{
using tarvo::Model;

TEST(Model, ConstructsWithTheDeclaredValues)
{
    const Model m;
    EXPECT_EQ(m.sampleRate, 48000.0);
    EXPECT_EQ(m.params.gain, 0.33f);
    EXPECT_EQ(m.params.ratio, 0.5f);
    EXPECT_EQ(m.params.threshold, 0.0f);
    EXPECT_EQ(m.params.attack, 0.5f);
    EXPECT_EQ(m.params.release, 0.5f);
    EXPECT_EQ(m.params.arMode, 2);
    EXPECT_EQ(m.params.lowCut, 0);
    EXPECT_EQ(m.params.parallel, 1.0f);
    EXPECT_FALSE(m.params.sidechainExt);
    EXPECT_TRUE(m.params.active);
    for (const tarvo::Biquad* b : { &m.lowCutL, &m.lowCutR })
    {
        EXPECT_EQ(b->b0, 1.0f);
        EXPECT_EQ(b->b1 + b->b2 + b->a1 + b->a2 + b->z1 + b->z2, 0.0f);
        EXPECT_FALSE(b->on);
    }
    EXPECT_TRUE(m.fir.taps.empty());
    EXPECT_TRUE(m.fir.histL.empty());
    EXPECT_FALSE(m.fir.on);
    EXPECT_EQ(m.fir.peakIndex, 0);
    EXPECT_TRUE(m.lookahead.bufL.empty());
    EXPECT_EQ(m.lookahead.length, 0);
    EXPECT_EQ(m.lookahead.index, 0);
    EXPECT_FALSE(m.lowCutOn);

    struct Field
    {
        const char* name;
        float value;
        float expected;
    };
    const Field fields[] = {
        { "thresholdDb", m.thresholdDb, 400.0f }, { "slope", m.slope, 5.0f },
        { "maxReduction", m.maxReduction, 31.0f }, { "knee", m.knee, 1.0f },
        { "ceilingKnee", m.ceilingKnee, 2.0f }, { "slopeScale", m.slopeScale, 1.0f },
        { "releaseBias", m.releaseBias, 1000000.0f }, { "manTargetFactor", m.manTargetFactor, 1.0f },
        { "fixManTargetFactor", m.fixManTargetFactor, 1.0f }, { "fixReleaseFactor", m.fixReleaseFactor, 1.0f },
        { "makeupTarget", m.makeupTarget, 1.0f }, { "makeup", m.makeup, 1.0f },
        { "onRamp", m.onRamp, 1.0f }, { "mix", m.mix, 1.0f },
        { "appliedGain", m.appliedGain, 1.0f }, { "manAttackCoef", m.manAttackCoef, 0.0f },
        { "releasePerSample", m.releasePerSample, 0.0f }, { "releaseStep", m.releaseStep, 0.0f },
        { "fixAttackCoef", m.fixAttackCoef, 0.0f }, { "fixManAttackCoef", m.fixManAttackCoef, 0.0f },
        { "smoothCoef", m.smoothCoef, 0.0f }, { "detectorCoef", m.detectorCoef, 0.0f },
        { "coef8ms", m.coef8ms, 0.0f }, { "coef10ms", m.coef10ms, 0.0f },
        { "levelCoef", m.levelCoef, 0.0f }, { "power1", m.power1, 0.0f },
        { "power2", m.power2, 0.0f }, { "manState", m.manState, 0.0f },
        { "fixState", m.fixState, 0.0f }, { "fixManState", m.fixManState, 0.0f },
        { "smoothed", m.smoothed, 0.0f }, { "reduction", m.reduction, 0.0f },
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.value, f.expected) << f.name;
}

TEST(Model, ResetClearsTheRunningStateButNoCoefficient)
{
    tarvo::Params p;
    p.threshold = 0.7f;
    p.lowCut = 2;
    p.parallel = 0.4f;
    Model m = tarvo::test::preparedModel(p);
    tarvo::test::Stereo block = tarvo::test::varied(5000, 3);
    tarvo::test::process(m, block);
    // New targets without a snap: the glides are not there yet, reset puts them there.
    p.active = false;
    p.parallel = 0.9f;
    p.gain = 0.7f;
    m.setParams(p, false);
    ASSERT_GT(m.reduction, 0.0f);
    ASSERT_NE(m.mix, 0.9f);
    ASSERT_NE(m.makeup, m.makeupTarget);

    Model expected = m;
    m.reset();

    EXPECT_EQ(m.power1 + m.power2 + m.manState + m.fixState + m.fixManState + m.smoothed + m.reduction, 0.0f);
    EXPECT_EQ(m.appliedGain, 1.0f);
    EXPECT_EQ(m.lowCutL.z1 + m.lowCutL.z2 + m.lowCutR.z1 + m.lowCutR.z2, 0.0f);
    const auto isZero = [](float v) { return v == 0.0f; };
    EXPECT_TRUE(std::all_of(m.fir.histL.begin(), m.fir.histL.end(), isZero));
    EXPECT_TRUE(std::all_of(m.fir.histR.begin(), m.fir.histR.end(), isZero));
    EXPECT_TRUE(std::all_of(m.lookahead.bufL.begin(), m.lookahead.bufL.end(), isZero));
    EXPECT_TRUE(std::all_of(m.lookahead.bufR.begin(), m.lookahead.bufR.end(), isZero));
    EXPECT_EQ(m.fir.pos, 0);
    EXPECT_EQ(m.lookahead.index, 0);
    EXPECT_EQ(m.onRamp, 0.0f);
    EXPECT_EQ(m.mix, 0.9f);
    EXPECT_EQ(m.makeup, m.makeupTarget);

    // Everything but the states is as it was.
    expected.power1 = expected.power2 = expected.manState = expected.fixState = expected.fixManState = 0.0f;
    expected.smoothed = expected.reduction = 0.0f;
    expected.appliedGain = 1.0f;
    expected.lowCutL.z1 = expected.lowCutL.z2 = expected.lowCutR.z1 = expected.lowCutR.z2 = 0.0f;
    expected.fir.clear();
    expected.lookahead.clear();
    expected.dryDelay.clear();
    expected.onRamp = 0.0f;
    expected.mix = 0.9f;
    expected.makeup = expected.makeupTarget;
    EXPECT_EQ(tarvo::test::allBits(m), tarvo::test::allBits(expected));
}
} // namespace
