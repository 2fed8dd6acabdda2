/*
 * Paints the header through the shared fixture and judges the picture by counting or locating
 * pixels of known colours, not by comparing it with a stored image. Hovering is brought about by
 * pointer moves and the long name by saving a preset, so state reaches the paint by the header's
 * own route. Zone rectangles are read from the header and follow the layout, whereas the menu bar
 * rows and the wordmark area are fixed numbers that must be changed along with it.
 */
#include "editor/header/HeaderFixture.h"

#include "editor/look/Colours.h"

namespace
{
bool near(juce::Colour c, juce::Colour target, int tolerance = 3)
{
    // Each channel may differ by the tolerance on its own, but alpha must be full, so half-covered
    // edge pixels on a transparent ground do not count.
    return std::abs(c.getRed() - target.getRed()) <= tolerance && std::abs(c.getGreen() - target.getGreen()) <= tolerance
           && std::abs(c.getBlue() - target.getBlue()) <= tolerance && c.getAlpha() == 0xFF;
}

juce::Rectangle<int> pixelsOf(juce::Rectangle<float> r)
{
    // Rounds outwards, so pixels that the zone covers only in part are included.
    return r.getSmallestIntegerContainer();
}

TEST_F(HeaderTest, OnlyTheHoveredZoneTakesTheHoverColour)
{
    struct Case
    {
        const char* zone;
        juce::Point<float> at;
    };
    const juce::Rectangle<int> areas[] = { pixelsOf(header.menuIcon.expanded(2)), pixelsOf(header.nameBox),
                                           pixelsOf(header.prevBtn), pixelsOf(header.nextBtn) };
    // The order matters: entry 0 hovers nothing, and each later entry belongs to the area one
    // index before it.
    const Case cases[] = { { "none", { 150, 36 } },
                           { "menu", { 30, 36 } },
                           { "name", { 945, 36 } },
                           { "previous", { 1310, 36 } },
                           { "next", { 1350, 36 } } };
    for (size_t lit = 0; lit < std::size(cases); ++lit)
    {
        move(cases[lit].at);
        const auto image = uitest::paintOnly(header);
        for (size_t a = 0; a < std::size(areas); ++a)
        {
            // For example, lit = 2 points at the name box, which is area 1. With lit = 0 no area
            // matches, so all four must show their idle colour.
            const bool hovered = a + 1 == lit;
            const auto idle = a == 0 ? hdr::ink : hdr::white;
            const int hoverPixels = uitest::countPixels(image, areas[a], [](auto c) { return near(c, hdr::hover); });
            const int idlePixels = uitest::countPixels(image, areas[a], [&](auto c) { return near(c, idle); });
            // Both colours are counted, so a hovered zone must have lost its idle colour entirely
            // and not merely gained some hover pixels.
            EXPECT_EQ(hoverPixels > 0, hovered) << "pointer on " << cases[lit].zone << ", area " << a;
            EXPECT_EQ(idlePixels > 0, ! hovered) << "pointer on " << cases[lit].zone << ", area " << a;
        }
        // The box itself keeps its colour: its left end is plain box grey.
        EXPECT_EQ(image.getPixelAt(juce::roundToInt(header.nameBox.getX()) + 10, 36), hdr::box) << cases[lit].zone;
    }
}

TEST_F(HeaderTest, PaintsTheBarTheMenuBarsAndTheWordmark)
{
    const auto image = uitest::paintOnly(header);
    EXPECT_EQ(image.getPixelAt(1, 1), hdr::bar);
    EXPECT_EQ(image.getPixelAt(1974, 72), hdr::bar);
    // Three bars 2.7272725 high at y 25.909090, 35 and 44.090908
    // cover rows 26, 35 and 45 whole, rows 30 and 40 between them not at all.
    for (const int y : { 26, 35, 45 })
        EXPECT_EQ(image.getPixelAt(30, y), hdr::ink) << "row " << y;
    // The first bar ends at 28.64 and the second at 37.73, so rows 30 and 40 fall in the gaps.
    for (const int y : { 30, 40 })
        EXPECT_EQ(image.getPixelAt(30, y), hdr::bar) << "row " << y;

    ASSERT_NE(header.wordmark, nullptr);
    const juce::Rectangle<int> wordmarkArea { 72, 18, 224, 35 };
    // Shows only that something in the ink colour was drawn there, not that its shape is right.
    EXPECT_GT(uitest::countPixels(image, wordmarkArea, [](auto c) { return near(c, hdr::ink, 8); }), 50);
    // Nothing between the bars and the wordmark.
    EXPECT_TRUE(uitest::inkBounds(image, juce::Rectangle<int>(45, 0, 27, 73), hdr::bar).isEmpty());
}

TEST_F(HeaderTest, ALongNameEndsWithAnEllipsisInsideTheBox)
{
    const auto textArea = pixelsOf(header.nameBox).reduced(4);

    const auto shortImage = uitest::paintOnly(header);
    EXPECT_FALSE(uitest::endsWithEllipsis(shortImage, textArea, hdr::box)) << "\"Default\" fits";

    // Saving also makes the new preset current, which is how the 60 letters get into the box.
    saveUser(juce::String::repeatedString("W", 60));
    const auto image = uitest::paintOnly(header);
    // The search reaches 3 pixels past the text area on both sides. Confined to the text area, the
    // ink could never lie outside it and the two limits below would always hold. One pixel at each
    // end of the box is still left out, because the box covers it only in part.
    const auto ink = uitest::inkBounds(image, textArea.expanded(3, 0), hdr::box);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.getX(), textArea.getX());
    EXPECT_LE(ink.getRight(), textArea.getRight());
    EXPECT_TRUE(uitest::endsWithEllipsis(image, textArea, hdr::box));
}
} // namespace
