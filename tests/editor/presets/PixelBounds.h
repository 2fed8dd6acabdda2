#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// The smallest rectangle of area holding every pixel that passes the test; empty
// when none does. It tells apart texts of different colours that share an area.
inline juce::Rectangle<int> boundsWhere(const juce::Image& image, juce::Rectangle<int> area,
                                        const std::function<bool(juce::Colour)>& test)
{
    area = area.getIntersection(image.getBounds());
    juce::Rectangle<int> found;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (test(image.getPixelAt(x, y)))
                found = found.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1) : found.getUnion({ x, y, 1, 1 });
    return found;
}
