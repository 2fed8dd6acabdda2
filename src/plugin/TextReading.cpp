#include "TextReading.h"

#include <cstring>

#include "XmlCheck.h"

namespace orvel
{
namespace
{
// Strict UTF-8: the framework's own test lets bytes through as continuation
// bytes that are none (a zero byte among them), and its parser then steps over
// the end of the text.
bool isStrictUtf8(const unsigned char* text, std::size_t length) noexcept
{
    for (std::size_t i = 0; i < length;)
    {
        const unsigned lead = text[i];
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        unsigned smallest = 0;
        if (lead >= 0xc2 && lead <= 0xdf)
            extra = 1, smallest = 0x80;
        else if (lead >= 0xe0 && lead <= 0xef)
            extra = 2, smallest = 0x800;
        else if (lead >= 0xf0 && lead <= 0xf4)
            extra = 3, smallest = 0x10000;
        else
            return false;
        if (length - i <= extra)
            return false;
        unsigned codePoint = lead & (0x3fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
        {
            const unsigned next = text[i + k];
            if ((next & 0xc0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3f);
        }
        if (codePoint < smallest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;
        i += extra + 1;
    }
    return true;
}
} // namespace

bool isSafeXmlText(const char* text, int sizeInBytes) noexcept
{
    if (sizeInBytes <= 0)
        return true;
    const auto length = strnlen(text, static_cast<size_t>(sizeInBytes));
    return length == 0
           || (isStrictUtf8(reinterpret_cast<const unsigned char*>(text), length) && isWellFormedXml(text, length));
}
} // namespace orvel
