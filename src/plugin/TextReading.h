#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

// Reading what comes from outside: typed values, preset files, state chunks.
namespace orvel
{
// "nan" is no number and reads as 0, as any other text that is not a number
// does. Infinities are left for the parameters' ranges to clamp.
inline float numberOrZero(float value) noexcept
{
    return std::isnan(value) ? 0.0f : value;
}

// Whether the framework's XML parser can be given this text (up to a zero byte
// or the size): on malformed UTF-8 or malformed XML it can read past the end or
// loop for ever, so the text must be valid UTF-8 and well-formed (XmlCheck.h).
// Empty text passes: the parser refuses it by itself.
bool isSafeXmlText(const char* text, int sizeInBytes) noexcept;
} // namespace orvel
