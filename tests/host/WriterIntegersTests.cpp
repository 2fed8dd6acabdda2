/*
 * Holds host::toWriterIntegers to the exact integers JUCE's own float write produces.
 * RecordingWriter stands in for a file format and collects what the framework hands over; that
 * list is the reference for conversions started at eight different offsets. The comparison is
 * between integers, so NaN inputs can be checked like all others.
 */
#include <gtest/gtest.h>

#include <juce_audio_formats/juce_audio_formats.h>

#include "host/WriterIntegers.h"

#include <cmath>
#include <limits>

namespace
{
// Keeps the integers the framework's float write hands to a writer.
class RecordingWriter final : public juce::AudioFormatWriter
{
public:
    RecordingWriter() : juce::AudioFormatWriter(nullptr, "recording", 48000.0, 1, 24) {}

    // The framework converts long input in pieces and calls this once for each, reusing its
    // buffer, so the samples are copied and appended.
    bool write(const int** samples, int numSamples) override
    {
        integers.insert(integers.end(), samples[0], samples[0] + numSamples);
        return true;
    }

    std::vector<int> integers;
};

std::vector<int> frameworkIntegers(const std::vector<float>& samples)
{
    RecordingWriter writer;
    const float* channel = samples.data();
    EXPECT_TRUE(writer.writeFromFloatArrays(&channel, 1, static_cast<int>(samples.size())));
    return writer.integers;
}

float fromBits(juce::uint32 bits)
{
    float value;
    // Copies the bits unchanged; a cast would convert the number instead.
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

TEST(WriterIntegers, AreTheFrameworksForEveryKindOfFloat)
{
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> samples = {
        0.0f, -0.0f, 1.0f, -1.0f, std::nextafter(1.0f, 0.0f), std::nextafter(-1.0f, 0.0f),
        std::nextafter(1.0f, 2.0f), std::nextafter(-1.0f, -2.0f), 2.5f, -1e30f, inf, -inf,
        std::numeric_limits<float>::quiet_NaN(), fromBits(0x7fc00001u), fromBits(0xffbfffffu), fromBits(0x7f800001u),
        std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::min(), 0.5f, -0.5f,
        // Halfway between two integers once scaled: rounding to even decides.
        static_cast<float>(0.5 / 2147483647.0), static_cast<float>(1.5 / 2147483647.0), 1.0f / 8388608.0f,
    };
    // Every kind of bit pattern, then plain audio levels.
    juce::Random random(15);
    for (int i = 0; i < 200000; ++i)
        samples.push_back(fromBits(static_cast<juce::uint32>(random.nextInt())));
    // Covers -1.1 to 1.1, so some samples lie beyond full scale and have to be clipped.
    for (int i = 0; i < 200000; ++i)
        samples.push_back(random.nextFloat() * 2.2f - 1.1f);

    const auto expected = frameworkIntegers(samples);
    // Odd lengths and offsets.
    for (const int offset : { 0, 1, 2, 3, 4, 5, 6, 7 })
    {
        SCOPED_TRACE(offset);
        const auto count = static_cast<int>(samples.size()) - offset;
        // The filler makes a sample that was skipped stand out as 12345.
        std::vector<int> converted(static_cast<size_t>(count), 12345);
        host::toWriterIntegers(samples.data() + offset, converted.data(), count);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(converted[static_cast<size_t>(i)], expected[static_cast<size_t>(i + offset)])
                << "sample " << i + offset << " = " << samples[static_cast<size_t>(i + offset)];
    }
}
} // namespace
