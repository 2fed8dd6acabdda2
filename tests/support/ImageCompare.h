#pragma once

#include <juce_graphics/juce_graphics.h>

namespace testsupport
{
// How far an image may stray from its golden copy: a pixel counts as different when
// any channel differs by more than channelTolerance; the images match while no more
// than maxDifferentShare of the pixels differ.
struct ImageTolerance
{
    int channelTolerance = 8;
    double maxDifferentShare = 0.001;
};

struct ImageComparison
{
    bool sameSize = false;
    int differentPixels = 0;
    int largestChannelDifference = 0;
    double differentShare = 1.0;
    bool matches = false;
    juce::String summary() const;
};

ImageComparison compareImages(const juce::Image& actual, const juce::Image& expected, ImageTolerance tolerance = {});

// The expected image dimmed to grey, with every pixel that differs beyond the
// tolerance in red: where to look. Empty when the sizes differ.
juce::Image differenceImage(const juce::Image& actual, const juce::Image& expected, ImageTolerance tolerance = {});
} // namespace testsupport
