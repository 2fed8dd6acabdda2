/*
 * Measures the toggle and lamp frames pixel by pixel, to show that each frame number holds the
 * picture its control state needs. Strips are decoded from the embedded data and cut with the art
 * layouts. The toggle is judged by how far its solid part reaches sideways, the lamp by its mean
 * brightness and its opaque outline.
 */
#include <gtest/gtest.h>

#include <BinaryData.h>

#include <cmath>

#include "ArtPixels.h"

namespace
{
// How far the solid (nearly opaque) part of a frame reaches to each side of its centre;
// soft shadows stay below the threshold.
std::pair<int, int> solidReach(const juce::Image& frame)
{
    // In a frame 300 wide the centre is 150: a solid pixel at x = 40 reaches 110 to the left, and
    // one at x = 259 reaches 110 to the right, counted to its far edge. A frame with no solid
    // pixel gives 0 and 0.
    const int c = frame.getWidth() / 2;
    int left = 0, right = 0;
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
            if (frame.getPixelAt(x, y).getAlpha() > 191)
            {
                left = std::max(left, c - x);
                right = std::max(right, x + 1 - c);
            }
    return { left, right };
}

TEST(ToggleFrames, LeverTipIsLeftCentredAndRight)
{
    const auto strip = arttest::decode(BinaryData::dovra_toggle3_png, BinaryData::dovra_toggle3_pngSize);
    ASSERT_TRUE(strip.isValid());

    const struct
    {
        int frame;
        int side; // -1 left, 0 towards the viewer, +1 right
    } cases[] = { { 0, -1 }, { 1, 0 }, { 2, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE("frame " + juce::String(c.frame));
        const auto [left, right] = solidReach(arttest::frameOf(strip, art::toggleStrip, c.frame));
        // An empty frame would reach 0 on both sides and pass as centred.
        ASSERT_GT(left, 0);
        if (c.side == 0)
            EXPECT_NEAR(left, right, 4);
        else
            EXPECT_GT((c.side < 0 ? left - right : right - left), 30) << "reach left " << left << ", right " << right;
    }
}

// Averages over a disc about the centre, measured to pixel centres: a frame 120 wide with fraction
// 0.6 gives a radius of 36 pixels. The disc has to take in at least one pixel, as the sum is
// divided by their number.
float meanLuminance(const juce::Image& frame, float radiusFraction)
{
    const float c = static_cast<float>(frame.getWidth()) * 0.5f;
    float sum = 0.0f;
    int n = 0;
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
            if (std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) < radiusFraction * c)
            {
                sum += arttest::luminance(frame.getPixelAt(x, y));
                ++n;
            }
    return sum / static_cast<float>(n);
}

TEST(LampFrames, LitFrameIsClearlyBrighter)
{
    const auto strip = arttest::decode(BinaryData::pallik_lamp_png, BinaryData::pallik_lamp_pngSize);
    ASSERT_TRUE(strip.isValid());
    const float unlit = meanLuminance(arttest::frameOf(strip, art::lampStrip, 0), 0.6f);
    const float lit = meanLuminance(arttest::frameOf(strip, art::lampStrip, 1), 0.6f);
    // The ratio alone would accept 2 against 5, both nearly black; the difference alone would
    // accept 60 against 115, which is less than double.
    EXPECT_GT(lit, 2.0f * unlit);
    EXPECT_GT(lit - unlit, 50.0f);
}

TEST(LampFrames, BothFramesShowTheSameLampShape)
{
    const auto strip = arttest::decode(BinaryData::pallik_lamp_png, BinaryData::pallik_lamp_pngSize);
    const auto unlit = arttest::frameOf(strip, art::lampStrip, 0);
    const auto lit = arttest::frameOf(strip, art::lampStrip, 1);
    // Counts the pixels that are fully opaque in just one of the two frames.
    int differing = 0;
    for (int y = 0; y < unlit.getHeight(); ++y)
        for (int x = 0; x < unlit.getWidth(); ++x)
            differing += (unlit.getPixelAt(x, y).getAlpha() == 255) != (lit.getPixelAt(x, y).getAlpha() == 255);
    EXPECT_LT(differing, 40) << "the same bezel outline in both frames";
}
} // namespace
