#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace orvel
{
// A preset file is read only up to this size; a real one is under 1 KB.
constexpr juce::int64 maxPresetFileBytes = 1 << 20;

// The file of a preset name directly inside folder, or File() for a name that
// is no preset name (PresetNames.h).
juce::File presetFileOf(const juce::File& folder, const juce::String& name);

// The names of the preset files directly inside folder, unsorted: files whose
// name is valid text ending in exactly ".xml", whose stem is a preset name,
// and that readDocument would read. A missing folder has none.
juce::StringArray presetNamesIn(const juce::File& folder);

// The file parsed as one XML document, or null when it is missing, not a
// regular file (or a link to one), larger than maxPresetFileBytes, unreadable,
// not well-formed, or not text in a Unicode encoding.
std::unique_ptr<juce::XmlElement> readDocument(const juce::File& file);

// Writes the document in the framework's default text format beside file and
// then swaps it in, so a failed write leaves an existing file as it was.
bool writeWhole(const juce::XmlElement& document, const juce::File& file);
} // namespace orvel
