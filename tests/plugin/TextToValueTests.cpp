/*
 * Checks how text typed into a parameter becomes a value. Most tests go the full way round: the
 * text is turned into a normalised position, and that position is turned back into the text the
 * parameter shows. Others look at the position itself, at text that names no value, or at the
 * number reader alone. Knobs limit a number to their range, while choices refuse one that fits no
 * entry.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "plugin/TextToValue.h"
#include "support/PlainValues.h"

namespace
{
// The pointer from the lookup is dereferenced unchecked, so the id must be one the processor has.
juce::RangedAudioParameter& param(OrvlAudioProcessor& proc, const char* id)
{
    return *proc.apvts.getParameter(id);
}

// What the parameter shows after the text has been typed into it.
juce::String shownAfterTyping(juce::RangedAudioParameter& p, const juce::String& text)
{
    return p.getText(p.getValueForText(text), 0);
}

struct Typed
{
    const char* id;
    const char* typed;
    const char* shown;
};

// Takes the array by reference so that its length comes from the type. One processor serves all
// rows, as the conversion only computes a position and the parameter itself is not set.
template <std::size_t N>
void expectShown(const Typed (&cases)[N])
{
    OrvlAudioProcessor proc;
    for (const Typed& c : cases)
        EXPECT_EQ(shownAfterTyping(param(proc, c.id), c.typed), c.shown) << c.id << " \"" << c.typed << "\"";
}

// Every step of every knob: the text of a step, typed back, lands on a step
// with that same text.
TEST(TextToValue, EveryKnobTextReadsBackAsItself)
{
    OrvlAudioProcessor proc;
    for (const char* id : { "gain", "ratio", "threshold", "attack", "release", "parallel" })
    {
        auto& p = param(proc, id);
        int differing = 0;
        // Counts in whole steps and multiplies, so rounding errors do not add up on the way: step
        // 3300 is position 0.33.
        for (int step = 0; step <= 10000; ++step)
        {
            const auto text = p.getText(p.convertTo0to1(static_cast<float>(step) * 0.0001f), 0);
            const auto back = shownAfterTyping(p, text);
            if (back == text)
                continue;
            ADD_FAILURE() << id << ": \"" << text << "\" reads back as \"" << back << "\"";
            // Leaves this knob at its sixth mismatch, so a broken conversion does not print
            // thousands of failures. The next knob is still tested.
            if (++differing > 5)
                break;
        }
    }
}

TEST(TextToValue, KnobsReadTheNumberInTheUnitTheyShow)
{
    // Only the number at the front counts, so 4:1 reads as 4. It is then limited to the range, as
    // when a ratio of 40 gives 10.0:1, and shown again in the knob's own rounding, as when 3.04
    // gives +3.0 dB.
    const Typed cases[] = {
        { "gain", "+3 dB", "+3.0 dB" },       { "gain", "3 dB", "+3.0 dB" },      { "gain", "3.0", "+3.0 dB" },
        { "gain", "  +3", "+3.0 dB" },        { "gain", "3.04", "+3.0 dB" },      { "gain", "-0.0 dB", "-0.0 dB" },
        { "gain", "0", "+0.0 dB" },           { "gain", "+99", "+31.0 dB" },      { "gain", "-200 dB", "-64.0 dB" },
        { "gain", "1e3", "+31.0 dB" },        { "ratio", "6.0:1", "6.0:1" },      { "ratio", "4:1", "4.0:1" },
        { "ratio", "4", "4.0:1" },            { "ratio", "1:1", "2.0:1" },        { "ratio", "40", "10.0:1" },
        { "threshold", "Off", "Off" },        { "threshold", " off ", "Off" },    { "threshold", "-20", "-20.0" },
        { "threshold", "3", "2.0" },          { "threshold", "-99 dB", "-41.0" }, { "threshold", "0", "0.0" },
        { "threshold", "-0.0", "-0.0" },      { "attack", "7.5", "7.5" },         { "release", "-1", "0.0" },
        { "parallel", "12 % wet", "12 % wet" }, { "parallel", "12 %", "12 % wet" }, { "parallel", "12", "12 % wet" },
        { "parallel", "150", "100 % wet" },   { "parallel", ".4", "0 % wet" },
    };
    expectShown(cases);
    OrvlAudioProcessor proc;

    // Positions from the panel markings: +3 dB lies three tenths of the way
    // from 0 dB at 0.33 to +10 dB at 0.53; 6:1 is the middle of 2:1..10:1,
    // -20 the marking at 0.53; the ends are the ends. A typed number lands in
    // the middle of the steps that show it, so within a few steps.
    const std::tuple<const char*, const char*, float> positions[] = {
        { "gain", "+3 dB", 0.39f },     { "ratio", "6.0:1", 0.5f },    { "threshold", "-20", 0.53f },
        { "gain", "+31", 1.0f },        { "gain", "-64 dB", 0.0f },    { "ratio", "1:1", 0.0f },
        { "threshold", "-50", 1.0f },   { "threshold", "2", 0.005f },  { "parallel", "100", 1.0f },
    };
    // The tolerance of 0.0005 is five steps of 0.0001. Threshold falls as its position rises, so
    // -50 is limited to -41 and ends at 1.0, not at 0.
    for (const auto& [id, typed, position] : positions)
        EXPECT_NEAR(param(proc, id).getValueForText(typed), position, 0.0005f) << id << " \"" << typed << "\"";
}

TEST(TextToValue, ATextThatNamesNoValueLeavesTheParameterWhereItIs)
{
    OrvlAudioProcessor proc;
    const std::pair<const char*, float> settings[] = { { "gain", 0.61f }, { "threshold", 0.4f }, { "armode", 1.0f },
                                                       { "lowcut", 2.0f }, { "bypass", 1.0f } };
    for (const auto& [id, plain] : settings)
    {
        // The parameter is set first, because the answer for unreadable text is whatever position
        // it holds at that moment.
        testsupport::setPlain(proc.apvts, id, plain);
        auto& p = param(proc, id);
        for (const char* typed : { "abc", "", "nan", "inf", "-", "." })
            EXPECT_EQ(p.getValueForText(typed), p.getValue()) << id << " \"" << typed << "\"";
    }
    // lowcut still stands at index 2 from the loop above. Here 7 and -1 lie outside its indices 0
    // to 2, 1.5 is no whole index, and the last text goes on after a complete name.
    for (const char* typed : { "7", "-1", "1.5", "80 Hz x" })
        EXPECT_EQ(param(proc, "lowcut").getValueForText(typed), param(proc, "lowcut").getValue()) << typed;
}

TEST(TextToValue, ChoicesAndTheSwitchReadTheirNamesThenIndices)
{
    // Case and outer spaces do not matter, and a name may be given without its unit. So 80 finds
    // the entry 80 Hz, while 2, which matches no name, is taken as the index of 220 Hz.
    const Typed cases[] = {
        { "armode", "man", "Man" },       { "armode", " FIX/MAN ", "Fix/Man" }, { "armode", "0", "Fix" },
        { "armode", "1", "Fix/Man" },     { "meter", "out", "Out" },            { "sidechain", "Ext", "Ext" },
        { "lowcut", "80 hz", "80 Hz" },   { "lowcut", "80", "80 Hz" },          { "lowcut", "220", "220 Hz" },
        { "lowcut", "2", "220 Hz" },      { "lowcut", "off", "Off" },           { "bypass", "on", "On" },
        { "bypass", " OFF ", "Off" },     { "bypass", "1", "On" },              { "bypass", "0", "Off" },
    };
    expectShown(cases);
}

TEST(TextToValue, LeadingNumbers)
{
    const std::pair<const char*, double> numbers[] = { { "+3 dB", 3.0 }, { "4:1", 4.0 }, { " -2.5x", -2.5 },
                                                       { ".5", 0.5 },    { "7.", 7.0 },  { "1e2 Hz", 100.0 } };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(orvel::leadingNumber(text), value) << text;
    // Negative zero equals zero, so a plain comparison could not show a lost sign. The knobs need
    // it to read back a shown -0.0 as itself.
    EXPECT_TRUE(std::signbit(*orvel::leadingNumber("-0.0")));
    for (const char* text : { "Off", "nan", "-inf", "+", ".", "x1" })
        EXPECT_FALSE(orvel::leadingNumber(text).has_value()) << text;
}
} // namespace
