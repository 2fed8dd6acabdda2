#pragma once

#include <juce_graphics/juce_graphics.h>

#include "editor/look/Platform.h"

// One frame of a vertical film strip of square frames, as the knobs, switches,
// levers and the lamp draw them: frame k occupies rows size·k to size·k + size − 1.
namespace filmstrip
{
// The frame nearest to a proportion 0..1 of the strip's frames (halves to even),
// limited to the frames the strip holds.
int frameAt(const juce::Image& strip, int frameSize, float proportion);

// Draws the frame into the square of side `size` centred on `centre`; the square's
// position and size are rounded to whole pixels (halves to even).
void drawFrame(juce::Graphics& g, const juce::Image& strip, int frameSize, int frame, juce::Point<float> centre,
               float size, look::ImageQuality quality = look::platform.imageQuality);
} // namespace filmstrip
