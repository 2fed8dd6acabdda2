/*
 * Checks how knob positions turn into the model's working values, and which states a knob change
 * may touch. Most tests build a model without preparing it, apply one set of knobs with snap, and
 * compare the derived fields with tables that include positions past both ends of the range.
 * Helpers turn coefficients back into decibels, milliseconds or a frequency response, so the
 * tables can hold readable units. The last tests run audio or plant state values first, to show
 * what setParams leaves alone with and without snap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ModelFixture.h"

namespace
{
using tarvo::Model;
using tarvo::Params;

// The sample rate must be in place before setParams, which derives the per-sample coefficients
// from it. Snap is on, though the tables mostly read targets and coefficients that do not glide.
Model modelWith(const Params& p, double rate = tarvo::test::kRate)
{
    Model m;
    m.sampleRate = rate;
    m.setParams(p, true);
    return m;
}

float dbOf(float linear)
{
    return 20.0f * std::log10(linear);
}

TEST(SetParams, MakeupFollowsTheGainLaw)
{
    struct Case
    {
        float knob;
        float db;
        float tolerance;
    };
    // Knobs below 0 act like 0, and those from 0.9 upward share the top value. The low end gets a
    // wider tolerance because -68.93 dB is a factor of only about 0.00036.
    const Case cases[] = {
        { 0.33f, -0.01f, 1e-4f }, { 0.0f, -68.93f, 1e-3f }, { -0.5f, -68.93f, 1e-3f }, { 0.9f, 27.87f, 1e-4f },
        { 1.0f, 27.87f, 1e-4f },  { 1.7f, 27.87f, 1e-4f },  { 0.105f, -51.11f, 1e-3f }, { 0.5f, 8.52f, 1e-4f },
    };
    for (const Case& c : cases)
    {
        Params p;
        p.gain = c.knob;
        EXPECT_NEAR(dbOf(modelWith(p).makeupTarget), c.db, c.tolerance) << c.knob;
    }
    Params p;
    EXPECT_NEAR(modelWith(p).makeupTarget, 0.99885f, 1e-5f);
}

TEST(SetParams, ThresholdFollowsItsLawWithAnOffPosition)
{
    struct Case
    {
        float knob;
        float db;
        float tolerance;
    };
    // 400 dB is a threshold no signal level reaches, which turns compression off near zero. From
    // 0.005 to 0.01 the value stays at -8.7 dB. Knob 0.011 fits a straight line to -10.7 dB at
    // 0.22: 0.001 * 2 / 0.21 = 0.0095 dB lower.
    const Case cases[] = {
        { 0.0f, 400.0f, 0.0f },     { 0.004f, 400.0f, 0.0f },     { 0.005f, -8.7f, 0.0f }, { 0.01f, -8.7f, 0.0f },
        { 0.011f, -8.7095f, 1e-4f }, { 0.22f, -10.7f, 1e-5f },    { 0.5f, -31.987f, 1e-3f }, { 1.0f, -52.85f, 0.0f },
        { 1.2f, -52.85f, 0.0f },
    };
    for (const Case& c : cases)
    {
        Params p;
        p.threshold = c.knob;
        EXPECT_NEAR(modelWith(p).thresholdDb, c.db, c.tolerance) << c.knob;
    }
}

TEST(SetParams, RatioSetsSlopeAndSlopeScale)
{
    struct Case
    {
        float knob;
        float slope;
        float slopeScale;
    };
    // The two values follow separate curves: the scale reaches 1.3 at the middle of the knob and
    // stays there, while the slope keeps rising to 0.861.
    const Case cases[] = {
        { -1.0f, 0.578f, 1.15f }, { 0.0f, 0.578f, 1.15f }, { 0.25f, 0.663f, 1.225f }, { 0.5f, 0.739f, 1.3f },
        { 0.75f, 0.8f, 1.3f },    { 1.0f, 0.861f, 1.3f },  { 3.0f, 0.861f, 1.3f },
    };
    for (const Case& c : cases)
    {
        Params p;
        p.ratio = c.knob;
        const Model m = modelWith(p);
        EXPECT_NEAR(m.slope, c.slope, 1e-6f) << c.knob;
        EXPECT_NEAR(m.slopeScale, c.slopeScale, 1e-6f) << c.knob;
    }
}

// The attack time is visible through manAttackCoef = 1 - exp(-1 / (ms * 0.001 * rate)).
double attackMsOf(const Model& m)
{
    // Widened to double before the subtraction, because for long attacks the coefficient is tiny
    // and 1 minus it would lose digits in float.
    return -1.0 / (std::log(1.0 - static_cast<double>(m.manAttackCoef)) * 0.001 * m.sampleRate);
}

TEST(SetParams, AttackInterpolatesGeometricallyAndClamps)
{
    struct Case
    {
        float knob;
        double ms;
    };
    // Halfway between two points the time is their geometric mean: knob 0.375 lies between 1.5 ms
    // and 157.5 ms and gives 15.4 ms, where a linear blend would give 79.5 ms.
    const Case cases[] = {
        { 0.5f, 157.5 }, { 0.375f, std::sqrt(1.5 * 157.5) }, { 0.0f, 1.0 }, { -1.0f, 1.0 },
        { 1.0f, 2074.0 }, { 2.0f, 2074.0 }, { 0.25f, 1.5 },  { 0.625f, std::sqrt(157.5 * 532.6) },
    };
    for (const Case& c : cases)
    {
        Params p;
        p.attack = c.knob;
        EXPECT_NEAR(attackMsOf(modelWith(p)), c.ms, c.ms * 1e-4) << c.knob;
    }
    Params p;
    p.attack = 0.375f;
    EXPECT_NEAR(attackMsOf(modelWith(p)), 15.37, 0.01);
}

TEST(SetParams, ReleaseRateInterpolatesGeometricallyAndClamps)
{
    struct Case
    {
        float knob;
        double perSecond;
    };
    // The rate falls as the knob rises, so higher settings release more slowly. Knob 0.875 gives
    // the geometric mean of 6.724 and 0.293, about 1.40 per second.
    const Case cases[] = {
        { 0.5f, 17.09 }, { 0.0f, 782.1 }, { -3.0f, 782.1 }, { 1.0f, 0.293 }, { 9.0f, 0.293 },
        { 0.875f, std::sqrt(6.724 * 0.293) },
    };
    for (const Case& c : cases)
    {
        Params p;
        p.release = c.knob;
        const Model m = modelWith(p);
        EXPECT_NEAR(m.releasePerSample * 48000.0, c.perSecond, c.perSecond * 1e-5) << c.knob;
        // The step is later multiplied by state plus bias, so dividing by 5.686 + 20 makes the
        // release run at the nominal rate when the state is 20.
        EXPECT_FLOAT_EQ(m.releaseStep, m.releasePerSample / (5.686f + 20.0f)) << c.knob;
    }
}

TEST(SetParams, CoefficientsAt48kHz)
{
    const Model m = modelWith(Params {});
    struct Case
    {
        const char* name;
        float value;
        float expected;
        float tolerance;
    };
    // Most coefficients are the share of the distance covered per sample: 8 ms is 384 samples, so
    // 1 - exp(-1 / 384) = 0.0026. fixReleaseFactor is the part kept per sample instead. A zero
    // tolerance marks values taken over unchanged.
    const Case cases[] = {
        { "detectorCoef", m.detectorCoef, 0.016932f, 1e-6f },
        { "levelCoef", m.levelCoef, 0.0073840f, 1e-7f },
        { "smoothCoef", m.smoothCoef, 0.00078943f, 1e-8f },
        { "fixAttackCoef", m.fixAttackCoef, 0.14251f, 1e-5f },
        { "fixReleaseFactor", m.fixReleaseFactor, 0.90140f, 1e-5f },
        { "coef8ms", m.coef8ms, 0.0026008f, 1e-7f },
        { "coef10ms", m.coef10ms, 0.0020812f, 1e-7f },
        { "manTargetFactor", m.manTargetFactor, 0.96198f, 1e-5f },
        { "fixManTargetFactor", m.fixManTargetFactor, 0.95918f, 1e-5f },
        { "releaseBias", m.releaseBias, 5.686f, 0.0f },
        { "maxReduction", m.maxReduction, 30.36f, 0.0f },
        { "knee", m.knee, 1.22f, 0.0f },
        { "ceilingKnee", m.ceilingKnee, 1.98f, 0.0f },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.name;
}

// The factor combines an attack time in seconds with a release rate per second, so the sample rate
// cancels out. For Fix/Man, 0.1696 * 17.09 / 68.11 = 0.0426 gives 1 / 1.0426 = 0.959.
TEST(SetParams, TargetFactorsDoNotDependOnTheSampleRate)
{
    for (double rate : { 22050.0, 44100.0, 96000.0, 192000.0 })
    {
        const Model m = modelWith(Params {}, rate);
        EXPECT_NEAR(m.manTargetFactor, 0.96198f, 1e-5f) << rate;
        EXPECT_NEAR(m.fixManTargetFactor, 0.95918f, 1e-5f) << rate;
    }
}

// Magnitude of the section's response at a frequency, from its coefficients.
double magnitudeAt(const tarvo::Biquad& b, double hz, double rate)
{
    // Evaluates the transfer function on the unit circle at angle w, with real and imaginary parts
    // kept apart. The leading denominator coefficient is taken as 1, and a1 and a2 enter with a
    // plus sign, so the section must store them in that convention.
    const double w = 6.283185307179586 * hz / rate;
    const double c1 = std::cos(w), s1 = std::sin(w), c2 = std::cos(2 * w), s2 = std::sin(2 * w);
    const double nr = b.b0 + b.b1 * c1 + b.b2 * c2, ni = -(b.b1 * s1 + b.b2 * s2);
    const double dr = 1.0 + b.a1 * c1 + b.a2 * c2, di = -(b.a1 * s1 + b.a2 * s2);
    return std::sqrt((nr * nr + ni * ni) / (dr * dr + di * di));
}

TEST(SetParams, LowCutDesignsTheCalibratedHighPass)
{
    struct Case
    {
        std::int32_t lowCut;
        double cornerHz;
    };
    // Positions above 2 use the same corner as 2.
    const Case cases[] = { { 1, 40.27 }, { 2, 97.51 }, { 5, 97.51 } };
    for (const Case& c : cases)
    {
        Params p;
        p.lowCut = c.lowCut;
        const Model m = modelWith(p);
        EXPECT_TRUE(m.lowCutOn) << c.lowCut;
        for (const tarvo::Biquad* b : { &m.lowCutL, &m.lowCutR })
        {
            EXPECT_TRUE(b->on);
            // A second-order high-pass of this Q has |H| = Q at its corner.
            EXPECT_NEAR(magnitudeAt(*b, c.cornerHz, m.sampleRate), 0.3801, 1e-4) << c.lowCut;
            EXPECT_NEAR(magnitudeAt(*b, 12000.0, m.sampleRate), 1.0, 1e-3) << c.lowCut;
            // Far below the corner a second-order section falls with the square of the frequency:
            // for 40.27 Hz, (1 / 40.27)^2 is about 0.0006.
            EXPECT_LT(magnitudeAt(*b, 1.0, m.sampleRate), 1e-3) << c.lowCut;
        }
        EXPECT_EQ(m.lowCutL.b0, m.lowCutR.b0);
        EXPECT_EQ(m.lowCutL.a2, m.lowCutR.a2);
        EXPECT_EQ(m.lowCutL.b2, m.lowCutL.b0);
    }
}

TEST(SetParams, LowCutOffLeavesTheSectionsAsTheyWere)
{
    Params p;
    p.lowCut = 2;
    Model m = modelWith(p);
    // Planted by hand, since no audio runs here and the filter memories would otherwise give
    // nothing to recognise.
    m.lowCutL.z1 = 0.25f;
    m.lowCutR.z2 = -0.5f;
    const tarvo::Biquad left = m.lowCutL;
    for (std::int32_t off : { 0, -1 })
    {
        p.lowCut = off;
        m.setParams(p, false);
        // Switching off clears the model's own flag alone; the sections keep their on flag,
        // coefficients and memories.
        EXPECT_FALSE(m.lowCutOn);
        EXPECT_TRUE(m.lowCutL.on);
        EXPECT_EQ(m.lowCutL.b0, left.b0);
        EXPECT_EQ(m.lowCutL.a1, left.a1);
        EXPECT_EQ(m.lowCutL.z1, 0.25f);
        EXPECT_EQ(m.lowCutR.z2, -0.5f);
    }
    // Switching the corner keeps the states too: only reset clears them.
    p.lowCut = 1;
    m.setParams(p, false);
    EXPECT_EQ(m.lowCutL.z1, 0.25f);
    EXPECT_NE(m.lowCutL.b0, left.b0);
}

TEST(SetParams, WithoutSnapLeavesEveryStateAndRepeatsExactly)
{
    Model m = tarvo::test::preparedModel();
    tarvo::test::Stereo block = tarvo::test::varied(3000, 7);
    // Audio first, so the states hold values that a stray reset or snap would visibly change.
    tarvo::test::process(m, block);

    Params p;
    p.gain = 0.7f;
    p.threshold = 0.6f;
    p.parallel = 0.3f;
    p.active = false;
    p.lowCut = 1;
    const auto before = tarvo::test::stateBits(m);
    m.setParams(p, false);
    EXPECT_EQ(tarvo::test::stateBits(m), before);
    // The state comparison covers the first call. This wider snapshot shows that a second call
    // with the same knobs changes nothing at all, so callers may repeat it for each block.
    const auto once = tarvo::test::allBits(m);
    m.setParams(p, false);
    EXPECT_EQ(tarvo::test::allBits(m), once);
}

TEST(SetParams, SnapJumpsTheGlidesToTheirTargets)
{
    Model m = tarvo::test::preparedModel();
    Params p;
    p.gain = 0.6f;
    p.parallel = 0.25f;
    p.active = false;
    m.setParams(p, true);
    // An inactive model has a ramp target of 0, and snap puts it there at once instead of fading
    // over 10 ms.
    EXPECT_EQ(m.onRamp, 0.0f);
    EXPECT_EQ(m.mix, 0.25f);
    EXPECT_EQ(m.makeup, m.makeupTarget);
    EXPECT_NEAR(dbOf(m.makeup), 17.23f, 1e-4f);
}
} // namespace
