#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
// Sets a parameter by id to a value in its own range, as a host's automation
// would. Fails, naming the id and the range, for an unknown id, a text that is
// not a number, or a value outside the range.
juce::Result setParameterById(juce::AudioProcessor& proc, const juce::String& id, const juce::String& valueText);
} // namespace host
