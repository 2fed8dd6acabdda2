/*
 * Checks the embedded images against a table of expected sizes, and the art strip layouts against
 * the same table, so that layouts and real pixels are tied together through it. The wordmark is a
 * vector drawing and is checked apart, by walking its tree of paths.
 */
#include <gtest/gtest.h>

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "ArtPixels.h"
#include "editor/look/ArtGeometry.h"
#include "editor/look/Colours.h"

namespace
{
// What one embedded image should decode to; data and name point to static storage and are not
// owned.
struct Embedded
{
    const char* name;
    const char* data;
    int size;
    int width;
    int height;
    int frameSize; // 0: not a film strip
    int frames;
    bool alpha;
};

// The strip layout test picks the first four entries by index, so their order matters. A strip's
// height is frame size times frames: 180 * 128 = 23040 for the big knob.
const Embedded images[] = {
    { "pallik_knob_big.png", BinaryData::pallik_knob_big_png, BinaryData::pallik_knob_big_pngSize, 180, 23040, 180, 128, true },
    { "pallik_knob_small.png", BinaryData::pallik_knob_small_png, BinaryData::pallik_knob_small_pngSize, 100, 12800, 100, 128, true },
    { "pallik_lamp.png", BinaryData::pallik_lamp_png, BinaryData::pallik_lamp_pngSize, 120, 240, 120, 2, true },
    { "dovra_toggle3.png", BinaryData::dovra_toggle3_png, BinaryData::dovra_toggle3_pngSize, 300, 900, 300, 3, true },
    { "plate.png", BinaryData::plate_png, BinaryData::plate_pngSize, 1975, 560, 0, 0, false },
    { "orvl_vu.png", BinaryData::orvl_vu_png, BinaryData::orvl_vu_pngSize, 1606, 682, 0, 0, true },
    { "orvl_vu_off.png", BinaryData::orvl_vu_off_png, BinaryData::orvl_vu_off_pngSize, 1606, 682, 0, 0, true },
};

TEST(EmbeddedArt, EveryImageDecodesWithItsSizeAndFrames)
{
    for (const auto& e : images)
    {
        SCOPED_TRACE(e.name);
        const auto image = arttest::decode(e.data, e.size);
        ASSERT_TRUE(image.isValid());
        EXPECT_EQ(image.getWidth(), e.width);
        EXPECT_EQ(image.getHeight(), e.height);
        EXPECT_EQ(image.hasAlphaChannel(), e.alpha);
        // Frames are square and stacked downwards, so the width is one frame. The remainder is
        // checked as well because division hides a stray row: 23041 / 180 still gives 128.
        if (e.frameSize > 0)
        {
            EXPECT_EQ(image.getWidth(), e.frameSize);
            EXPECT_EQ(image.getHeight() % e.frameSize, 0);
            EXPECT_EQ(image.getHeight() / e.frameSize, e.frames);
        }
    }
}

TEST(EmbeddedArt, StripLayoutsMatchTheImages)
{
    // Pairs each layout with its row in the table by position; a row inserted before these would
    // compare the wrong images.
    const std::pair<art::Strip, const Embedded*> strips[] = {
        { art::bigKnobStrip, &images[0] }, { art::smallKnobStrip, &images[1] },
        { art::lampStrip, &images[2] },    { art::toggleStrip, &images[3] },
    };
    for (const auto& [layout, e] : strips)
    {
        SCOPED_TRACE(e->name);
        EXPECT_EQ(layout.frameSize, e->frameSize);
        EXPECT_EQ(layout.frames, e->frames);
    }
}

// Goes depth first through nested groups and adds paths in child order, which the left-to-right
// check relies on. The pointers are borrowed and last only as long as the drawable.
void collectPaths(const juce::Component& c, std::vector<const juce::DrawablePath*>& out)
{
    for (auto* child : c.getChildren())
    {
        if (auto* path = dynamic_cast<const juce::DrawablePath*>(child))
            out.push_back(path);
        collectPaths(*child, out);
    }
}

TEST(EmbeddedArt, WordmarkIsEightInkColouredPaths)
{
    const auto wordmark = juce::Drawable::createFromImageData(BinaryData::veltrane_wordmark_svg,
                                                              BinaryData::veltrane_wordmark_svgSize);
    ASSERT_NE(wordmark, nullptr);

    std::vector<const juce::DrawablePath*> paths;
    collectPaths(*wordmark, paths);
    ASSERT_EQ(paths.size(), 8u);

    const juce::Rectangle<float> area { 0.0f, 0.0f, 79.0f, 12.0f };
    if (auto* composite = dynamic_cast<juce::DrawableComposite*>(wordmark.get()))
    {
        EXPECT_EQ(composite->getContentArea().toFloat(), area) << "the viewBox";
    }

    // The comparison is strict and starts from 0, so the first letter has to begin right of the
    // area's edge, and letters that merely touch fail: after one ending at 9.5 the next must start
    // beyond 9.5.
    float previousRight = 0.0f;
    for (const auto* path : paths)
    {
        EXPECT_EQ(path->getFill().colour, hdr::ink);
        const auto letter = path->getPath().getBounds();
        EXPECT_FALSE(letter.isEmpty());
        EXPECT_TRUE(area.contains(letter));
        EXPECT_GT(letter.getX(), previousRight) << "letters stand side by side, left to right";
        previousRight = letter.getRight();
    }
}
} // namespace
