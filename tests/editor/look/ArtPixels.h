#pragma once

#include <juce_graphics/juce_graphics.h>

#include "editor/look/ArtGeometry.h"

// Reading the embedded images the way a person looks at them.
namespace arttest
{
juce::Image decode(const void* data, int size);

juce::Image frameOf(const juce::Image& strip, art::Strip layout, int frame);

// Brightness 0..255 of a pixel seen over black.
float luminance(juce::Colour c);

// Degrees clockwise from straight up of the point (x, y) seen from (cx, cy).
double bearing(double cx, double cy, double x, double y);
} // namespace arttest
