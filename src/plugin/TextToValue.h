#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// Typed values read as what the parameters show: the inverse of the value
// texts. Each reader answers nothing for a text that names no value, and the
// parameter then stays where it is.
namespace orvel
{
using KnobText = juce::String (*)(float value, int maximumLength);

// The number a text begins with, after spaces and a sign: "+3 dB" gives 3,
// "4:1" gives 4, "-0.0" gives -0.0; nothing for "Off", "nan" or "inf".
std::optional<double> leadingNumber(const juce::String& text);

// The step of the range whose text, as toText writes it, shows the number
// nearest to the typed one; numbers beyond the ends give the ends. A text
// without a number that equals an end's own text ("Off") gives that end.
std::optional<float> knobForText(const juce::String& text, KnobText toText, const juce::NormalisableRange<float>& range);

// A choice's name, ignoring case and surrounding spaces, or the number its
// name begins with ("80" for "80 Hz"); failing that, a whole number as the index.
std::optional<int> choiceForText(const juce::String& text, const juce::StringArray& names);

// The switch's own texts, ignoring case and surrounding spaces, or 0 and 1.
std::optional<bool> switchForText(const juce::String& text, const juce::String& offText, const juce::String& onText);
} // namespace orvel
