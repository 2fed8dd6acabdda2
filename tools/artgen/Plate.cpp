/*
 * Paints the faceplate pixel by pixel and then draws four screws over it. shadePlate multiplies a
 * vertical colour gradient by a brightness built from noise and broad falloffs, then adds the
 * bevel.
 */
#include "Art.h"
#include "Raster.h"

#include "editor/look/ArtGeometry.h"
#include "editor/look/Colours.h"

#include <cmath>

namespace artgen
{
namespace
{
constexpr float plateW = static_cast<float>(art::plateWidth);
constexpr float plateH = static_cast<float>(art::plateHeight);

// The same three stops as the fallback plate that the editor paints without an image.
juce::Colour baseColour(float y)
{
    // The middle stop sits at 45 percent of the height. At t = 0.725 the colour is halfway from
    // panelMid to panelBot, since 0.275 / 0.55 = 0.5.
    const float t = y / plateH;
    return t < 0.45f ? col::panelTop.interpolatedWith(col::panelMid, t / 0.45f)
                     : col::panelMid.interpolatedWith(col::panelBot, (t - 0.45f) / 0.55f);
}

// Blue anodised aluminium brushed along its length: streaks one row high that change
// slowly along x, faint mottling, a broad sheen and bevelled edges.
Rgba shadePlate(float x, float y)
{
    const int row = static_cast<int>(y);
    // A random offset for each row makes neighbouring rows sample unrelated noise, which breaks
    // the brushing into streaks one row high.
    const float shift = 1000.0f * hash01(row, 0, 11);
    // Larger divisors of x give longer streaks. The weights add up to 1 and each term is centred
    // on zero, so brush stays within 0.5 either way and shifts the light by at most 4.5 percent.
    const float brush = 0.45f * (valueNoise(x / 260.0f + shift, y / 1.3f, 3) - 0.5f)
                        + 0.30f * (valueNoise(x / 45.0f + shift, y / 0.9f, 5) - 0.5f)
                        + 0.15f * (valueNoise(x / 7.0f + shift, y / 0.7f, 7) - 0.5f)
                        + 0.10f * (hash01(static_cast<int>(x), row, 9) - 0.5f);
    const float mottle = fractalNoise(x / 240.0f, y / 240.0f, 21, 3) - 0.5f;

    float light = 1.0f + 0.09f * brush + 0.025f * mottle;
    light += 0.045f * std::exp(-std::pow((y - 150.0f) / 150.0f, 2.0f));
    light += 0.035f * (1.0f - x / plateW);
    // The fourth power leaves the middle almost untouched and darkens both ends by 7 percent.
    light *= 1.0f - 0.07f * std::pow(std::abs(x / plateW - 0.5f) * 2.0f, 4.0f);

    // The bevel is light along the top and left and dark along the bottom and right.
    float edge = 0.0f;
    edge += 0.22f * (1.0f - smoothstep(0.0f, 3.0f, y));
    edge -= 0.30f * smoothstep(plateH - 4.0f, plateH, y);
    edge += 0.10f * (1.0f - smoothstep(0.0f, 3.0f, x));
    edge -= 0.18f * smoothstep(plateW - 3.0f, plateW, x);

    const auto base = baseColour(y);
    auto channel = [&](juce::uint8 v) { return clamp01((static_cast<float>(v) / 255.0f) * light + edge * 0.6f); };
    return opaque(channel(base.getRed()), channel(base.getGreen()), channel(base.getBlue()));
}
} // namespace

juce::Image paintPlate()
{
    // The pixels start uncleared, which works because shadeArea then writes every one of them.
    juce::Image image(juce::Image::RGB, art::plateWidth, art::plateHeight, false);
    shadeArea(image, image.getBounds(), 1, shadePlate);

    juce::Graphics g(image);
    const juce::Point<float> screws[] = { { 45.0f, 80.0f }, { 45.0f, 480.0f }, { 1950.0f, 80.0f }, { 1950.0f, 480.0f } };
    // One turn for each screw, matched by index.
    const float turns[] = { 0.35f, 1.05f, -0.4f, 0.8f };
    for (int i = 0; i < 4; ++i)
        paintScrew(g, screws[i], 14.0f, turns[i]);
    return image;
}
} // namespace artgen
