#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace testsupport
{
// XML text in the framework's binary state envelope: "VC2!", the text's
// length as 32 bits little-endian, the text and a zero byte.
inline juce::MemoryBlock chunkOf(const std::string& xml)
{
    juce::MemoryBlock chunk("VC2!", 4);
    const auto length = juce::ByteOrder::swapIfBigEndian(static_cast<juce::uint32>(xml.size()));
    chunk.append(&length, 4);
    chunk.append(xml.data(), xml.size());
    chunk.append("", 1);
    return chunk;
}
} // namespace testsupport
