/*
 * Draws one domed screw head with a turned cross recess, and the shadow around it, into a Graphics
 * context. paintScrew makes a small transparent tile and has shadeArea call shadeScrew for its
 * sample points. shadeScrew darkens the surroundings or lights the head from a height field that
 * recessDepth cuts into.
 */
#include "Art.h"
#include "Lighting.h"
#include "Raster.h"

#include <cmath>

namespace artgen
{
namespace
{
// Depth of the cross recess at a point of the head, in head radii (0 outside it).
float recessDepth(float along, float across, float radius)
{
    const float arm = 0.64f * radius, halfWidth = 0.11f * radius;
    // The distance to the nearest arm edge is negative outside, so the smoothstep slopes the
    // walls; the floor rises to half depth at the arm's ends.
    auto armDepth = [&](float a, float b) {
        const float inside = std::min(arm - std::abs(a), halfWidth - std::abs(b));
        return smoothstep(0.0f, 0.06f * radius, inside) * (1.0f - 0.5f * std::abs(a) / arm);
    };
    return std::max(armDepth(along, across), armDepth(across, along));
}

Rgba shadeScrew(float u, float v, float radius, float turn)
{
    const float r = std::hypot(u, v);
    if (r > radius)
    {
        const float gap = r < radius * 1.12f ? 0.55f * (1.0f - smoothstep(radius, radius * 1.12f, r)) : 0.0f;
        const float shadow = discShadow(std::hypot(u - 0.08f * radius, v - 0.16f * radius), radius, 0.16f * radius, 0.5f);
        // Multiplies what each layer lets through, so 0.55 and 0.5 combine to 0.775 instead of
        // passing 1.
        return blackShade(1.0f - (1.0f - gap) * (1.0f - shadow));
    }

    auto heightAt = [&](float pu, float pv) {
        const float pr = std::hypot(pu, pv);
        // The slope samples can reach past the rim, where the root would be taken of a negative
        // number.
        const float dome = 0.32f * radius * std::sqrt(std::max(0.0f, 1.0f - std::pow(pr / radius, 2.0f)));
        const float c = std::cos(turn), s = std::sin(turn);
        return dome - 0.25f * radius * recessDepth(c * pu + s * pv, -s * pu + c * pv, radius);
    };
    const float e = 0.03f * radius;
    const Vec3 n = normalFromSlopes((heightAt(u + e, v) - heightAt(u - e, v)) / (2.0f * e),
                                    (heightAt(u, v + e) - heightAt(u, v - e)) / (2.0f * e));
    const float c = std::cos(turn), s = std::sin(turn);
    const float depth = recessDepth(c * u + s * v, -s * u + c * v, radius);

    const float specular = 0.9f * highlight(n, keyLight, 70.0f);
    Vec3 colour = studio(reflectView(n)) * 0.62f + Vec3 { 0.16f, 0.16f, 0.17f } * (0.3f + diffuse(n, keyLight))
                  + Vec3 { specular, specular, specular };
    colour = colour * (1.0f - 0.75f * depth);
    return opaque(colour.x, colour.y, colour.z);
}
} // namespace

void paintScrew(juce::Graphics& g, juce::Point<float> centre, float radius, float turn)
{
    const int half = static_cast<int>(std::ceil(radius * 1.45f));
    juce::Image tile(juce::Image::ARGB, 2 * half, 2 * half, true);
    // The shader keeps the centre's fraction while the tile lands on whole pixels: at centre.x
    // 40.5 and radius 15, half is 22, offsetX 22.5 and the tile starts at 18.
    const float offsetX = static_cast<float>(half) + (centre.x - std::floor(centre.x));
    const float offsetY = static_cast<float>(half) + (centre.y - std::floor(centre.y));
    shadeArea(tile, tile.getBounds(), 4,
              [&](float x, float y) { return shadeScrew(x - offsetX, y - offsetY, radius, turn); });
    g.setOpacity(1.0f); // images take the context's current opacity
    g.drawImageAt(tile, static_cast<int>(std::floor(centre.x)) - half, static_cast<int>(std::floor(centre.y)) - half);
}
} // namespace artgen
