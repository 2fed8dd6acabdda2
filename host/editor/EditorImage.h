#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace host
{
// The whole editor painted as its window shows it, at the window's pixel size, with
// the framework's software renderer. Needs no display.
juce::Image paintEditor(juce::Component& editor);

// Writes the image as a PNG file, replacing what was there.
juce::Result writePng(const juce::Image& image, const juce::File& file);
} // namespace host
