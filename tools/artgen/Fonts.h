#pragma once

#include "Art.h"

namespace artgen
{
// The typefaces of the printed VU scale, read from the folder of the DejaVu font
// files (Debian's fonts-dejavu-core), so the art never depends on the fonts a
// machine happens to have installed. A missing file leaves its typeface null.
Fonts loadFonts(const juce::File& folder);

// The outline of a line of text, its ink centred on (0, 0).
juce::Path centredText(const juce::Typeface::Ptr& typeface, const juce::String& text, float height);
} // namespace artgen
