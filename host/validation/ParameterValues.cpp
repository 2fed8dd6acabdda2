/*
 * Reads, sets and describes a processor's parameters for the checks. The readers go through
 * plainValue, so stored lists, comparisons and failure texts all use the same units, and lists
 * follow the processor's own parameter order.
 */
#include "ParameterValues.h"

namespace host::validation
{
float plainValue(juce::AudioProcessorParameter& param)
{
    // A parameter without a range of its own is given as its normalised value.
    const auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(&param);
    return ranged != nullptr ? ranged->convertFrom0to1(param.getValue()) : param.getValue();
}

std::vector<float> plainValues(juce::AudioProcessor& proc)
{
    std::vector<float> values;
    for (auto* param : proc.getParameters())
        values.push_back(plainValue(*param));
    return values;
}

void randomise(juce::AudioProcessor& proc, juce::Random& random)
{
    for (auto* param : proc.getParameters())
        param->setValueNotifyingHost(random.nextFloat());
}

juce::String nameOf(juce::AudioProcessorParameter& param)
{
    if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*>(&param))
        return withId->getParameterID();
    return "#" + juce::String(param.getParameterIndex());
}

juce::String describeValues(juce::AudioProcessor& proc)
{
    juce::StringArray parts;
    for (auto* param : proc.getParameters())
        parts.add(nameOf(*param) + "=" + juce::String(plainValue(*param), 4));
    return parts.joinIntoString(" ");
}

juce::String firstDifference(juce::AudioProcessor& proc, const std::vector<float>& expected)
{
    const auto& params = proc.getParameters();
    // The sizes must match before the loop, which uses one index for both lists.
    if (static_cast<size_t>(params.size()) != expected.size())
        return juce::String(params.size()) + " parameters instead of " + juce::String(expected.size());
    for (int i = 0; i < params.size(); ++i)
    {
        // The comparison is exact, with no tolerance, and a NaN counts as different even from
        // another NaN. Nine decimals help to show small differences in the text.
        const float value = plainValue(*params[i]);
        if (juce::exactlyEqual(value, expected[static_cast<size_t>(i)]))
            continue;
        return nameOf(*params[i]) + " is " + juce::String(value, 9) + " instead of "
               + juce::String(expected[static_cast<size_t>(i)], 9);
    }
    return {};
}
} // namespace host::validation
