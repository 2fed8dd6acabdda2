/*
 * Paints the meter in layers, from the face up through the needle's shadow and the needle to the
 * glass. Positions come from art::vu in the face image's own units and are multiplied by one scale
 * taken from the width; the height only shifts the result.
 */
#include "editor/controls/VuMeterDrawing.h"

#include <algorithm>
#include <cmath>

#include "editor/look/ArtGeometry.h"
#include "editor/look/ImageDrawing.h"

namespace
{
// Leaves the gradient as the current fill, so a caller that draws on must set its own colour.
void fillGradient(juce::Graphics& g, juce::ColourGradient gradient, juce::Rectangle<float> area)
{
    g.setGradientFill(std::move(gradient));
    g.fillRect(area);
}

// The glass over the needle: shades along the top and the sides, a sheen from the
// upper left and a glow along the bottom.
void drawGlass(juce::Graphics& g, juce::Rectangle<float> window)
{
    const float wx = window.getX(), wy = window.getY(), ww = window.getWidth(), wh = window.getHeight();
    // The floor of 6 keeps the shades from vanishing on a small meter: a window 50 high would
    // otherwise give 4.5.
    const float hb = std::max(0.09f * wh, 6.0f);
    const juce::Colour clearBlack { 0x00000000 };
    const juce::Colour clearWhite { 0x00FFFFFF };

    // Equal x values at both ends make the gradient purely vertical, wherever the window lies.
    fillGradient(g, { juce::Colour(0x61000000), 0.0f, wy, clearBlack, 0.0f, wy + hb, false }, { wx, wy, ww, hb });
    fillGradient(g, { juce::Colour(0x38000000), wx, 0.0f, clearBlack, wx + 0.8f * hb, 0.0f, false },
                 { wx, wy, 0.8f * hb, wh });
    fillGradient(g, { juce::Colour(0x24000000), wx + ww, 0.0f, clearBlack, wx + ww - 0.6f * hb, 0.0f, false },
                 { wx + ww - 0.6f * hb, wy, 0.6f * hb, wh });

    // The sheen fades slowly up to 28% of its line, then drops to clear by 34%, which gives it a
    // visible edge.
    juce::ColourGradient sheen { juce::Colour(0x1AFFFFFF), wx, wy, clearWhite, wx + 0.55f * ww, wy + 1.4f * wh, false };
    sheen.addColour(0.28, juce::Colour(0x12FFFFFF));
    sheen.addColour(0.34, clearWhite);
    fillGradient(g, std::move(sheen), window);

    const float glowTop = wy + 0.56f * wh;
    fillGradient(g, { clearWhite, 0.0f, glowTop, juce::Colour(0x38FFFFFF), 0.0f, wy + wh, false },
                 { wx, glowTop, ww, (wy + wh) - glowTop });
}
} // namespace

void drawVuMeter(juce::Graphics& g, float width, float height, const juce::Image& face, float needleDeg,
                 look::ImageQuality quality)
{
    namespace vu = art::vu;
    const float s = width / static_cast<float>(vu::faceWidth);
    // A scaled face of 260 in a height of 300 starts at 20; a face taller than the area starts
    // above it and loses as much at the top as at the bottom.
    const float yOff = (height - static_cast<float>(vu::faceHeight) * s) / 2.0f;
    if (face.isNull())
        return;

    look::prepareImageDrawing(g, quality);
    g.drawImageTransformed(face, juce::AffineTransform::scale(s).translated(0.0f, yOff));

    // yOff is already in output pixels and so is added after scaling.
    const juce::Rectangle<float> window { vu::window.x * s, yOff + vu::window.y * s, vu::window.w * s,
                                          vu::window.h * s };
    const juce::Point<float> pivot { vu::pivotX * s, yOff + vu::pivotY * s };
    // Degrees to radians; at 0 the tip lies straight above the pivot.
    const float a = needleDeg * 0.017453292f;
    const float length = 969.0f * s + 50.0f * s;
    const juce::Point<float> tip { pivot.x + length * std::sin(a), pivot.y + length * -std::cos(a) };
    // Serves as both line thickness and shadow offset, and never drops below one pixel.
    const float t = std::max(4.0f * s, 1.0f);

    // Restores the caller's clip region and colour on return.
    const juce::Graphics::ScopedSaveState saved { g };
    g.reduceClipRegion(juce::roundToInt(window.getX()), juce::roundToInt(window.getY()),
                       juce::roundToInt(window.getWidth()), juce::roundToInt(window.getHeight()));

    const juce::Point<float> shadowOffset { t, t };
    g.setColour(juce::Colour(0x47000000));
    g.drawLine({ pivot + shadowOffset, tip + shadowOffset }, t);
    g.setColour(juce::Colour(0xFF141414));
    g.drawLine({ pivot, tip }, t);

    drawGlass(g, window);
}
