#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
// Sets a parameter by id, as a host's automation would: a plain number is a
// value in the parameter's own range; any other text is read as the
// parameter reads what is typed into its value field ("4:1", "Fix", "80 Hz").
// Fails, naming the id and what it takes, for an unknown id, a number outside
// the range, or a text that names no value.
juce::Result setParameterById(juce::AudioProcessor& proc, const juce::String& id, const juce::String& valueText);
} // namespace host
