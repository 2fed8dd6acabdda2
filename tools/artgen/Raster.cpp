/*
 * Samples shader functions into images and supplies the colour, noise and shadow helpers they
 * build on. Colours travel as premultiplied floats until shadeRow averages the samples of a pixel
 * and rounds them to bytes. The noise is hashed from coordinates and not drawn from a running
 * generator, so neither thread count nor painting order alters a picture.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace artgen
{
Rgba opaque(float r, float g, float b)
{
    return { r, g, b, 1.0f };
}

// Premultiplied blending: the lower layer counts only by what the top leaves open. Alpha 0.5 over
// 0.5 gives 0.75.
Rgba over(Rgba top, Rgba below)
{
    const float k = 1.0f - top.a;
    return { top.r + below.r * k, top.g + below.g * k, top.b + below.b * k, top.a + below.a * k };
}

Rgba scaled(Rgba c, float k)
{
    return { c.r * k, c.g * k, c.b * k, c.a * k };
}

Rgba blackShade(float alpha)
{
    return { 0.0f, 0.0f, 0.0f, alpha };
}

float clamp01(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

// The edges may run either way but must differ, since their distance is the divisor.
float smoothstep(float edge0, float edge1, float x)
{
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

float hash01(int x, int y, int seed)
{
    auto h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u
             ^ static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // Keeping 24 bits and dividing by 2 to the power 24 fits a float exactly, so the result stays
    // below 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

float valueNoise(float x, float y, int seed)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = smoothstep(0.0f, 1.0f, x - fx), ty = smoothstep(0.0f, 1.0f, y - fy);
    // Neighbouring cells hash the same corner points, so the noise has no seams between them.
    const float top = mix(hash01(ix, iy, seed), hash01(ix + 1, iy, seed), tx);
    const float bottom = mix(hash01(ix, iy + 1, seed), hash01(ix + 1, iy + 1, seed), tx);
    return mix(top, bottom, ty);
}

float fractalNoise(float x, float y, int seed, int octaves)
{
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i)
    {
        sum += weight * valueNoise(x, y, seed + 101 * i);
        total += weight;
        // A factor slightly off 2 keeps the grid lines of the octaves from falling on each other.
        // octaves must be at least 1, or the division below is 0 / 0.
        x *= 2.03f;
        y *= 2.03f;
        weight *= 0.5f;
    }
    return sum / total;
}

float discShadow(float d, float radius, float softness, float strength)
{
    // At the disc's edge this gives half the strength, 0.275 for 0.55; it nears the full strength
    // inside and zero outside.
    return strength * 0.5f * std::erfc((d - radius) / (softness * 1.41421356f));
}

float frameFade(float x, float y, float size, float border)
{
    const float edge = std::min({ x, y, size - x, size - y });
    return smoothstep(0.0f, border, edge);
}

namespace
{
std::uint8_t toByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

void shadeRow(juce::Image::BitmapData& pixels, juce::Rectangle<int> area, int row, int samples, const Shader& shade)
{
    const float step = 1.0f / static_cast<float>(samples);
    const float weight = step * step;
    const auto y0 = static_cast<float>(row);

    for (int column = 0; column < area.getWidth(); ++column)
    {
        const auto x0 = static_cast<float>(column);
        Rgba sum;
        for (int sy = 0; sy < samples; ++sy)
            for (int sx = 0; sx < samples; ++sx)
            {
                // Samples sit at the centres of equal sub-squares: with 3 per side, at 1/6, 1/2
                // and 5/6 of the pixel.
                const auto c = shade(x0 + (static_cast<float>(sx) + 0.5f) * step, y0 + (static_cast<float>(sy) + 0.5f) * step);
                sum = { sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a };
            }

        const auto a = toByte(sum.a * weight);
        // A premultiplied channel may not exceed its alpha, but bright highlights can push it
        // there. An average colour of 0.8 at alpha 0.5 would be 204 and is held at 128.
        auto channel = [&](float v) { return std::min(toByte(v * weight), a); };
        auto* p = pixels.getPixelPointer(area.getX() + column, area.getY() + row);
        if (pixels.pixelFormat == juce::Image::ARGB)
            reinterpret_cast<juce::PixelARGB*>(p)->setARGB(a, channel(sum.r), channel(sum.g), channel(sum.b));
        else
            reinterpret_cast<juce::PixelRGB*>(p)->setARGB(255, toByte(sum.r * weight), toByte(sum.g * weight), toByte(sum.b * weight));
    }
}
} // namespace

void shadeArea(juce::Image& image, juce::Rectangle<int> area, int samples, const Shader& shade)
{
    juce::Image::BitmapData pixels(image, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                   juce::Image::BitmapData::readWrite);
    // BitmapData already starts at the area's corner, so rows and shader coordinates count from
    // zero there.
    const juce::Rectangle<int> local { 0, 0, area.getWidth(), area.getHeight() };
    // hardware_concurrency may return 0 when the count is unknown.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Threads take interleaved rows, for example 1, 5, 9 for thread 1 of 4, so no two
            // write the same pixel. The shader runs on all of them at once and must not change
            // shared state.
            for (int row = t; row < local.getHeight(); row += threads)
                shadeRow(pixels, local, row, samples, shade);
        });
    // The workers hold references to pixels, local and shade, so they must finish before this
    // returns.
    for (auto& w : workers)
        w.join();
}

bool writePng(const juce::Image& image, const juce::File& file)
{
    // Encoding to memory first leaves an existing file untouched if the encoder fails.
    juce::MemoryOutputStream bytes;
    if (! juce::PNGImageFormat().writeImageToStream(image, bytes))
        return false;
    return file.replaceWithData(bytes.getData(), bytes.getDataSize());
}
} // namespace artgen
