/*
 * Decodes image data, cuts frames out of vertical strips, and measures brightness and direction.
 */
#include "ArtPixels.h"

#include <cmath>

namespace arttest
{
juce::Image decode(const void* data, int size)
{
    return juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size));
}

juce::Image frameOf(const juce::Image& strip, art::Strip layout, int frame)
{
    return strip.getClippedImage({ 0, layout.frameSize * frame, layout.frameSize, layout.frameSize });
}

float luminance(juce::Colour c)
{
    // The weights add up to 1, so opaque white gives 255.
    return c.getFloatAlpha() * (0.2126f * c.getRed() + 0.7152f * c.getGreen() + 0.0722f * c.getBlue());
}

double bearing(double cx, double cy, double x, double y)
{
    // Swapped arguments and a flipped y turn the angle clockwise from the top: a point straight to
    // the right gives 90, to the left -90.
    return juce::radiansToDegrees(std::atan2(x - cx, cy - y));
}
} // namespace arttest
