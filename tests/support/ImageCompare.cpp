/*
 * Walks two images of equal size pixel by pixel, once to count and once to draw. Both walks judge
 * a pixel by channelDifference against the channel tolerance, so with the same tolerance the red
 * pixels of the picture are the ones the comparison counted. A pair that cannot be compared is
 * turned away before any pixel is read.
 */
#include "ImageCompare.h"

#include <algorithm>
#include <cstdlib>

namespace testsupport
{
namespace
{
int channelDifference(juce::Colour a, juce::Colour b)
{
    // The channels are unsigned bytes, promoted to int before the subtraction, so 10 - 250 gives
    // -240 and std::abs makes it 240.
    return std::max({ std::abs(a.getRed() - b.getRed()), std::abs(a.getGreen() - b.getGreen()),
                      std::abs(a.getBlue() - b.getBlue()), std::abs(a.getAlpha() - b.getAlpha()) });
}
} // namespace

juce::String ImageComparison::summary() const
{
    if (!sameSize)
        return "the sizes differ";
    return juce::String(differentPixels) + " pixels differ (" + juce::String(differentShare * 100.0, 3)
           + "%), by up to " + juce::String(largestChannelDifference) + " in a channel";
}

ImageComparison compareImages(const juce::Image& actual, const juce::Image& expected, ImageTolerance tolerance)
{
    ImageComparison result;
    result.sameSize = actual.isValid() && expected.isValid() && actual.getBounds() == expected.getBounds();
    if (!result.sameSize)
        return result;
    const juce::Image::BitmapData a(actual, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData e(expected, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < actual.getHeight(); ++y)
        for (int x = 0; x < actual.getWidth(); ++x)
        {
            const auto d = channelDifference(a.getPixelColour(x, y), e.getPixelColour(x, y));
            result.largestChannelDifference = std::max(result.largestChannelDifference, d);
            // Strictly greater: with a tolerance of 8, a difference of 8 passes and 9 counts.
            result.differentPixels += d > tolerance.channelTolerance ? 1 : 0;
        }
    // In a 100 by 100 image with a permitted share of 0.001, 10 differing pixels match and 11 do
    // not.
    result.differentShare = static_cast<double>(result.differentPixels) / (actual.getWidth() * actual.getHeight());
    result.matches = result.differentShare <= tolerance.maxDifferentShare;
    return result;
}

juce::Image differenceImage(const juce::Image& actual, const juce::Image& expected, ImageTolerance tolerance)
{
    if (!actual.isValid() || actual.getBounds() != expected.getBounds())
        return {};
    // Left uncleared, since the loop writes every pixel.
    juce::Image diff(juce::Image::RGB, actual.getWidth(), actual.getHeight(), false);
    const juce::Image::BitmapData a(actual, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData e(expected, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData out(diff, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < actual.getHeight(); ++y)
        for (int x = 0; x < actual.getWidth(); ++x)
        {
            const auto was = e.getPixelColour(x, y);
            const bool differs = channelDifference(a.getPixelColour(x, y), was) > tolerance.channelTolerance;
            // Brightness 0 to 1 becomes 64 to 160, neither black nor white, so red stands out.
            const auto grey = static_cast<juce::uint8>(64 + was.getPerceivedBrightness() * 96.0f);
            out.setPixelColour(x, y, differs ? juce::Colours::red : juce::Colour(grey, grey, grey));
        }
    return diff;
}
} // namespace testsupport
