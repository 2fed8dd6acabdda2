/*
 * Checks what the model does to audio as it runs: delays, detector levels, settled reduction,
 * glides, and which states move in which mode. A typical test prepares a model, feeds it a
 * generated signal in place, and then reads the output along with the model's public state. Since
 * state persists between calls, several tests process one signal to build a condition and a second
 * to observe it. Expected numbers assume the rate behind kSecond, for example 480 samples for 10
 * ms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelFixture.h"

namespace
{
using tarvo::Model;
using tarvo::Params;
using tarvo::test::Stereo;

const int kSecond = static_cast<int>(tarvo::test::kRate);

// Takes a power, hence the factor 10. The detector's power is twice the square, so a sine of peak
// A averages A squared: a peak of 0.25 gives 0.0625, or -12.04 dB, which is 20 log10 of the peak.
float levelOf(float power)
{
    return 10.0f * std::log10(power);
}

// Prepared with the low-pass switched off unless asked for: the wet path is
// then the input look-ahead samples late, times the make-up gain.
Model unfilteredUnless(bool firOn, const Params& p = {})
{
    Model m;
    // Calibration and knobs are both filled in before prepare, because no later call here would
    // bring them into effect.
    m.cal.firOn = firOn;
    m.params = p;
    m.prepare(tarvo::test::kRate);
    return m;
}

TEST(Process, NoSamplesChangeNothing)
{
    Model m = tarvo::test::preparedModel();
    // Real signal first, so the states are no longer at their starting values and an unwanted
    // reset would show up as well.
    Stereo block = tarvo::test::varied(2000, 1);
    tarvo::test::process(m, block);
    const auto before = tarvo::test::allBits(m);
    float l = 0.5f, r = 0.5f;
    for (int n : { 0, -3 })
    {
        m.process(&l, &r, nullptr, nullptr, n);
        m.process(nullptr, nullptr, nullptr, nullptr, n);
    }
    EXPECT_EQ(tarvo::test::allBits(m), before);
    EXPECT_EQ(l, 0.5f);
}

// The wet path lags by the look-ahead, plus the filter's delay when it runs;
// the dry path lags by the whole latency, so the two line up.
TEST(Process, DryPathLagsByTheLatencyAndTheWetPathByItsOwnDelay)
{
    struct Case
    {
        bool firOn;
        float parallel;
        int at;
    };
    // The look-ahead is 3 samples. Without the filter both paths lag by 3; with it the latency is
    // 5, so the dry impulse lands at index 5.
    for (const Case c : { Case { false, 1.0f, 3 }, Case { false, 0.0f, 3 }, Case { true, 0.0f, 5 } })
    {
        Params p;
        p.parallel = c.parallel;
        Model m = unfilteredUnless(c.firOn, p);
        ASSERT_EQ(m.lookahead.length, 3);
        ASSERT_EQ(m.dryDelay.length, m.latencySamples());
        Stereo block = tarvo::test::constant(0.0f, 8);
        block.left[0] = block.right[0] = 1.0f;
        tarvo::test::process(m, block);
        // Fully wet output carries the make-up gain, while fully dry output must return the
        // impulse unscaled.
        const float expected = c.parallel == 1.0f ? m.makeupTarget : 1.0f;
        for (int i = 0; i < 8; ++i)
        {
            EXPECT_EQ(block.left[static_cast<std::size_t>(i)], i == c.at ? expected : 0.0f) << i;
            EXPECT_EQ(block.right[static_cast<std::size_t>(i)], i == c.at ? expected : 0.0f) << i;
        }
    }
    EXPECT_NEAR(tarvo::test::preparedModel().makeupTarget, 0.99885f, 1e-5f);
}

TEST(Process, FilteredWetPathPeaksAtTheReportedLatency)
{
    Model m = tarvo::test::preparedModel();
    Stereo block = tarvo::test::constant(0.0f, 32);
    block.left[0] = block.right[0] = 1.0f;
    tarvo::test::process(m, block);
    // Compares magnitudes, so a negative lobe larger than the main one would be found and fail the
    // test.
    const auto peak = std::max_element(block.left.begin(), block.left.end(),
                                       [](float a, float b) { return std::abs(a) < std::abs(b); });
    EXPECT_EQ(peak - block.left.begin(), m.latencySamples());
    EXPECT_NEAR(*peak, 0.5773f * m.makeupTarget, 1e-4f);
}

TEST(Process, SineSettlesAtItsPeakLevel)
{
    for (float peak : { 1.0f, 0.25f, 0.01f })
    {
        Model m = tarvo::test::preparedModel();
        const int settle = kSecond / 4;
        Stereo block = tarvo::test::sine(peak, 1000.0f, settle + 48);
        // A quarter second goes through in one call. The remaining 48 samples are one period of 1
        // kHz and go one at a time, since the levels can be read only between calls.
        m.process(block.left.data(), block.right.data(), nullptr, nullptr, settle);
        // Over one more period, sample by sample: the levels ripple around the peak's level.
        const float expected = 20.0f * std::log10(peak);
        for (int i = settle; i < block.size(); ++i)
        {
            const auto at = static_cast<std::size_t>(i);
            m.process(&block.left[at], &block.right[at], nullptr, nullptr, 1);
            EXPECT_NEAR(levelOf(m.power2), expected, 0.2f) << peak;
            EXPECT_NEAR(levelOf(m.power1), expected, 0.5f) << peak;
        }
    }
}

TEST(Process, DcSettlesOnTheFixPathsReduction)
{
    Params p;
    p.arMode = 0;
    p.threshold = 0.5f;
    p.ratio = 0.5f;
    Model m = tarvo::test::preparedModel(p);
    // Traced through the law: a level of 3.01 dB lies 35.0 dB over this threshold, and slope 0.739
    // makes that 25.86 dB. The soft ceiling at 30.36 dB with knee 1.98 trims it to 25.67 dB, so
    // the reduction is 10^(25.67/20) - 1 = 18.2 and the gain 1 / 19.2 = 0.052.
    EXPECT_NEAR(m.thresholdDb, -31.99f, 0.01f);
    Stereo block = tarvo::test::constant(1.0f, kSecond);
    tarvo::test::process(m, block);
    EXPECT_NEAR(levelOf(m.power2), 3.0103f, 1e-4f);
    EXPECT_NEAR(20.0f * std::log10(1.0f + m.reduction), 25.67f, 0.01f);
    EXPECT_NEAR(m.reduction, 18.205f, 0.01f);
    EXPECT_NEAR(m.appliedGain, 0.05207f, 2e-5f);
    EXPECT_NEAR(block.left.back(), 0.05207f * m.makeupTarget, 1e-4f);
}

TEST(Process, DetectorPowerIsTwiceTheLargerSquare)
{
    const float a = 0.5f;
    const float b = 0.2f;
    const float c = 0.6f;
    struct Case
    {
        const char* name;
        const float* scLeft;
        const float* scRight;
        float power;
    };
    const Case cases[] = {
        { "mono side-chain", &a, &a, 2.0f * a * a },
        { "left only", &a, nullptr, 2.0f * a * a },
        { "stereo side-chain", &b, &c, 2.0f * c * c },
        { "no side-chain", nullptr, nullptr, 0.0f },
    };
    for (const Case& k : cases)
    {
        Params p;
        p.sidechainExt = true;
        Model m = tarvo::test::preparedModel(p);
        float l = 0.9f, r = -0.9f;
        // One sample from zero state leaves exactly power times coefficient, so equality can be
        // exact. The input of 0.9 differs from the side-chain values, so a detector listening to
        // the input would give 1.62 instead of, say, 0.72 for the stereo case.
        m.process(&l, &r, k.scLeft, k.scRight, 1);
        EXPECT_EQ(m.power1, k.power * m.detectorCoef) << k.name;
        EXPECT_EQ(m.power2, k.power * m.levelCoef) << k.name;
    }
}

TEST(Process, MissingSideChainBuildsNoReductionAndReleasesOne)
{
    Params p;
    p.threshold = 0.6f;
    Model m = tarvo::test::preparedModel(p);
    Stereo loud = tarvo::test::sine(0.5f, 200.0f, kSecond / 2);
    tarvo::test::process(m, loud);
    const float built = m.reduction;
    ASSERT_GT(built, 1.0f);

    // External side-chain with null pointers: the detector must see silence although the main
    // input stays loud.
    p.sidechainExt = true;
    m.setParams(p, false);
    // The manual path lets go slowly: about 0.66 of (state + bias) per second.
    loud = tarvo::test::sine(0.5f, 200.0f, 6 * kSecond);
    tarvo::test::process(m, loud);
    EXPECT_LT(m.reduction, built * 1e-3f);

    // The same knobs on a model that has built nothing yet: power2 starts at zero and gets only
    // zeros, so it must stay exactly zero.
    Model fresh = tarvo::test::preparedModel(p);
    loud = tarvo::test::sine(0.5f, 200.0f, kSecond / 2);
    tarvo::test::process(fresh, loud);
    EXPECT_LT(fresh.reduction, 1e-5f);
    EXPECT_EQ(fresh.power2, 0.0f);
}

TEST(Process, LowCutKeepsDcOutOfTheDetector)
{
    Params p;
    p.threshold = 0.6f;
    // The step at the start does pass a high-pass and can cause a brief reduction. The Fix path
    // drops it quickly, whereas the manual path could still hold some of it after a second.
    p.arMode = 0;
    for (std::int32_t lowCut : { 0, 1, 2 })
    {
        p.lowCut = lowCut;
        Model m = tarvo::test::preparedModel(p);
        Stereo block = tarvo::test::constant(0.5f, kSecond);
        tarvo::test::process(m, block);
        if (lowCut == 0)
        {
            EXPECT_GT(m.reduction, 1.0f);
        }
        else
        {
            EXPECT_LT(m.reduction, 1e-3f) << lowCut;
        }
    }
}

TEST(Process, ParallelShareGlidesBetweenDryAndWet)
{
    Model m = unfilteredUnless(false);
    ASSERT_EQ(m.latencySamples(), 3);
    Params p;
    p.parallel = 0.0f;
    m.setParams(p, false);
    Stereo block = tarvo::test::sine(0.5f, 440.0f, 384);
    tarvo::test::process(m, block);
    EXPECT_NEAR(m.mix, std::exp(-1.0f), 1e-3f);  // one 8 ms time constant

    // Half a second is over 60 time constants, so the glide has ended well before the last 100
    // samples. They are compared with the input 3 samples earlier, the latency asserted above.
    Stereo dry = tarvo::test::sine(0.5f, 440.0f, kSecond / 2);
    block = dry;
    tarvo::test::process(m, block);
    for (std::size_t i = block.left.size() - 100; i < block.left.size(); ++i)
        EXPECT_NEAR(block.left[i], dry.left[i - 3], 1e-6f) << i;

    p.parallel = 1.0f;
    m.setParams(p, false);
    block = dry;
    tarvo::test::process(m, block);
    for (std::size_t i = block.left.size() - 100; i < block.left.size(); ++i)
        EXPECT_NEAR(block.left[i], m.makeupTarget * dry.left[i - 3], 1e-5f) << i;
}

TEST(Process, BypassFadesToDryAndBackWhileTheDetectorRuns)
{
    Params p;
    p.threshold = 0.6f;
    Model m = tarvo::test::preparedModel(p);
    p.active = false;
    m.setParams(p, false);
    Stereo block = tarvo::test::sine(0.5f, 300.0f, 480);
    tarvo::test::process(m, block);
    EXPECT_NEAR(m.onRamp, std::exp(-1.0f), 1e-3f);  // one 10 ms time constant

    const Stereo input = tarvo::test::sine(0.5f, 300.0f, kSecond / 2);
    block = input;
    tarvo::test::process(m, block);
    const auto latency = static_cast<std::size_t>(m.latencySamples());
    for (std::size_t i = block.left.size() - 100; i < block.left.size(); ++i)
        EXPECT_NEAR(block.left[i], input.left[i - latency], 1e-6f) << i;
    // The output is plain dry signal by now, so only the state can show that reduction is still
    // being computed.
    EXPECT_GT(m.reduction, 1.0f);  // the gain computer kept working

    // The ramp has decayed to almost zero, so 480 samples of rising cover 1 - exp(-1), about 0.63.
    p.active = true;
    m.setParams(p, false);
    block = tarvo::test::sine(0.5f, 300.0f, 480);
    tarvo::test::process(m, block);
    EXPECT_NEAR(m.onRamp, 1.0f - std::exp(-1.0f), 1e-3f);
}

TEST(Process, EachModeMovesItsOwnStates)
{
    struct Case
    {
        std::int32_t mode;
        bool fixMoves;
        bool manMoves;
        bool fixManMoves;
    };
    const Case cases[] = { { 0, true, false, false }, { 1, true, false, true }, { 2, false, true, false } };
    for (const Case& c : cases)
    {
        Params p;
        p.threshold = 0.6f;
        p.arMode = c.mode;
        Model m = tarvo::test::preparedModel(p);
        // Distinct non-zero seeds, set after preparation, so that a mode which clears or writes
        // another mode's state is caught by exact comparison. Mode 1 moves two states because it
        // runs the Fix path beside its own manual one.
        m.fixState = 0.5f;
        m.manState = 0.75f;
        m.fixManState = 1.25f;
        m.smoothed = 0.25f;
        Stereo block = tarvo::test::sine(0.5f, 200.0f, 2000);
        tarvo::test::process(m, block);
        EXPECT_EQ(m.fixState != 0.5f, c.fixMoves) << c.mode;
        EXPECT_EQ(m.manState != 0.75f, c.manMoves) << c.mode;
        EXPECT_EQ(m.fixManState != 1.25f, c.fixManMoves) << c.mode;
        EXPECT_NE(m.smoothed, 0.25f) << c.mode;
    }
}

// Steps two models that differ only in mode through the same input, one sample per call, so that
// their states can be compared at each sample.
TEST(Process, FixManNeverReducesLessThanTheFixPath)
{
    Params p;
    p.threshold = 0.6f;
    p.arMode = 0;
    Model fix = tarvo::test::preparedModel(p);
    p.arMode = 1;
    Model fixMan = tarvo::test::preparedModel(p);

    // A burst, then silence: the Fix path lets go at once, the manual state holds on.
    const Stereo input = [] {
        Stereo s = tarvo::test::sine(0.5f, 200.0f, 20000);
        std::fill(s.left.begin() + 10000, s.left.end(), 0.0f);
        std::fill(s.right.begin() + 10000, s.right.end(), 0.0f);
        return s;
    }();
    bool held = false;
    for (std::size_t i = 0; i < input.left.size(); ++i)
    {
        float l0 = input.left[i], r0 = input.right[i], l1 = l0, r1 = r0;
        fix.process(&l0, &r0, nullptr, nullptr, 1);
        fixMan.process(&l1, &r1, nullptr, nullptr, 1);
        // The Fix path must evolve identically in both modes, otherwise the comparison of
        // reductions below would mean nothing.
        ASSERT_EQ(fix.fixState, fixMan.fixState) << i;
        ASSERT_GE(fixMan.reduction, fix.reduction) << i;
        if (fixMan.fixManState <= fixMan.cal.manualFloor)
        {
            ASSERT_EQ(fixMan.reduction, fix.reduction) << i;  // the manual path adds nothing yet
        }
        // Equal reductions would satisfy the checks above. This asks for one moment of clearly
        // more reduction, and the added 0.1 stops two values near zero from counting.
        held = held || fixMan.reduction > 2.0f * fix.reduction + 0.1f;
    }
    EXPECT_TRUE(held);
}

TEST(Process, ManStateResumesAfterAnotherMode)
{
    Params p;
    p.threshold = 0.6f;
    Model m = tarvo::test::preparedModel(p);
    Stereo block = tarvo::test::sine(0.5f, 200.0f, kSecond / 4);
    tarvo::test::process(m, block);
    const float held = m.manState;
    ASSERT_GT(held, m.cal.manualFloor);

    p.arMode = 0;
    m.setParams(p, false);
    // A loud signal in Fix mode would disturb the manual state if that mode touched it; the
    // equality below demands that it does not.
    block = tarvo::test::varied(kSecond / 4, 9);
    tarvo::test::process(m, block);
    EXPECT_EQ(m.manState, held);

    p.arMode = 2;
    m.setParams(p, false);
    // One sample is enough to show the state moving again, and short enough that it must still lie
    // within 0.1 % of the held value. A restart from zero would fail.
    block = tarvo::test::sine(0.5f, 200.0f, 1);
    tarvo::test::process(m, block);
    EXPECT_NE(m.manState, held);
    EXPECT_NEAR(m.manState, held, held * 1e-3f);
}

TEST(Process, SilenceLetsEverythingSettle)
{
    Params p;
    p.threshold = 0.7f;
    Model m = tarvo::test::preparedModel(p);
    Stereo block = tarvo::test::varied(kSecond / 2, 4);
    tarvo::test::process(m, block);
    // Four seconds leave time for the manual path, the slowest to let go, to reach its floor.
    block = tarvo::test::constant(0.0f, 4 * kSecond);
    tarvo::test::process(m, block);
    EXPECT_LT(m.power1, 1e-12f);  // both levels sit on the -120 dB floor
    EXPECT_LT(m.power2, 1e-12f);
    EXPECT_NEAR(m.reduction, 0.0f, 1e-6f);
    EXPECT_NEAR(m.appliedGain, 1.0f, 1e-6f);
    EXPECT_EQ(block.left.back(), 0.0f);
    EXPECT_EQ(block.right.back(), 0.0f);
}
} // namespace
