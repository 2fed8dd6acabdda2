#pragma once

#include <juce_graphics/juce_graphics.h>

#include "editor/look/Platform.h"

// Draws a meter of the given size: the face across its width, centred vertically,
// then the needle at needleDeg with its shadow and the glass, clipped to the needle
// window. A null face draws nothing at all.
void drawVuMeter(juce::Graphics& g, float width, float height, const juce::Image& face, float needleDeg,
                 look::ImageQuality quality = look::platform.imageQuality);
