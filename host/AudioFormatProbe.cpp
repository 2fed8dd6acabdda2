/*
 * Explains in words why a file could not be read, using only its header. The first 12 bytes select
 * the container; for WAV and AIFF-C the chunks are then walked until the one describing the
 * samples is found. The walkers expect the stream to stand just after those 12 bytes.
 */
#include "AudioFormatProbe.h"

namespace host
{
namespace
{
// The first byte in the file is the highest: 0x52494646 gives "RIFF". Unprintable bytes become
// '?', so a damaged identifier can still be shown in a message.
juce::String fourCC(juce::uint32 bigEndian)
{
    juce::String text;
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        const auto c = static_cast<char>((bigEndian >> shift) & 0xff);
        text += juce::String::charToString(c >= 0x20 && c < 0x7f ? c : '?');
    }
    return text;
}

juce::String describeWav(juce::InputStream& in)
{
    while (!in.isExhausted())
    {
        const auto id = fourCC(static_cast<juce::uint32>(in.readIntBigEndian()));
        // WAV numbers are little-endian; only the identifier is read big-endian, to keep its
        // letters in order.
        const auto size = static_cast<juce::uint32>(in.readInt());
        // Chunks are padded to an even length: one of 5 bytes starting at 20 is followed by the
        // next at 26. The sum is 64-bit, so a huge size cannot wrap.
        const auto next = in.getPosition() + size + (size & 1);
        if (id == "fmt ")
        {
            auto tag = static_cast<juce::uint16>(in.readShort());
            // Passes over channels, sample rate, byte rate and block size (2 + 4 + 4 + 2 bytes) to
            // reach the bit depth.
            in.skipNextBytes(12);
            const auto bits = in.readShort();
            if (tag == 0xfffe && size >= 40)
            {
                // Passes over the extension's length, valid bits and channel mask (2 + 2 + 4
                // bytes).
                in.skipNextBytes(8);
                tag = static_cast<juce::uint16>(in.readShort()); // the sub-format's own tag
            }
            if (tag == 3)
                return "a " + juce::String(bits) + "-bit floating-point WAV file; this program reads 32-bit float "
                       "and 8- to 32-bit integer WAV files";
            if (tag != 1)
                return "a WAV file of the compressed format 0x" + juce::String::toHexString(tag).paddedLeft('0', 4)
                       + ", which this program does not read";
            return "a WAV file of " + juce::String(bits) + "-bit integer samples; this program reads 8 to 32 bits";
        }
        // This size is the RF64 mark for a length stored elsewhere, so it cannot be used to find
        // the next chunk.
        if (size == 0xffffffffu || !in.setPosition(next))
            break;
    }
    return "a damaged WAV file (no readable format chunk)";
}

juce::String describeAiffC(juce::InputStream& in)
{
    while (!in.isExhausted())
    {
        const auto id = fourCC(static_cast<juce::uint32>(in.readIntBigEndian()));
        const auto size = static_cast<juce::uint32>(in.readIntBigEndian());
        const auto next = in.getPosition() + size + (size & 1);
        // The plain AIFF fields fill 18 bytes, and the compression type follows them only in a
        // longer chunk.
        if (id == "COMM" && size > 18)
        {
            in.skipNextBytes(18);
            const auto compression = fourCC(static_cast<juce::uint32>(in.readIntBigEndian()));
            return "an AIFF-C file compressed as '" + compression + "', which this program does not read "
                   "(it reads uncompressed AIFF-C: NONE, twos, sowt, fl32)";
        }
        if (!in.setPosition(next))
            break;
    }
    return "a damaged AIFF-C file (no readable COMM chunk)";
}
} // namespace

juce::String whyUnreadable(const juce::File& file)
{
    juce::FileInputStream in(file);
    if (in.failedToOpen())
        return "cannot be read: " + in.getStatus().getErrorMessage();
    // A file too short for these reads yields zeros, matches no container and gets the last
    // answer.
    const auto outer = fourCC(static_cast<juce::uint32>(in.readIntBigEndian()));
    in.skipNextBytes(4);
    const auto kind = fourCC(static_cast<juce::uint32>(in.readIntBigEndian()));
    if ((outer == "RIFF" || outer == "RF64") && kind == "WAVE")
        return describeWav(in);
    if (outer == "FORM" && kind == "AIFC")
        return describeAiffC(in);
    if (outer == "FORM" && kind == "AIFF")
        return "a damaged AIFF file";
    return "not an audio file this program can read (WAV or AIFF)";
}
} // namespace host
