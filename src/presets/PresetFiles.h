#pragma once

#include <juce_core/juce_core.h>

namespace orvel
{
// The file of a preset name directly inside folder, or File() when the name
// would lead out of the folder or into another one.
juce::File presetFileOf(const juce::File& folder, const juce::String& name);

// The file parsed as one XML document, or null when it is missing, unreadable,
// not well-formed, or not text in a Unicode encoding.
std::unique_ptr<juce::XmlElement> readDocument(const juce::File& file);

// Writes the document in the framework's default text format beside file and
// then swaps it in, so a failed write leaves an existing file as it was.
bool writeWhole(const juce::XmlElement& document, const juce::File& file);
} // namespace orvel
