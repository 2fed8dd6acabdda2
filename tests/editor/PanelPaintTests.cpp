#include <gtest/gtest.h>

#include "editor/PluginEditor.h"
#include "editor/look/Colours.h"

// The faceplate panel on its own: the plate or the drawn fallback, and the legend.
namespace
{
juce::Image paint(OrvlAudioProcessorEditor::Panel& panel)
{
    panel.setSize(1975, 560);
    return panel.createComponentSnapshot(panel.getLocalBounds(), true, 1.0f);
}

juce::Colour over(juce::Colour below, juce::Colour above)
{
    return below.overlaidWith(above);
}

// Channels within a small tolerance: gradients are rendered through 8-bit tables.
void expectNear(juce::Colour actual, juce::Colour expected, int tolerance, const char* where)
{
    EXPECT_NEAR(actual.getRed(), expected.getRed(), tolerance) << where;
    EXPECT_NEAR(actual.getGreen(), expected.getGreen(), tolerance) << where;
    EXPECT_NEAR(actual.getBlue(), expected.getBlue(), tolerance) << where;
}

// The fallback's colour at a height of the panel, before the legend: the blue gradient
// (top, mid at 0.45, bottom), the fading white sheen over it.
juce::Colour fallbackAt(float y)
{
    const auto t = y / 560.0f;
    const auto blue = t < 0.45f ? col::panelTop.interpolatedWith(col::panelMid, t / 0.45f)
                                : col::panelMid.interpolatedWith(col::panelBot, (t - 0.45f) / 0.55f);
    return over(blue, juce::Colour(0xFFFFFFFF).withAlpha(static_cast<juce::uint8>(0x12 * (1.0f - t) + 0.5f)));
}

bool isLegendInk(juce::Colour c)
{
    return c.getBrightness() > 0.85f && c.getSaturation() < 0.15f;
}

int inkIn(const juce::Image& image, juce::Rectangle<int> area)
{
    int count = 0;
    area = area.getIntersection(image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += isLegendInk(image.getPixelAt(x, y)) ? 1 : 0;
    return count;
}

TEST(PanelPaint, WithoutAPlateTheFallbackIsDrawn)
{
    OrvlAudioProcessorEditor::Panel panel;
    const auto image = paint(panel);
    // Gradient and sheen, at heights where no lettering lies.
    for (const int y : { 10, 150, 252, 300, 540 })
        expectNear(image.getPixelAt(1700, y), fallbackAt(static_cast<float>(y) + 0.5f), 3,
                   juce::String("gradient at y " + juce::String(y)).toRawUTF8());
    // The outline: 3 units of black at alpha 0x8C along every edge.
    const auto edge = juce::Colour(0x8C000000);
    expectNear(image.getPixelAt(0, 300), over(fallbackAt(300.5f), edge), 3, "left edge");
    expectNear(image.getPixelAt(1974, 300), over(fallbackAt(300.5f), edge), 3, "right edge");
    expectNear(image.getPixelAt(1000, 1), over(fallbackAt(1.5f), edge), 3, "top edge");
    expectNear(image.getPixelAt(1000, 558), over(fallbackAt(558.5f), edge), 3, "bottom edge");
    expectNear(image.getPixelAt(1000, 4), fallbackAt(4.5f), 3, "inside the outline");
    // Screws: the slot through each centre, the head around it, the shadow below the head.
    for (const auto& [cx, cy] : { std::pair { 45, 80 }, { 45, 480 }, { 1950, 80 }, { 1950, 480 } })
    {
        expectNear(image.getPixelAt(cx, cy), juce::Colour(0xFF1C1E22), 6, "slot");
        const auto head = image.getPixelAt(cx - 4, cy + 6); // off the slot, on the head's middle
        EXPECT_GT(head.getBrightness(), 0.3f);
        EXPECT_LT(head.getSaturation(), 0.25f);
        // Two units below the head's rim, inside the shadow, which is 2 units lower.
        const auto shadow = image.getPixelAt(cx, cy + 15);
        EXPECT_LT(shadow.getBrightness(), fallbackAt(static_cast<float>(cy) + 15.5f).getBrightness() - 0.1f);
    }
}

TEST(PanelPaint, AValidPlateReplacesTheWholeFallback)
{
    OrvlAudioProcessorEditor::Panel panel;
    panel.plate = juce::Image(juce::Image::RGB, 8, 8, true);
    juce::Graphics(panel.plate).fillAll(juce::Colour(0xFF306030));
    const auto image = paint(panel);
    for (const auto& [x, y] : { std::pair { 0, 0 }, { 0, 300 }, { 1974, 559 }, { 45, 80 }, { 1950, 480 }, { 1700, 300 } })
        expectNear(image.getPixelAt(x, y), juce::Colour(0xFF306030), 3, // resampling softens the outermost row
                   (juce::String(x) + ", " + juce::String(y)).toRawUTF8());
}

TEST(PanelPaint, TheLegendIsPrintedOverEitherPlate)
{
    OrvlAudioProcessorEditor::Panel fallback, plated;
    plated.plate = juce::Image(juce::Image::RGB, 4, 4, true);
    juce::Graphics(plated.plate).fillAll(juce::Colours::black);
    const auto onFallback = paint(fallback);
    const auto onPlate = paint(plated);
    struct Word
    {
        const char* text;
        juce::Rectangle<int> area;
    };
    // Where a few of the words must show, from the maker's block at the left to the
    // side-chain lever's at the right; "off" is centred at 108 although its box starts
    // left of the panel.
    const Word words[] = {
        { "VELTRANE", { 40, 168, 120, 50 } },   { "OPTO  /  TUBE", { 40, 262, 60, 24 } },
        { "THRESHOLD", { 975, 222, 100, 30 } }, { "off", { 93, 413, 30, 30 } },
        { "EXT", { 1872, 457, 30, 30 } },       { "compres-", { 1280, 23, 70, 30 } },
    };
    for (const auto& w : words)
    {
        EXPECT_GT(inkIn(onFallback, w.area), 20) << w.text;
        EXPECT_GT(inkIn(onPlate, w.area), 20) << w.text;
    }
    // And not where no word is: the meter's and the lamp's places, the gaps around "off".
    for (const auto& blank : { juce::Rectangle<int>(1478, 100, 420, 300), { 0, 413, 85, 30 }, { 131, 413, 60, 30 } })
    {
        EXPECT_EQ(inkIn(onFallback, blank), 0) << blank.toString();
        EXPECT_EQ(inkIn(onPlate, blank), 0) << blank.toString();
    }
    // The same ink on both plates: the legend does not depend on what is below it.
    int same = 0, inked = 0;
    for (int y = 0; y < 560; y += 2)
        for (int x = 0; x < 1975; x += 2)
            if (isLegendInk(onPlate.getPixelAt(x, y)))
            {
                ++inked;
                same += isLegendInk(onFallback.getPixelAt(x, y)) ? 1 : 0;
            }
    EXPECT_GT(inked, 1000);
    EXPECT_GT(same, inked * 9 / 10);
}

TEST(PanelPaint, APressRunsTheCallbackWhenThereIsOne)
{
    OrvlAudioProcessorEditor::Panel panel;
    panel.setSize(1975, 560);
    const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), { 10.0f, 10.0f }, {}, 0.0f, 0.0f,
                                 0.0f, 0.0f, 0.0f, &panel, &panel, juce::Time(), { 10.0f, 10.0f }, juce::Time(), 1,
                                 false);
    panel.mouseDown(press); // empty: nothing happens
    int runs = 0;
    panel.onClick = [&runs] { ++runs; };
    panel.mouseDown(press);
    panel.mouseDown(press);
    EXPECT_EQ(runs, 2);
}
} // namespace
