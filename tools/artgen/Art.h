#pragma once

#include <juce_graphics/juce_graphics.h>

// The painters of the embedded art. Each returns its image at the size and frame
// layout given in editor/look/ArtGeometry.h.
namespace artgen
{
struct Fonts
{
    juce::Typeface::Ptr sansBold;
    juce::Typeface::Ptr condensedBold;
    juce::Typeface::Ptr serifBold;
};

juce::Image paintBigKnobStrip();
juce::Image paintSmallKnobStrip();
juce::Image paintLampStrip();
juce::Image paintToggleStrip();
juce::Image paintPlate();
juce::Image paintVuFace(const Fonts& fonts, bool lit);
juce::String wordmarkSvg();

// A domed cross-head screw of the given radius, turned by `turn` radians, with its
// shadow, painted over whatever is beneath it.
void paintScrew(juce::Graphics& g, juce::Point<float> centre, float radius, float turn);
} // namespace artgen
