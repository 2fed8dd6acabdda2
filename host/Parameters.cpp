#include "Parameters.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace host
{
namespace
{
// The whole text must be one finite number.
std::optional<double> parseNumber(const juce::String& text)
{
    const auto trimmed = text.trim();
    const char* begin = trimmed.toRawUTF8();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (trimmed.isEmpty() || end == begin || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

juce::Result setParameterById(juce::AudioProcessor& proc, const juce::String& id, const juce::String& valueText)
{
    juce::StringArray known;
    for (auto* param : proc.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(param);
        if (ranged == nullptr)
            continue;
        known.add(ranged->getParameterID());
        if (ranged->getParameterID() != id)
            continue;

        const auto& range = ranged->getNormalisableRange();
        const auto rangeText = juce::String(range.start) + " to " + juce::String(range.end);
        const auto value = parseNumber(valueText);
        if (!value)
            return juce::Result::fail(id + "=" + valueText + ": not a number (range " + rangeText + ")");
        if (*value < range.start || *value > range.end)
            return juce::Result::fail(id + "=" + valueText + ": outside the range " + rangeText);
        ranged->setValueNotifyingHost(ranged->convertTo0to1(static_cast<float>(*value)));
        return juce::Result::ok();
    }
    return juce::Result::fail("unknown parameter '" + id + "'; the parameters are " + known.joinIntoString(", "));
}
} // namespace host
