#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace artgen
{
// A premultiplied colour with channels from 0 to 1.
struct Rgba
{
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

Rgba opaque(float r, float g, float b);
Rgba over(Rgba top, Rgba below);
Rgba scaled(Rgba c, float k);
Rgba blackShade(float alpha);

// What a pixel looks like at a point given in the painted area's own coordinates.
using Shader = std::function<Rgba(float x, float y)>;

// Paints the area of the image: each pixel is the mean of samples × samples points of
// the shader spread over it, with (0, 0) at the area's top-left corner. The rows are
// shared out over threads; the result does not depend on how.
void shadeArea(juce::Image& image, juce::Rectangle<int> area, int samples, const Shader& shade);

float clamp01(float x);
float mix(float a, float b, float t);
float smoothstep(float edge0, float edge1, float x);

// Repeatable noise: the same arguments give the same value on every run.
float hash01(int x, int y, int seed);
float valueNoise(float x, float y, int seed);
float fractalNoise(float x, float y, int seed, int octaves);

// Soft shadow of a disc on the panel: the alpha at distance d from the disc's centre.
float discShadow(float d, float radius, float softness, float strength);

// Fades to nothing over the last `border` pixels of a frame, so no shadow is cut off hard.
float frameFade(float x, float y, float size, float border);

bool writePng(const juce::Image& image, const juce::File& file);
} // namespace artgen
