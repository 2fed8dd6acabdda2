/*
 * Renders the lamp strip, with frame 1 lit. shadeLamp picks the material by distance from the
 * centre: shadow and halo beyond the bezel, the faceted jewel in the middle, and between them a
 * chrome ring whose height field gives the normal. The jewel uses flat facet normals instead, so
 * its reflections change in steps from facet to facet.
 */
#include "Art.h"
#include "Lighting.h"
#include "Raster.h"

#include "editor/look/ArtGeometry.h"

#include <cmath>

namespace artgen
{
namespace
{
constexpr float twoPi = 6.2831853f;
constexpr float jewelRadius = 38.0f;
constexpr float bezelRadius = 55.0f;

// The facet of the cut jewel under a point: its normal, and a number that tells
// facets apart.
struct Facet
{
    Vec3 normal;
    float tone;
};

// A flat table reaches out to 13, then come a ring of 8 facets to 26 and a ring of 16 beyond it.
// The angle runs clockwise from straight up.
Facet facetAt(float r, float angle)
{
    if (r < 13.0f)
        return { { 0.0f, 0.0f, 1.0f }, 0.55f };

    const bool inner = r < 26.0f;
    const int count = inner ? 8 : 16;
    // Half a slot of offset centres an inner facet straight up, where the outer ring has an edge.
    // At 50 degrees the inner slot is floor(1.11 + 0.5) = 1 and its centre is 45 degrees.
    const float offset = inner ? 0.5f : 0.0f;
    const float slot = std::floor(angle / twoPi * static_cast<float>(count) + offset);
    const float centre = (slot - offset + 0.5f) * twoPi / static_cast<float>(count);
    const float tilt = inner ? 0.36f : 0.74f;
    // The normal leans outwards by the tilt in radians, about 21 degrees on the inner ring and 42
    // on the outer. y is negated because it points down the screen.
    const Vec3 n { std::sin(tilt) * std::sin(centre), -std::sin(tilt) * std::cos(centre), std::cos(tilt) };
    return { n, hash01(static_cast<int>(slot), inner ? 1 : 2, 7) };
}

Vec3 jewelColour(float r, float angle, bool lit)
{
    const Facet f = facetAt(r, angle);
    Vec3 colour;
    if (lit)
    {
        const Vec3 hot { 1.0f, 0.86f, 0.62f }, red { 1.0f, 0.17f, 0.07f }, deep { 0.72f, 0.04f, 0.02f };
        // The glow runs from hot to red by r = 24, then to deep red at the jewel's edge.
        Vec3 glow = hot + (red - hot) * smoothstep(3.0f, 24.0f, r);
        glow = glow + (deep - glow) * smoothstep(26.0f, jewelRadius, r);
        colour = glow * (0.80f + 0.35f * f.tone);
    }
    else
    {
        colour = Vec3 { 0.30f, 0.025f, 0.03f } * (0.45f + 0.75f * f.tone) * (1.0f - 0.45f * smoothstep(20.0f, jewelRadius, r));
    }

    const float glint = 0.9f * highlight(f.normal, keyLight, 90.0f) + 0.25f * highlight(f.normal, fillLight, 60.0f);
    const float fresnel = 0.06f + 0.5f * (1.0f - f.normal.z) * (1.0f - f.normal.z);
    const Vec3 mirror = studio(reflectView(f.normal)) * (fresnel * (lit ? 0.5f : 1.0f));
    // The sum may pass 1; clamping waits until the samples of a pixel have been averaged.
    return colour + mirror + Vec3 { glint, glint, glint };
}

// The chrome ring around the jewel: an inner lip, a rounded dome and a knurled flange.
float bezelHeight(float r, float angle)
{
    // The lip climbs from 6 at r = 38 to 9 at r = 40, the height at which the dome begins. The
    // dome peaks at 12 and is back at 9 by r = 52.
    if (r < 40.0f)
        return 6.0f + (r - jewelRadius) * 1.5f;
    if (r < 52.0f)
        return 9.0f + 3.0f * std::sqrt(std::max(0.0f, 1.0f - std::pow((r - 46.0f) / 6.0f, 2.0f)));
    // The flange carries 72 ridges, stays level to 53.5 and rounds off to zero at 55.1, just past
    // bezelRadius.
    const float knurl = 0.35f * std::abs(std::sin(angle * 36.0f));
    return (3.0f + knurl) * std::sqrt(std::max(0.0f, 1.0f - std::pow(std::max(0.0f, r - 53.5f) / 1.6f, 2.0f)));
}

Rgba shadeLamp(float x, float y, bool lit)
{
    const float c = static_cast<float>(art::lampStrip.frameSize) * 0.5f;
    const float u = x - c, v = y - c;
    const float r = std::hypot(u, v);
    const float angle = std::atan2(u, -v);
    const float size = static_cast<float>(art::lampStrip.frameSize);

    if (r > bezelRadius)
    {
        const float shadow = discShadow(std::hypot(u - 1.5f, v - 3.0f), bezelRadius - 1.0f, 2.5f, 0.55f);
        Rgba outside = blackShade(shadow);
        if (lit)
        {
            // The halo's colour is already multiplied by its alpha, as over expects. It starts at
            // 0.5 on the rim and falls off within a few pixels.
            const float halo = 0.5f * std::exp(-(r - bezelRadius) / 2.6f);
            outside = over({ 1.0f * halo, 0.22f * halo, 0.10f * halo, halo }, outside);
        }
        // Scaling all four channels fades shadow and halo together and keeps the colour
        // premultiplied.
        return scaled(outside, frameFade(x, y, size, 3.0f));
    }

    if (r < jewelRadius)
    {
        const Vec3 colour = jewelColour(r, angle, lit);
        return opaque(colour.x, colour.y, colour.z);
    }

    auto heightAt = [](float pu, float pv) { return bezelHeight(std::hypot(pu, pv), std::atan2(pu, -pv)); };
    const float e = 0.3f;
    const Vec3 n = normalFromSlopes((heightAt(u + e, v) - heightAt(u - e, v)) / (2.0f * e),
                                    (heightAt(u, v + e) - heightAt(u, v - e)) / (2.0f * e));
    Vec3 colour = studio(reflectView(n)) * 0.82f;
    const float specular = 0.8f * highlight(n, keyLight, 80.0f);
    colour = colour + Vec3 { specular, specular, specular };
    // Red light from the lit jewel spills onto the chrome, strongest beside the jewel, with a
    // faint 0.10 floor across the ring.
    if (lit)
        colour = colour + Vec3 { 0.60f, 0.08f, 0.04f } * (std::exp(-(r - jewelRadius) / 4.0f) + 0.10f);
    return opaque(colour.x, colour.y, colour.z);
}
} // namespace

juce::Image paintLampStrip()
{
    const int size = art::lampStrip.frameSize;
    juce::Image image(juce::Image::ARGB, size, size * art::lampStrip.frames, true);
    for (int frame = 0; frame < art::lampStrip.frames; ++frame)
        shadeArea(image, { 0, frame * size, size, size }, 4,
                  [lit = frame == 1](float x, float y) { return shadeLamp(x, y, lit); });
    return image;
}
} // namespace artgen
