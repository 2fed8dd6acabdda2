/*
 * Holds the vector maths and the fixed lights that the knob and lamp shaders share. The studio is
 * a formula of direction alone, so a reflection depends on the normal and not on the position in
 * the frame.
 */
#include "Lighting.h"

#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace artgen
{
Vec3 operator+(Vec3 a, Vec3 b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
Vec3 operator-(Vec3 a, Vec3 b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
Vec3 operator*(Vec3 a, float k) { return { a.x * k, a.y * k, a.z * k }; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float length(Vec3 a) { return std::sqrt(dot(a, a)); }

Vec3 normalised(Vec3 a)
{
    const float l = length(a);
    // A zero vector becomes one facing the viewer, which avoids a division by zero.
    return l > 0.0f ? a * (1.0f / l) : Vec3 { 0.0f, 0.0f, 1.0f };
}

Vec3 reflectView(Vec3 n)
{
    // This short form holds only for a unit normal; one facing the viewer reflects straight back.
    return { 2.0f * n.z * n.x, 2.0f * n.z * n.y, 2.0f * n.z * n.z - 1.0f };
}

// These point from the surface towards the light. They are computed at start-up, so static
// initialisers in other files must not rely on them.
const Vec3 keyLight = normalised({ -0.42f, -0.62f, 0.66f });
const Vec3 fillLight = normalised({ 0.65f, 0.15f, 0.75f });
const Vec3 shadowLight = normalised({ -0.10f, -0.40f, 1.0f });

Vec3 studio(Vec3 r)
{
    const float up = -r.y, front = r.z;
    const Vec3 floorTone { 0.10f, 0.10f, 0.11f };
    const Vec3 ceiling { 0.86f, 0.88f, 0.92f };
    Vec3 c = floorTone + (ceiling - floorTone) * smoothstep(-0.6f, 0.8f, up);
    c = c + Vec3 { 0.30f, 0.30f, 0.31f } * smoothstep(0.3f, 1.0f, front);

    // The dark line of the horizon, seen in surfaces that face sideways.
    const float horizon = std::exp(-std::pow((up - 0.05f) / 0.15f, 2.0f)) * (1.0f - smoothstep(0.4f, 0.9f, front));
    c = c * (1.0f - 0.65f * horizon);

    const Vec3 softBox = normalised({ -0.45f, -0.75f, 0.5f });
    c = c + Vec3 { 1.5f, 1.5f, 1.5f } * std::exp(-(1.0f - dot(r, softBox)) * 14.0f);
    const Vec3 window = normalised({ 0.35f, -0.3f, 0.88f });
    c = c + Vec3 { 0.45f, 0.47f, 0.5f } * std::exp(-(1.0f - dot(r, window)) * 40.0f);

    const Vec3 plate { 0.09f, 0.22f, 0.42f };
    // The edges run backwards on purpose: the blue is absent from front = 0.2 upwards and full
    // from -0.4 down. At -0.1 it is 0.45 * 0.5 = 0.225.
    const float towardsPlate = 0.45f * smoothstep(0.2f, -0.4f, front);
    return c + (plate - c) * towardsPlate;
}

float highlight(Vec3 n, Vec3 l, float shininess)
{
    const Vec3 h = normalised(l + Vec3 { 0.0f, 0.0f, 1.0f });
    return std::pow(std::max(0.0f, dot(n, h)), shininess);
}

float diffuse(Vec3 n, Vec3 l)
{
    return std::max(0.0f, dot(n, l));
}

Vec3 normalFromSlopes(float dhdx, float dhdy)
{
    // Flat ground gives (0, 0, 1) and a slope of 1 leans the normal 45 degrees downhill.
    return normalised({ -dhdx, -dhdy, 1.0f });
}
} // namespace artgen
