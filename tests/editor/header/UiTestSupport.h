#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// What the header, browser and dialog tests share: mouse events without a display
// and checks of painted pixels.
namespace uitest
{
// A left-button event at a point of the component's own coordinates.
juce::MouseEvent mouseAt(juce::Component& c, juce::Point<float> p, int clicks = 1);

juce::MouseWheelDetails wheelBy(float deltaY);

// The component's own paint, without children, on a transparent image of its size.
juce::Image paintOnly(juce::Component& c);

// The pixels of area that pass the test.
int countPixels(const juce::Image& image, juce::Rectangle<int> area,
                const std::function<bool(juce::Colour)>& test);

// The smallest rectangle holding every pixel of area that differs from background
// by more than a faint anti-aliasing fringe; empty when there is none.
juce::Rectangle<int> inkBounds(const juce::Image& image, juce::Rectangle<int> area, juce::Colour background);

// The ink of area ends in three low marks sitting on the baseline of taller
// letters: a text cut short with an ellipsis.
bool endsWithEllipsis(const juce::Image& image, juce::Rectangle<int> area, juce::Colour background);
} // namespace uitest
