/*
 * Renders the toggle's frames one below the other by marching a vertical ray for each sample
 * point. paintToggleStrip builds a Scene per frame, differing only in the lever's tip. Its shade
 * method steps down by the distances from Scene::at until it hits a part, which surface then
 * lights, or passes the panel, which gets only a shadow. Normals, shadows and occlusion read the
 * same distances, so a changed shape carries through to the lighting.
 */
#include "Art.h"
#include "Lighting.h"
#include "Raster.h"

#include "editor/look/ArtGeometry.h"

#include <algorithm>
#include <cmath>

// The toggle is ray-marched as a small solid scene (distances to its parts) so that the
// lever casts real shadows onto the nut and the panel. Units are frame pixels, z up.
namespace artgen
{
namespace
{
// Half of the 300 pixel frame the scene is laid out in. art::toggleStrip.frameSize has to agree,
// since the parts and the edge fade are both placed from this value.
constexpr float centre = 150.0f;

enum class Part
{
    washer,
    nut,
    bushing,
    lever
};

struct Distance
{
    float d;
    Part part;
};

// Measures to a profile shrunk by the rounding, then takes the rounding off, so the rims turn
// round without the part growing. For the washer, a point on the axis at z 5 has dz 2.7 and gives
// 1.5, its height above the top at 3.5.
float cappedCylinder(Vec3 p, float radius, float z0, float z1, float rounding)
{
    const float dr = std::hypot(p.x - centre, p.y - centre) - (radius - rounding);
    const float dz = std::abs(p.z - 0.5f * (z0 + z1)) - (0.5f * (z1 - z0) - rounding);
    return std::min(std::max(dr, dz), 0.0f) + std::hypot(std::max(dr, 0.0f), std::max(dz, 0.0f)) - rounding;
}

// Corners to the left and right, flats at top and bottom.
float hexagon(float x, float y, float apothem)
{
    const float kx = -0.866025404f, ky = 0.5f, kz = 0.577350269f;
    x = std::abs(x);
    y = std::abs(y);
    // Mirrors the point into the sector of the top flat, so only one edge has to be measured.
    const float m = 2.0f * std::min(kx * x + ky * y, 0.0f);
    const float px = x - m * kx, py = y - m * ky;
    const float qx = px - std::clamp(px, -kz * apothem, kz * apothem), qy = py - apothem;
    return std::hypot(qx, qy) * (qy < 0.0f ? -1.0f : 1.0f);
}

float sphere(Vec3 p, Vec3 c, float radius)
{
    return length(p - c) - radius;
}

// Distance to two balls and the cone joining them. Terms stay scaled by l2 until il2 undoes it in
// the returns, which cover the ball at b, the ball at a and the flank. Neither ball may swallow
// the other, or a2 is no longer positive.
float roundCone(Vec3 p, Vec3 a, Vec3 b, float r1, float r2)
{
    const Vec3 ba = b - a;
    const float l2 = dot(ba, ba);
    const float rr = r1 - r2;
    const float a2 = l2 - rr * rr;
    const float il2 = 1.0f / l2;
    const Vec3 pa = p - a;
    const float y = dot(pa, ba);
    const float z = y - l2;
    const Vec3 w = pa * l2 - ba * y;
    const float x2 = dot(w, w);
    const float y2 = y * y * l2;
    const float z2 = z * z * l2;
    const float k = (rr > 0.0f ? 1.0f : -1.0f) * rr * rr * x2;
    if ((z > 0.0f ? 1.0f : -1.0f) * a2 * z2 > k)
        return std::sqrt(x2 + z2) * il2 - r2;
    if ((y > 0.0f ? 1.0f : -1.0f) * a2 * y2 < k)
        return std::sqrt(x2 + y2) * il2 - r1;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

struct Scene
{
    Vec3 tip; // centre of the ball at the lever's end

    Distance at(Vec3 p) const
    {
        const float washer = cappedCylinder(p, 74.0f, 0.0f, 3.5f, 1.2f);

        // A hexagonal nut with rounded edges, its corners cut by a 30 degree chamfer.
        const float rr = std::hypot(p.x - centre, p.y - centre);
        const float rounding = 1.8f;
        const float side = hexagon(p.x - centre, p.y - centre, 62.0f - rounding);
        const float height = std::abs(p.z - 15.75f) - (12.25f - rounding);
        float nut = std::min(std::max(side, height), 0.0f) + std::hypot(std::max(side, 0.0f), std::max(height, 0.0f)) - rounding;
        // 0.577 is the slope of the cut and 0.866 scales the result back to a true distance. At
        // the top face the cut starts at radius 65.
        nut = std::max(nut, ((p.z - 28.0f) + (rr - 65.0f) * 0.577f) * 0.866f);

        float bushing = cappedCylinder(p, 38.0f, 27.0f, 40.0f, 2.2f);
        // The bore runs past the bushing's top at 40, so no skin is left over the opening.
        bushing = std::max(bushing, -cappedCylinder(p, 25.0f, 33.0f, 60.0f, 0.0f));

        const Vec3 pivot { centre, centre, 33.0f };
        const float lever = std::min({ sphere(p, pivot, 18.0f), roundCone(p, pivot, tip, 12.5f, 10.0f), sphere(p, tip, 21.0f) });

        Distance best { washer, Part::washer };
        for (const Distance& d : { Distance { nut, Part::nut }, Distance { bushing, Part::bushing }, Distance { lever, Part::lever } })
            if (d.d < best.d)
                best = d;
        return best;
    }

    // Keeps the smallest clearance relative to the distance travelled, which widens the penumbra
    // away from the caster: a gap of 2 at t 60 leaves 0.2 of the light.
    float softShadow(Vec3 from, Vec3 towards) const
    {
        float result = 1.0f, t = 1.0f;
        for (int i = 0; i < 80 && t < 420.0f; ++i)
        {
            const float h = at(from + towards * t).d;
            result = std::min(result, 6.0f * h / t);
            if (result < 0.001f)
                return 0.0f;
            t += std::clamp(h, 0.8f, 25.0f);
        }
        return clamp01(result);
    }

    // Over an open flat face each probe's distance equals its reach and adds nothing; a nearby
    // part shortens it, and closer probes weigh more.
    float occlusion(Vec3 p, Vec3 n) const
    {
        float occ = 0.0f, weight = 1.0f;
        for (int i = 1; i <= 5; ++i)
        {
            const float reach = 3.0f * static_cast<float>(i);
            occ += (reach - at(p + n * reach).d) * weight;
            weight *= 0.7f;
        }
        return clamp01(1.0f - 0.045f * occ);
    }

    Vec3 normal(Vec3 p) const
    {
        const float e = 0.12f;
        return normalised({ at(p + Vec3 { e, 0, 0 }).d - at(p - Vec3 { e, 0, 0 }).d,
                            at(p + Vec3 { 0, e, 0 }).d - at(p - Vec3 { 0, e, 0 }).d,
                            at(p + Vec3 { 0, 0, e }).d - at(p - Vec3 { 0, 0, e }).d });
    }

    Rgba shade(float x, float y) const
    {
        // Starts above the upright lever, whose ball tops out at 33 + 160 + 21 = 214.
        Vec3 p { x, y, 240.0f };
        for (int i = 0; i < 160; ++i)
        {
            const Distance d = at(p);
            if (d.d < 0.02f)
                return surface(p, d.part);
            // The minimum step of 0.05 keeps near misses from using up the 160 steps.
            p.z -= std::max(d.d, 0.05f);
            if (p.z < 0.0f)
                break;
        }
        const float shadow = 0.45f * (1.0f - softShadow({ x, y, 0.5f }, shadowLight));
        return blackShade(shadow * frameFade(x, y, 2.0f * centre, 10.0f));
    }

    Rgba surface(Vec3 p, Part part) const
    {
        Vec3 n = normal(p);
        if (part == Part::nut && n.z > 0.99f)
        {
            // Fine turning marks on the nut's face.
            const float du = p.x - centre, dv = p.y - centre, rr = std::max(1.0f, std::hypot(du, dv));
            const float ripple = 0.03f * std::sin(rr * 1.9f) + 0.02f * std::sin(rr * 0.37f);
            n = normalised(n + Vec3 { du / rr, dv / rr, 0.0f } * ripple);
        }
        // Lifted off the surface so that the part does not shade itself: on a flat face turned to
        // the light, the 0.6 alone gives 6 * 0.6, well above 1.
        const float shadow = softShadow(p + n * 0.6f, shadowLight);
        const float ao = occlusion(p, n);
        const Vec3 mirror = studio(reflectView(n));
        const float specular = highlight(n, keyLight, 120.0f) * shadow;

        Vec3 c;
        switch (part)
        {
            case Part::washer:
                c = mirror * 0.40f + Vec3 { 0.26f, 0.26f, 0.27f } * (0.35f + diffuse(n, keyLight) * shadow) + Vec3 { specular, specular, specular } * 0.4f;
                break;
            case Part::nut:
                c = Vec3 { mirror.x, mirror.y * 0.985f, mirror.z * 0.96f } * (0.78f * (0.6f + 0.4f * shadow))
                    + Vec3 { 0.1f, 0.1f, 0.1f } * diffuse(n, keyLight) * shadow + Vec3 { specular, specular, specular } * 0.8f;
                break;
            case Part::bushing:
                c = mirror * (0.80f * (0.6f + 0.4f * shadow)) + Vec3 { specular, specular, specular };
                break;
            case Part::lever:
                c = Vec3 { mirror.x * 0.97f, mirror.y * 0.98f, mirror.z } * (0.92f * (0.55f + 0.45f * shadow)) + Vec3 { specular, specular, specular } * 1.3f;
                break;
        }
        c = c * ao;
        return opaque(c.x, c.y, c.z);
    }
};

// Lever tilted 36 degrees to a side, or pointing at the viewer.
Scene sceneFor(int frame)
{
    const float tilt = 0.6283185f, reach = 160.0f;
    // Frames 0, 1 and 2 give -1, 0 and 1, so the tip is near x 56 in frame 0 and near x 244 in
    // frame 2.
    const float side = static_cast<float>(frame - 1);
    const Vec3 direction = frame == 1 ? Vec3 { 0.0f, 0.0f, 1.0f } : Vec3 { side * std::sin(tilt), 0.0f, std::cos(tilt) };
    return { Vec3 { centre, centre, 33.0f } + direction * reach };
}
} // namespace

juce::Image paintToggleStrip()
{
    const int size = art::toggleStrip.frameSize;
    juce::Image image(juce::Image::ARGB, size, size * art::toggleStrip.frames, true);
    for (int frame = 0; frame < art::toggleStrip.frames; ++frame)
    {
        const Scene scene = sceneFor(frame);
        // The shader's coordinates restart at each area's corner, so every frame is shaded in the
        // same scene space.
        shadeArea(image, { 0, frame * size, size, size }, 2, [&scene](float x, float y) { return scene.shade(x, y); });
    }
    return image;
}
} // namespace artgen
