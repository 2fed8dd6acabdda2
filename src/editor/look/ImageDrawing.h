#pragma once

#include <juce_graphics/juce_graphics.h>

#include "editor/look/Platform.h"

namespace look
{
// Called before drawing any faceplate image: sets the high resampling quality where
// the build asks for it and leaves the context's own quality otherwise.
inline void prepareImageDrawing(juce::Graphics& g, ImageQuality quality = platform.imageQuality)
{
    if (quality == ImageQuality::high)
        g.setImageResamplingQuality(juce::Graphics::highResamplingQuality);
}
} // namespace look
