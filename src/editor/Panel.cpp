/*
 * Paints the faceplate behind the controls and passes on clicks on the bare plate. The background
 * is the plate image or, without a valid one, a drawn fallback; the lettering from a fixed table
 * goes on top in both cases. Positions in the table are in the panel's design units and do not
 * follow its size, since the editor scales the panel with a transform.
 */
#include "editor/PluginEditor.h"

#include <array>

#include "editor/look/Colours.h"
#include "editor/look/ImageDrawing.h"
#include "editor/look/PanelFont.h"

namespace
{
struct LegendEntry
{
    const char* text;
    float size;
    juce::Rectangle<int> box;
    bool leftBlock; // the maker's block reads from the left; every other word is centred in its box
};

// The 300 x 30 box centred on a control's word.
LegendEntry around(const char* text, int cx, int cy, float size)
{
    // RATIO at 735, 237 gets a box from 585, 222 to 885, 252. Neighbouring boxes may overlap, as
    // those of "input" and "compres-" do, because only the centred glyphs are drawn.
    return { text, size, { cx - 150, cy - 15, 300, 30 }, false };
}

// The printed lettering of the faceplate, in panel units, in the order it is drawn.
const std::array<LegendEntry, 35>& legend()
{
    // Built on the first call and kept, so the returned reference stays valid between paints. The
    // array size must follow the list: a larger one would add entries with null text at the end.
    static const std::array<LegendEntry, 35> entries { {
        { "VELTRANE", 44.0f, { 40, 168, 340, 50 }, true },
        { "COMPRESSOR   ORVEL", 20.0f, { 40, 230, 340, 24 }, true },
        { "OPTO  /  TUBE", 20.0f, { 40, 262, 340, 24 }, true },
        around("OUTPUT", 445, 237, 24.0f),
        around("VOLUME", 445, 259, 24.0f),
        around("RATIO", 735, 237, 24.0f),
        around("THRESHOLD", 1025, 237, 24.0f),
        around("METER", 1315, 235, 24.0f),
        around("ATTACK", 445, 497, 24.0f),
        around("RELEASE", 735, 497, 24.0f),
        around("attack/release", 1022, 488, 22.0f),
        around("SELECT", 1022, 510, 24.0f),
        around("PARALLEL", 1315, 488, 24.0f),
        around("COMPRESSION", 1315, 510, 24.0f),
        around("sidechain", 168, 490, 22.0f),
        around("LOW CUT", 168, 512, 24.0f),
        around("input", 1245, 63, 22.0f),
        around("compres-", 1315, 38, 22.0f),
        around("sion", 1315, 58, 22.0f),
        around("output", 1385, 63, 22.0f),
        around("fixed", 955, 330, 22.0f),
        around("fix./man.", 1025, 310, 22.0f),
        around("manual", 1095, 330, 22.0f),
        around("off", 108, 428, 22.0f),
        around("80 Hz", 168, 385, 22.0f),
        around("220", 228, 428, 22.0f),
        around("dry", 1240, 443, 22.0f),
        around("wet", 1385, 443, 22.0f),
        around("fast", 345, 455, 22.0f),
        around("slow", 545, 455, 22.0f),
        around("fast", 635, 455, 22.0f),
        around("slow", 835, 455, 22.0f),
        around("sidechain", 1840, 516, 18.0f),
        around("INT", 1793, 472, 18.0f),
        around("EXT", 1887, 472, 18.0f),
    } };
    return entries;
}

// The layers go from back to front: shadow, disc, slot. The shadow is 2 units wider than the disc
// and its centre lies 2 units lower, so it shows 3 units below the disc and not at all above it.
void drawScrew(juce::Graphics& g, float cx, float cy)
{
    g.setColour(juce::Colour(0x66000000));
    g.fillEllipse(cx - 15.0f, cy - 13.0f, 30.0f, 30.0f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xFF9AA0A8), cx - 10.0f, cy - 10.0f, juce::Colour(0xFF3D4148),
                                           cx + 10.0f, cy + 10.0f, false));
    g.fillEllipse(cx - 14.0f, cy - 14.0f, 28.0f, 28.0f);
    g.setColour(juce::Colour(0xFF1C1E22));
    g.drawLine(cx - 9.0f, cy - 4.0f, cx + 9.0f, cy + 4.0f, 3.0f);
}

// Drawn when there is no plate image: the blue gradient, a sheen, an outline and four screws.
void drawFallbackPlate(juce::Graphics& g, float w, float h)
{
    juce::ColourGradient blue(col::panelTop, 0.0f, 0.0f, col::panelBot, 0.0f, h, false);
    // The middle colour sits a little above half height: at 252 on a panel 560 high.
    blue.addColour(0.45, col::panelMid);
    g.setGradientFill(blue);
    g.fillRect(0.0f, 0.0f, w, h);

    // White at about 7 percent opacity at the top, fading to nothing at the bottom. Both ends are
    // white, so only the opacity changes.
    g.setGradientFill(juce::ColourGradient(juce::Colour(0x12FFFFFF), 0.0f, 0.0f, juce::Colour(0x00FFFFFF), 0.0f, h,
                                           false));
    g.fillRect(0.0f, 0.0f, w, h);

    g.setColour(juce::Colour(0x8C000000));
    g.drawRect(juce::Rectangle<float>(0.0f, 0.0f, w, h), 3.0f);

    // The centres are fixed for a plate of 1975 x 560 and do not move with w and h. Naming
    // std::pair once is enough, as the other braces take their type from the first element.
    for (const auto& [cx, cy] : { std::pair { 45.0f, 80.0f }, { 45.0f, 480.0f }, { 1950.0f, 80.0f }, { 1950.0f, 480.0f } })
        drawScrew(g, cx, cy);
}
} // namespace

OrvlAudioProcessorEditor::Panel::~Panel() = default;

// The editor sets onClick to close the preset panel, so a press beside the list dismisses it;
// without a handler the press does nothing.
void OrvlAudioProcessorEditor::Panel::mouseDown(const juce::MouseEvent&)
{
    // Only presses on the bare plate arrive here: controls and the meter take their own.
    if (onClick)
        onClick();
}

void OrvlAudioProcessorEditor::Panel::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    if (plate.isValid())
    {
        look::prepareImageDrawing(g);
        // The image is stretched to the full panel, so one with other proportions is distorted and
        // leaves no gaps.
        g.drawImage(plate, { 0.0f, 0.0f, w, h }, juce::RectanglePlacement::stretchToFit);
    }
    else
    {
        drawFallbackPlate(g, w, h);
    }

    // Set after the background, because the fallback plate leaves its own colours in the graphics
    // context.
    g.setColour(col::text);
    for (const auto& entry : legend())
    {
        g.setFont(panelFont(entry.size, true));
        g.drawText(entry.text, entry.box,
                   entry.leftBlock ? juce::Justification::centredLeft : juce::Justification::centred, false);
    }
}
