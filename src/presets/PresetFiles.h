#pragma once

#include <juce_core/juce_core.h>

namespace orvel
{
// The file of a preset name directly inside folder, or File() when the name
// would lead out of the folder or into another one.
juce::File presetFileOf(const juce::File& folder, const juce::String& name);

// Writes the document in the framework's default text format beside file and
// then swaps it in, so a failed write leaves an existing file as it was.
bool writeWhole(const juce::XmlElement& document, const juce::File& file);
} // namespace orvel
