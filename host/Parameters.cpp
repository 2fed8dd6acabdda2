/*
 * Turns user text into a parameter change. setParameterById finds the parameter, tries the text as
 * a number in the parameter's range, and otherwise lets the parameter interpret it. Both routes
 * end in a normalised value sent with host notification, and failures return a message listing
 * what would be accepted.
 */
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
    // *end must be the terminator, so "-18" is a number but "4:1" and "80 Hz" are not and go to
    // the parameter's own reading. strtod also accepts "inf" and "nan", which isfinite turns away.
    if (trimmed.isEmpty() || end == begin || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A text read through the parameter, as a host's value field reads it. A
// text that names no value leaves the parameter where it is, so a reading
// equal to the held value is tried once more from another value.
std::optional<float> valueForText(juce::RangedAudioParameter& param, const juce::String& text)
{
    const float held = param.getValue();
    const float read = param.getValueForText(text);
    if (read != held)
        return read;
    // The far end of the range, so it differs from held by at least 0.5. With held at 0.3 the
    // probe is 1.0: reading 1.0 back means the text was ignored, reading 0.3 again means it really
    // names 0.3.
    const float elsewhere = held < 0.5f ? 1.0f : 0.0f;
    // setValue does not notify listeners, so the host does not see the probe. The held value must
    // be put back before either return.
    param.setValue(elsewhere);
    const float again = param.getValueForText(text);
    param.setValue(held);
    if (again == elsewhere)
        return std::nullopt;
    return read;
}

juce::String acceptedBy(juce::RangedAudioParameter& param, const juce::String& rangeText)
{
    // Parameters with discrete values list them; for the others, the texts at normalised 0 and 1
    // show the expected style.
    const auto names = param.getAllValueStrings();
    if (!names.isEmpty())
        return "one of " + names.joinIntoString(", ") + ", or a value from " + rangeText;
    return "a number as it shows it, \"" + param.getText(0.0f, 1024) + "\" to \"" + param.getText(1.0f, 1024)
           + "\", or a value from " + rangeText;
}
} // namespace

juce::Result setParameterById(juce::AudioProcessor& proc, const juce::String& id, const juce::String& valueText)
{
    juce::StringArray known;
    for (auto* param : proc.getParameters())
    {
        // Only ranged parameters have the id and range needed here, so others are passed over and
        // not offered in the error text.
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*>(param);
        if (ranged == nullptr)
            continue;
        // Collected on the way for the final message, which is reached only after the whole list
        // has been walked.
        known.add(ranged->getParameterID());
        if (ranged->getParameterID() != id)
            continue;

        const auto& range = ranged->getNormalisableRange();
        const auto rangeText = juce::String(range.start) + " to " + juce::String(range.end);
        // Numbers come first, so "2" given to a choice parameter means the value 2 in its range,
        // not a choice labelled "2".
        if (const auto value = parseNumber(valueText))
        {
            // Both ends are allowed. The check precedes convertTo0to1, which would quietly pull an
            // outside number to the nearest end.
            if (*value < range.start || *value > range.end)
                return juce::Result::fail(id + "=" + valueText + ": outside the range " + rangeText);
            ranged->setValueNotifyingHost(ranged->convertTo0to1(static_cast<float>(*value)));
            return juce::Result::ok();
        }
        const auto normalised = valueForText(*ranged, valueText);
        if (!normalised)
            return juce::Result::fail(id + "=" + valueText + ": names no value; " + id + " takes "
                                      + acceptedBy(*ranged, rangeText));
        // Already normalised by the parameter's own reading, so no conversion is applied.
        ranged->setValueNotifyingHost(*normalised);
        return juce::Result::ok();
    }
    return juce::Result::fail("unknown parameter '" + id + "'; the parameters are " + known.joinIntoString(", "));
}
} // namespace host
