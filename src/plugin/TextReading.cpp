#include "TextReading.h"

#include <cstring>

#include "XmlCheck.h"

namespace orvel
{
bool isSafeXmlText(const char* text, int sizeInBytes) noexcept
{
    if (sizeInBytes <= 0)
        return true;
    const auto length = strnlen(text, static_cast<size_t>(sizeInBytes));
    return length == 0 || (juce::CharPointer_UTF8::isValidString(text, sizeInBytes) && isWellFormedXml(text, length));
}
} // namespace orvel
