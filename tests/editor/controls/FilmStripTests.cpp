/*
 * Checks how a film strip picks a frame for a proportion, where it draws that frame and at which
 * resampling quality. The strips come from FlatStrips::strip, whose frames differ in colour, so a
 * pixel read back from the canvas identifies the frame. No shared images are replaced here, as the
 * strips are passed in directly.
 */
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "editor/controls/FilmStrip.h"

namespace
{
using controltest::FlatStrips;

// The expected frame is proportion x (frames - 1), rounded and kept within the strip: 0.25 x 127 =
// 31.75 gives 32, 1.3 stops at 127, and a single frame gives 0.
TEST(FilmStripFrame, NearestFrameWithHalvesToEvenWithinTheStrip)
{
    const struct
    {
        int frames;
        float proportion;
        int frame;
    } cases[] = {
        { 128, 0.0f, 0 },   { 128, 1.0f, 127 },  { 128, 0.5f, 64 },  // 63.5 rounds to the even 64
        { 128, 0.25f, 32 }, { 128, -0.2f, 0 },   { 128, 1.3f, 127 },
        { 2, 0.5f, 0 },     { 2, 0.75f, 1 },     { 4, 0.5f, 2 },      // 0.5 -> 0 and 1.5 -> 2
        { 3, 0.75f, 2 },    { 1, 0.9f, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.frames) + " frames at " + juce::String(c.proportion));
        EXPECT_EQ(filmstrip::frameAt(FlatStrips::strip(10, c.frames), 10, c.proportion), c.frame);
    }
}

TEST(FilmStripFrame, CountsWholeFramesOnly)
{
    // A strip with a partial frame at its end: the partial frame is never chosen.
    const auto strip = FlatStrips::strip(10, 5).getClippedImage({ 0, 0, 10, 45 });
    // 45 rows hold four whole frames of 10, so the last choice is frame 3, although rows 40 to 44
    // show part of frame 4.
    EXPECT_EQ(filmstrip::frameAt(strip, 10, 1.0f), 3);
}

TEST(FilmStripDraw, DrawsTheFrameIntoTheRoundedSquare)
{
    juce::Image canvas(juce::Image::ARGB, 60, 60, true);
    {
        juce::Graphics g(canvas);
        // Centre 30.25 with size 20.5: x = 30.25 - 10.25 = 20, side rounds to the even 20.
        filmstrip::drawFrame(g, FlatStrips::strip(10, 4), 10, 2, { 30.25f, 25.0f }, 20.5f);
    }
    // Vertically, 25 - 10.25 = 14.75 rounds to 15, so the square covers rows 15 to 34 and columns
    // 20 to 39.
    EXPECT_EQ(controltest::opaqueBounds(canvas), juce::Rectangle<int>(20, 15, 20, 20));
    // Opposite corners are read to show that scaling mixes in nothing from neighbouring frames 1
    // and 3.
    EXPECT_EQ(FlatStrips::frameOf(canvas.getPixelAt(20, 15)), 2);
    EXPECT_EQ(FlatStrips::frameOf(canvas.getPixelAt(39, 34)), 2);
}

TEST(FilmStripDraw, HighQualityIsSetOnlyWhereAsked)
{
    const struct
    {
        look::ImageQuality asked;
        juce::Graphics::ResamplingQuality drawnWith;
    } cases[] = {
        { look::ImageQuality::contextDefault, juce::Graphics::lowResamplingQuality },
        { look::ImageQuality::high, juce::Graphics::highResamplingQuality },
    };
    for (const auto& c : cases)
    {
        juce::Image canvas(juce::Image::ARGB, 40, 40, true);
        controltest::ImageCallRecorder recorder(canvas);
        juce::Graphics g(recorder);
        g.setImageResamplingQuality(juce::Graphics::lowResamplingQuality);
        filmstrip::drawFrame(g, FlatStrips::strip(10, 2), 10, 1, { 20.0f, 20.0f }, 30.0f, c.asked);
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].quality, c.drawnWith);
        // Centre 20 less half of 30 puts the corner at 5.
        EXPECT_EQ(recorder.calls[0].destination, juce::Rectangle<float>(5.0f, 5.0f, 30.0f, 30.0f));
    }
}
} // namespace
