#include <gtest/gtest.h>

#include <BinaryData.h>

#include <cmath>

#include "ArtPixels.h"

namespace
{
struct Strip
{
    const char* name;
    const char* data;
    int size;
    art::Strip layout;
    double outerRing; // where the pointer still crosses the flat top, as a fraction of the half-size
};

const Strip strips[] = {
    { "big", BinaryData::pallik_knob_big_png, BinaryData::pallik_knob_big_pngSize, art::bigKnobStrip, 0.45 },
    { "small", BinaryData::pallik_knob_small_png, BinaryData::pallik_knob_small_pngSize, art::smallKnobStrip, 0.55 },
};

struct Pointer
{
    double degrees;     // mean bearing of the pointer's pixels, weighted by how much each is covered
    double widest;      // the farthest any of them lies from that line, in pixels
    double behind;      // the farthest any of them lies behind the centre, in pixels
    double coverage;    // how many pixels' worth of pointer was seen
};

double wrapped(double degrees)
{
    return std::remainder(degrees, 360.0);
}

// The light pointer on the black knob, found in a ring from 20% of the frame's
// half-size to where the knob's top ends; a pixel counts by how light it is, from
// none at the knob's black to fully at the pointer's cream, so however it is lit.
Pointer findPointer(const juce::Image& frame, double outerRing)
{
    const double c = frame.getWidth() * 0.5;
    struct Seen
    {
        double bearing, radius, weight;
    };
    std::vector<Seen> seen;
    double sx = 0.0, sy = 0.0, total = 0.0;
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
        {
            const double px = x + 0.5, py = y + 0.5;
            const double r = std::hypot(px - c, py - c);
            const double weight = juce::jlimit(0.0, 1.0, (arttest::luminance(frame.getPixelAt(x, y)) - 100.0) / 100.0);
            if (r < 0.2 * c || r > outerRing * c || weight <= 0.0)
                continue;
            const double b = arttest::bearing(c, c, px, py);
            sx += weight * std::sin(juce::degreesToRadians(b));
            sy += weight * std::cos(juce::degreesToRadians(b));
            total += weight;
            seen.push_back({ b, r, weight });
        }

    Pointer p { juce::radiansToDegrees(std::atan2(sx, sy)), 0.0, 0.0, total };
    for (const auto& s : seen)
    {
        const double off = juce::degreesToRadians(wrapped(s.bearing - p.degrees));
        p.widest = std::max(p.widest, std::abs(s.radius * std::sin(off)));
        p.behind = std::max(p.behind, -s.radius * std::cos(off));
    }
    return p;
}

TEST(KnobStrips, PointerTurnsThroughTheSweep)
{
    for (const auto& strip : strips)
    {
        const auto image = arttest::decode(strip.data, strip.size);
        ASSERT_TRUE(image.isValid());
        for (const int frame : { 0, 32, 64, 96, 127 })
        {
            SCOPED_TRACE(juce::String(strip.name) + " knob, frame " + juce::String(frame));
            const auto pointer = findPointer(arttest::frameOf(image, strip.layout, frame), strip.outerRing);
            ASSERT_GT(pointer.coverage, 20.0);
            EXPECT_LT(pointer.widest, 0.06 * strip.layout.frameSize) << "one narrow pointer, no stray highlights";
            EXPECT_LE(pointer.behind, 0.0) << "nothing light on the far side";
            EXPECT_NEAR(wrapped(pointer.degrees - art::knobFrameDegrees(frame, strip.layout.frames)), 0.0, 2.0);
        }
    }
}

TEST(KnobStrips, KnobIsCentredInEveryFrame)
{
    for (const auto& strip : strips)
    {
        const auto image = arttest::decode(strip.data, strip.size);
        for (const int frame : { 0, 64, 127 })
        {
            SCOPED_TRACE(juce::String(strip.name) + " knob, frame " + juce::String(frame));
            const auto f = arttest::frameOf(image, strip.layout, frame);
            int left = f.getWidth(), right = -1, top = f.getHeight(), bottom = -1;
            for (int y = 0; y < f.getHeight(); ++y)
                for (int x = 0; x < f.getWidth(); ++x)
                    if (f.getPixelAt(x, y).getAlpha() == 255)
                    {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, left);
            EXPECT_NEAR(left + right + 1, f.getWidth(), 2);
            EXPECT_NEAR(top + bottom + 1, f.getHeight(), 2);
        }
    }
}
} // namespace
