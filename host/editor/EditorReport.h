#pragma once

#include <juce_core/juce_core.h>

class OrvlAudioProcessorEditor;

namespace host
{
// What an editor shows, one fact a line: every parameter (id = value in its own
// range (its text)), the preset name, the window size, the stored scale, the needle
// angle, the meter face, whether the browser (with its rows when shown) and the name
// dialog are shown, and the user presets on disk.
juce::StringArray describeEditor(const OrvlAudioProcessorEditor& editor);
} // namespace host
