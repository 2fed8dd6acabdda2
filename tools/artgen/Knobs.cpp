/*
 * Renders the two knob strips by shading height fields. A KnobModel supplies a height and a paint
 * mask in polar coordinates; shadeKnobSample turns the slopes of the height into a normal, lights
 * it and returns a premultiplied colour, and paintKnobStrip does this for each frame at its own
 * rotation. The lights stay fixed in screen space, so highlights hold still while flutes and
 * pointer turn beneath them.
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

// Equals the plain minimum once a and b differ by k or more. Closer together it blends them and
// dips by up to k / 4, which rounds the crease: a = b = 10 with k = 1.2 gives 9.7. k must be above
// zero.
float smoothMin(float a, float b, float k)
{
    const float h = clamp01(0.5f + 0.5f * (b - a) / k);
    return mix(b, a, h) - k * h * (1.0f - h);
}

// The mirror image of smoothMin, so a tie ends k / 4 above the inputs and fills the inner corner.
float smoothMax(float a, float b, float k)
{
    return -smoothMin(-a, -b, k);
}

// Rounding down keeps the result from 0 up to 1 for negative angles too: -0.25 gives 0.75.
float fraction(float x)
{
    return x - std::floor(x);
}

// A knob seen from the front, in polar coordinates about the frame's centre: r the
// distance, psi the angle from the pointer, clockwise.
struct KnobModel
{
    float frame = 0.0f;
    // Beyond this radius a sample gets only shadow, so the height function should come down to the
    // panel at about the same place.
    float radius = 0.0f;
    // psi arrives with the rotation already subtracted and may lie outside one turn, so height and
    // painted must both repeat every full turn.
    std::function<float(float r, float psi)> height;
    std::function<bool(float r, float psi)> painted;
    // The body's cast shadow on a lower skirt, from the body's edge radius and top height.
    float castRadius = 0.0f;
    // These two work together, and a castRadius of zero switches the cast shadow off.
    float castHeight = 0.0f;
    float shadowOffset = 0.0f;
    float shadowSoftness = 0.0f;
};

Rgba shadeKnobSample(const KnobModel& knob, float rotation, float x, float y)
{
    const float c = knob.frame * 0.5f;
    const float u = x - c, v = y - c;
    const float r = std::hypot(u, v);

    if (r > knob.radius)
    {
        // The shadow disc is moved right and down, away from the key light at the upper left.
        const float cast = discShadow(std::hypot(u - 0.6f * knob.shadowOffset, v - knob.shadowOffset),
                                      knob.radius - 2.0f, knob.shadowSoftness, 0.55f);
        const float contact = 0.4f * std::exp(-(r - knob.radius) / (0.35f * knob.shadowSoftness));
        // Two independent covers combine without passing 1: 0.5 and 0.4 give 1 - 0.5 * 0.6 = 0.7.
        const float alpha = 1.0f - (1.0f - cast) * (1.0f - contact);
        // The fade brings the shadow to nothing at the frame's border, so no hard edge shows
        // there.
        return blackShade(alpha * frameFade(x, y, knob.frame, knob.shadowSoftness));
    }

    auto heightAt = [&](float pu, float pv) {
        // With y pointing down, atan2(pu, -pv) is zero straight up and grows clockwise.
        // Subtracting the rotation turns the shape, while the slopes below stay in screen axes.
        return knob.height(std::hypot(pu, pv), std::atan2(pu, -pv) - rotation);
    };
    const float e = 0.4f;
    const float h = heightAt(u, v);
    const Vec3 n = normalFromSlopes((heightAt(u + e, v) - heightAt(u - e, v)) / (2.0f * e),
                                    (heightAt(u, v + e) - heightAt(u, v - e)) / (2.0f * e));

    float lit = 1.0f;
    if (knob.castRadius > 0.0f && h < knob.castHeight * 0.5f)
    {
        // Follows the ray towards the key light up to the body's top height and looks where it
        // passes. From height 9 with a top of 29 the rise is 20, so the point moves about 12.7
        // left and 18.8 up; well inside castRadius, only 0.3 of the key light remains.
        const float rise = knob.castHeight - h;
        const float su = u + rise * keyLight.x / keyLight.z, sv = v + rise * keyLight.y / keyLight.z;
        lit = 0.3f + 0.7f * smoothstep(knob.castRadius - 6.0f, knob.castRadius + 6.0f, std::hypot(su, sv));
    }

    const bool paint = knob.painted(r, std::atan2(u, -v) - rotation);
    const Vec3 albedo = paint ? Vec3 { 0.80f, 0.78f, 0.70f } : Vec3 { 0.028f, 0.028f, 0.031f };
    // Matte paint scatters light evenly: its edges hardly darken on the side away from the light.
    const Vec3 litNormal = paint ? normalised(n + Vec3 { 0.0f, 0.0f, 1.5f }) : n;
    Vec3 colour = albedo * (0.30f + diffuse(litNormal, keyLight) * lit + 0.22f * diffuse(litNormal, fillLight));

    const float gloss = paint ? 0.35f : 1.0f;
    const float specular = gloss * ((0.85f * highlight(n, keyLight, 45.0f) + 0.10f * highlight(n, keyLight, 6.0f)) * lit
                                + 0.14f * highlight(n, fillLight, 35.0f));
    // Reflection grows as the surface turns sideways, from 0.035 facing the viewer towards 0.635
    // edge-on.
    const float fresnel = 0.035f + 0.6f * std::pow(1.0f - n.z, 3.0f);
    colour = colour + studio(reflectView(n)) * (fresnel * 1.4f * gloss) + Vec3 { specular, specular, specular };
    return opaque(colour.x, colour.y, colour.z);
}

juce::Image paintKnobStrip(const KnobModel& knob, art::Strip strip)
{
    juce::Image image(juce::Image::ARGB, strip.frameSize, strip.frameSize * strip.frames, true);
    for (int k = 0; k < strip.frames; ++k)
    {
        // Frames are stacked downwards, and each takes its angle from the shared strip geometry.
        const auto rotation = static_cast<float>(art::knobFrameDegrees(k, strip.frames) * juce::MathConstants<double>::pi / 180.0);
        shadeArea(image, { 0, k * strip.frameSize, strip.frameSize, strip.frameSize }, 3,
                  [&](float x, float y) { return shadeKnobSample(knob, rotation, x, y); });
    }
    return image;
}

// Black phenolic with 24 concave flutes on its sloping body, a smooth skirt below,
// and a cream line across the top and down the skirt.
KnobModel bigKnob()
{
    KnobModel knob;
    knob.frame = static_cast<float>(art::bigKnobStrip.frameSize);
    // The rim curve below reaches zero at 73 + 5.2 = 78.2, just past this radius; change them
    // together.
    knob.radius = 78.0f;
    knob.castRadius = 52.0f;
    knob.castHeight = 29.0f;
    knob.shadowOffset = 5.0f;
    knob.shadowSoftness = 5.0f;

    knob.height = [](float r, float psi) {
        const float phase = fraction(psi * 24.0f / twoPi);
        // Zero on the ridge at psi = 0 and one midway between ridges. The power below 1 broadens
        // the hollows and narrows the ridges.
        const float groove = std::pow(0.5f - 0.5f * std::cos(phase * twoPi), 0.6f);
        const float onWall = smoothstep(38.0f, 45.0f, r) * (1.0f - smoothstep(61.0f, 63.0f, r));
        // Reading the falling profile further out gives a lower height, which carves the flutes
        // inwards.
        const float rf = r + 2.6f * groove * onWall;

        const float top = 31.5f - 0.0012f * rf * rf;
        const float wall = 29.0f - (rf - 46.0f);
        // The unfluted wall and the steep foot are both 13 high at r = 62, so they meet there. The
        // foot uses r and not rf, which keeps it round below the flutes.
        const float body = smoothMin(smoothMin(top, wall, 1.2f), 13.0f - (r - 62.0f) * 2.2f, 0.6f);

        // The skirt falls to 4.5 at r = 73, exactly where the quarter ellipse of the rim starts.
        float skirt = 9.0f - std::max(r - 64.0f, 0.0f) * 0.5f;
        if (r > 73.0f)
            skirt = std::min(skirt, 4.5f * std::sqrt(std::max(0.0f, 1.0f - std::pow((r - 73.0f) / 5.2f, 2.0f))));
        return smoothMax(body, skirt, 0.8f);
    };

    knob.painted = [](float r, float psi) {
        const float along = r * std::cos(psi), across = std::abs(r * std::sin(psi));
        // The top line has a straight start at 13 and a round cap about 40.5.
        const bool onTop = along > 13.0f && (along < 40.5f ? across < 2.6f : std::hypot(across, along - 40.5f) < 2.6f);
        const bool onSkirt = along > 65.5f && along < 76.5f && across < 2.8f;
        return onTop || onSkirt;
    };
    return knob;
}

// Black with a knurled collar and a raised ivory bar from the centre to the edge.
KnobModel smallKnob()
{
    KnobModel knob;
    knob.frame = static_cast<float>(art::smallKnobStrip.frameSize);
    knob.radius = 45.0f;
    knob.shadowOffset = 2.5f;
    knob.shadowSoftness = 2.2f;

    auto barDistance = [](float r, float psi) {
        const float along = r * std::cos(psi), across = r * std::sin(psi);
        // Clamping to the bar's centre line makes this a signed distance to a rounded bar,
        // negative inside. At along = 31, across = 0 the result is 2 - 3.3 = -1.3.
        const float t = std::clamp(along, 0.0f, 29.0f);
        return std::hypot(along - t, across) - 3.3f;
    };

    knob.height = [barDistance](float r, float psi) {
        const float knurl = std::abs(std::sin(psi * 18.0f));
        const float onCollar = smoothstep(31.0f, 35.0f, r) * (1.0f - smoothstep(42.0f, 44.0f, r));
        // Here the shift is inwards, unlike the big knob's flutes, so the 36 knurls stand out from
        // the collar.
        const float rf = r - 1.1f * knurl * onCollar;

        const float top = 21.0f - 0.001f * rf * rf;
        const float collar = 20.0f - (rf - 33.0f) * 1.5f;
        float body = smoothMin(top, collar, 1.0f);
        if (r > 41.5f)
            body = std::min(body, 7.0f * std::sqrt(std::max(0.0f, 1.0f - std::pow((r - 41.5f) / 3.6f, 2.0f))));
        return body + 2.4f * smoothstep(0.0f, 1.2f, -barDistance(r, psi));
    };

    // Paint and raised relief share one distance, so their edges coincide.
    knob.painted = [barDistance](float r, float psi) { return barDistance(r, psi) < 0.0f; };
    return knob;
}
} // namespace

juce::Image paintBigKnobStrip()
{
    return paintKnobStrip(bigKnob(), art::bigKnobStrip);
}

juce::Image paintSmallKnobStrip()
{
    return paintKnobStrip(smallKnob(), art::smallKnobStrip);
}
} // namespace artgen
