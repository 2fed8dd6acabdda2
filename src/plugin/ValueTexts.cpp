/*
 * Turns knob values into display text: gain and threshold take fixed numbers at their ends and a
 * label table in between, while the other knobs are scaled by a formula.
 */
#include "ValueTexts.h"

#include <cmath>

#include "tarvo/LabelTables.h"

namespace orvel
{
namespace
{
juce::String oneDecimal(float value)
{
    return juce::String(static_cast<double>(value), 1);
}
} // namespace

juce::String fmtGain(float value, int)
{
    float level = 0.0f;
    if (value <= 0.01f)
        level = -64.0f;
    else if (value >= 1.0f)
        level = 31.0f;
    else
        level = tarvo::lookup(tarvo::kGainLabel, value);
    // A negative number brings its own minus, so only the plus is added: 1.0 gives "+31.0 dB".
    return (level >= 0.0f ? "+" : "") + oneDecimal(level) + " dB";
}

juce::String fmtThreshold(float value, int)
{
    // From 0.005 up to 0.01 the text is "2.0", not "Off".
    if (value < 0.005f)
        return "Off";
    float level = 0.0f;
    if (value <= 0.01f)
        level = 2.0f;
    else if (value >= 1.0f)
        level = -41.0f;
    else
        level = tarvo::lookup(tarvo::kThresholdLabel, value);
    return oneDecimal(level);
}

juce::String fmtRatio(float value, int)
{
    // 0 gives "2.0:1", 0.5 gives "6.0:1" and 1 gives "10.0:1".
    return oneDecimal(value * 8.0f + 2.0f) + ":1";
}

juce::String fmtDial(float value, int)
{
    return oneDecimal(value * 10.0f);
}

juce::String fmtParallel(float value, int)
{
    // nearbyint in the default rounding mode sends exact halves to the even integer.
    return juce::String(static_cast<int>(std::nearbyint(value * 100.0f))) + " % wet";
}
} // namespace orvel
