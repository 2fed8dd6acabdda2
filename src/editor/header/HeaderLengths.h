#pragma once

#include <juce_graphics/juce_graphics.h>

// The header bar, the preset browser and the name dialog measure most lengths in
// steps of k = 1 / 1.1, every product taken in single precision so that the
// layout lands on the same fractions everywhere.
namespace hdrlen
{
inline constexpr float k = 1.0f / 1.1f;

constexpr float nk(float n) noexcept
{
    return n * k;
}

// The face of all three: "Helvetica Neue" (DejaVu Sans where it is not installed).
inline juce::Font uiFont(float height, int style = juce::Font::plain)
{
    return juce::Font(juce::FontOptions("Helvetica Neue", height, style));
}
} // namespace hdrlen
