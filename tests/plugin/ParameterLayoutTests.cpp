/*
 * Holds the parameter list to what hosts and saved sessions rely on: order, IDs, names, ranges,
 * defaults and display texts. One table drives the pass over all parameters, and the other tests
 * look parameters up by ID to check step snapping, the gain text at its default and the choice
 * names. Each test builds its own processor, so values set in one do not reach another.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"

namespace
{
// One row per parameter; the row's position in the table is the host index it is compared with.
struct Expected
{
    const char* id;
    const char* name;
    float defaultValue; // in the parameter's own range
    const char* defaultText;
    int steps;          // values a choice or switch offers the host; 0 for a knob
};

// Host order, names, defaults and the text each parameter shows at its default.
constexpr Expected kExpected[] = {
    { "gain", "Gain", 0.33f, "-0.0 dB", 0 },
    { "ratio", "Ratio", 0.5f, "6.0:1", 0 },
    { "threshold", "Threshold", 0.0f, "Off", 0 },
    { "attack", "Attack", 0.5f, "5.0", 0 },
    { "release", "Release", 0.5f, "5.0", 0 },
    { "armode", "Attack/Release Select", 2.0f, "Man", 3 },
    { "meter", "Meter", 1.0f, "Comp", 3 },
    { "sidechain", "Sidechain", 0.0f, "Int", 2 },
    { "lowcut", "Sidechain Low Cut", 0.0f, "Off", 3 },
    { "parallel", "Parallel Compression", 1.0f, "100 % wet", 0 },
    { "bypass", "Bypass", 0.0f, "Off", 2 },
};

TEST(ParameterLayout, ListsElevenParametersInHostOrder)
{
    OrvlAudioProcessor proc;
    const auto& params = proc.getParameters();
    // Stops the test on a wrong count, since the loop below uses the host index to read the
    // eleven-row table.
    ASSERT_EQ(params.size(), 11);
    for (int i = 0; i < params.size(); ++i)
    {
        const auto& e = kExpected[i];
        auto* p = dynamic_cast<juce::RangedAudioParameter*>(params[i]);
        ASSERT_NE(p, nullptr) << e.id;
        EXPECT_EQ(p->getParameterID(), e.id);
        EXPECT_EQ(p->getVersionHint(), 1) << e.id;
        EXPECT_EQ(p->getName(100), e.name) << e.id;
        // getDefaultValue is normalised, so it is converted back first: armode's default is the
        // last of three choices, normalised 1.0, which becomes 2.
        EXPECT_FLOAT_EQ(p->convertFrom0to1(p->getDefaultValue()), e.defaultValue) << e.id;
        EXPECT_EQ(p->getCurrentValueAsText(), e.defaultText) << e.id;
        EXPECT_EQ(p->getLabel(), juce::String()) << e.id;
        if (e.steps > 0)
        {
            EXPECT_EQ(p->getNumSteps(), e.steps) << e.id;
        }
    }
}

TEST(ParameterLayout, FloatKnobsRunFromZeroToOneInSteps)
{
    OrvlAudioProcessor proc;
    for (const char* id : { "gain", "ratio", "threshold", "attack", "release", "parallel" })
    {
        auto* p = dynamic_cast<juce::AudioParameterFloat*>(proc.apvts.getParameter(id));
        ASSERT_NE(p, nullptr) << id;
        EXPECT_EQ(p->range.start, 0.0f);
        EXPECT_EQ(p->range.end, 1.0f);
        EXPECT_EQ(p->range.interval, 0.0001f);
        EXPECT_EQ(p->range.skew, 1.0f);
        EXPECT_FALSE(p->range.symmetricSkew);
        // The normalised value and the knob position coincide, snapped to the step.
        p->setValueNotifyingHost(0.12345f);
        // In steps of 0.0001 the value 0.12345 lies at 1234.5 steps and lands on 1235.
        EXPECT_FLOAT_EQ(p->get(), 0.1235f) << id;
    }
}

TEST(ParameterLayout, GainAtItsSnappedDefaultShowsMinusZero)
{
    OrvlAudioProcessor proc;
    auto* gain = proc.apvts.getParameter("gain");
    EXPECT_EQ(gain->getText(gain->getDefaultValue(), 100), "-0.0 dB");
    // Snapping 0.33 to the step grid in float lands just below it, and the text keeps the minus
    // sign of a level that rounds to zero.
    EXPECT_EQ(proc.apvts.getRawParameterValue("gain")->load(), 0.32999998f);
}

TEST(ParameterLayout, ChoicesAndSwitchShowTheirNames)
{
    OrvlAudioProcessor proc;
    // getText takes a normalised value, so the choice index is converted first: index 1 of
    // armode's three choices becomes 0.5.
    const auto textAt = [&](const char* id, float plain)
    {
        auto* p = proc.apvts.getParameter(id);
        return p->getText(p->convertTo0to1(plain), 100);
    };
    EXPECT_EQ(textAt("armode", 0), "Fix");
    EXPECT_EQ(textAt("armode", 1), "Fix/Man");
    EXPECT_EQ(textAt("meter", 0), "In");
    EXPECT_EQ(textAt("meter", 2), "Out");
    EXPECT_EQ(textAt("sidechain", 1), "Ext");
    EXPECT_EQ(textAt("lowcut", 1), "80 Hz");
    EXPECT_EQ(textAt("lowcut", 2), "220 Hz");
    EXPECT_EQ(textAt("bypass", 1), "On");
}
} // namespace
