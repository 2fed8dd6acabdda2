#pragma once

#include "Art.h"

namespace artgen
{
struct ArtSet
{
    juce::Image bigKnob, smallKnob, lamp, toggle, plate, vuOn, vuOff;
    juce::String wordmark;
};

// One picture to judge the art by: the whole editor put together at scale 1.0 as the
// controls draw it, then a few frames of every strip, both meter faces and the wordmark.
juce::Image paintContactSheet(const ArtSet& art, const Fonts& fonts);
} // namespace artgen
