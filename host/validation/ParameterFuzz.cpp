/*
 * Feeds parameters random values and random text and requires every number that comes back to be
 * finite and within 0 to 1. Each round runs exercise over the parameters in the processor's order,
 * then plays a noise block and scans the output, so that odd settings are also tried in the audio
 * path. All choices come from the context's generator, and the loop over rounds stops after the
 * first failure.
 */
#include <cmath>

#include "Checks.h"
#include "ParameterValues.h"
#include "Signals.h"
#include "host/Instance.h"

namespace host::validation
{
namespace
{
bool isNormalised(float value)
{
    return std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}

// Mostly in-range values, with the ends of the range now and then.
float randomValue(juce::Random& random)
{
    // Each end has a one in eight chance. Case 1 is needed because nextFloat stays below 1 and
    // would not reach the upper end by itself.
    switch (random.nextInt(8))
    {
        case 0: return 0.0f;
        case 1: return 1.0f;
        default: return random.nextFloat();
    }
}

// What a user might type into a host's value field.
juce::String randomText(juce::Random& random)
{
    static const char* const samples[] = { "", " ", "-", "+", "0", "1", "-1", "2", "0.5", "1e9", "-1e9", "1e400",
                                           "nan", "inf", "-inf", "Off", "On", "Man", "+31.0 dB", "10.0:1",
                                           "100 % wet", "abc", "0x10", "." };
    // Half of the texts come from the list, which holds empty, signed, overflowing, non-finite and
    // unit-bearing entries.
    if (random.nextBool())
        return samples[random.nextInt(static_cast<int>(std::size(samples)))];

    juce::String text;
    // The length is 0 to 11 characters. Character codes start at 1, since a zero would end the
    // string early.
    for (int n = random.nextInt(12); n > 0; --n)
        text << juce::String::charToString(static_cast<juce::juce_wchar>(random.nextInt({ 1, 0x3000 })));
    return text;
}

// Sets, gets and turns values into text and back for one parameter.
bool exercise(Context& ctx, juce::AudioProcessorParameter& param, Result& result)
{
    const auto where = nameOf(param) + ": ";
    // The steps build on each other: the value read back, not the one set, is turned into text, so
    // a parameter that snaps its value is judged by what it holds.
    const float value = randomValue(ctx.random);
    param.setValueNotifyingHost(value);
    const float got = param.getValue();
    if (!isNormalised(got))
        return result.fail(where + "set to " + juce::String(value, 6) + ", it reads " + juce::String(got, 6));

    // The length limit passed to getText varies from 1 to 63, so the text may be cut short;
    // whatever remains must still parse to a normalised value.
    const auto text = param.getText(got, ctx.random.nextInt({ 1, 64 }));
    const float back = param.getValueForText(text);
    if (!isNormalised(back))
        return result.fail(where + "its own text \"" + text + "\" reads back as " + juce::String(back, 6));

    const auto typed = randomText(ctx.random);
    const float parsed = param.getValueForText(typed);
    if (!isNormalised(parsed))
        return result.fail(where + "the text \"" + typed + "\" reads as " + juce::String(parsed, 6));

    // The returned text is not examined; the call is made just to run that path with the current
    // value.
    param.getCurrentValueAsText();
    if (!isNormalised(param.getDefaultValue()))
        return result.fail(where + "its default " + juce::String(param.getDefaultValue(), 6) + " is out of range");
    return true;
}
} // namespace

// Random values through set, get, getText and getValueForText of every
// parameter, with a block played after each round.
Result parameterFuzzing(Context& ctx)
{
    Result result;
    Instance instance(2, 0, ctx.settings.makeProcessor);
    instance.prepare(48000.0, 256);
    juce::AudioBuffer<float> block(instance.bufferChannels(), 256);
    auto& proc = instance.processor();

    int calls = 0;
    const int rounds = ctx.times(200);
    for (int round = 0; round < rounds && result.passed(); ++round)
    {
        // A failure leaves only this inner loop. The round's block is still played, and a bad
        // sample found then does not replace the first reason, because fail keeps the earliest
        // one.
        for (auto* param : proc.getParameters())
            if (exercise(ctx, *param, result))
                ++calls;
            else
                break;

        fillNoise(block, ctx.random);
        instance.process(block);
        ++result.blocks;
        // The description lists all current values, so a bad block can be traced to the settings
        // that produced it.
        if (const auto bad = badSample(block, instance.mainChannels()); bad.isNotEmpty())
            result.fail("after round " + juce::String(round + 1) + ": " + bad + " with " + describeValues(proc));
    }

    result.what = "parameter fuzzing: " + juce::String(calls) + " random values and texts through set, get, getText and "
                  + "getValueForText";
    return result;
}
} // namespace host::validation
