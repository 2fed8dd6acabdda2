#include "TextReading.h"

#include <cstring>

namespace orvel
{
bool isSafeXmlText(const char* text, int sizeInBytes) noexcept
{
    if (sizeInBytes <= 0)
        return true;
    if (!juce::CharPointer_UTF8::isValidString(text, sizeInBytes))
        return false;

    const auto length = static_cast<int>(strnlen(text, static_cast<size_t>(sizeInBytes)));
    bool inElements = false;
    for (int i = 0; i + 1 < length; ++i)
    {
        if (text[i] != '<')
            continue;
        const char next = text[i + 1];
        if (next == '?' && inElements)
            return false;
        if (next != '?' && next != '!')
            inElements = true;
    }
    return true;
}
} // namespace orvel
