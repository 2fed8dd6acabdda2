#pragma once

namespace artgen
{
// Screen space: x to the right, y down, z out of the panel towards the viewer.
struct Vec3
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float k);
float dot(Vec3 a, Vec3 b);
float length(Vec3 a);
Vec3 normalised(Vec3 a);

// The mirror direction of the view ray (0, 0, -1) off a surface with normal n.
Vec3 reflectView(Vec3 n);

// One studio for every part: a soft box above left, a dimmer window up right, a dark
// floor, and the blue faceplate itself behind the parts.
extern const Vec3 keyLight;
extern const Vec3 fillLight;
// Shadows fall more steeply than the key light, so that they stay inside their frames.
extern const Vec3 shadowLight;

// What a mirror surface shows in direction r, as grey levels per channel.
Vec3 studio(Vec3 r);

// Blinn-Phong highlight of light l on normal n, seen from the front.
float highlight(Vec3 n, Vec3 l, float shininess);

// Lambert term of light l on normal n.
float diffuse(Vec3 n, Vec3 l);

// A surface normal from the slopes of a height field.
Vec3 normalFromSlopes(float dhdx, float dhdy);
} // namespace artgen
