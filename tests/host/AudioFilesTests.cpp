/*
 * Checks that audio written through AudioFileSink in pieces gives the same bytes as one write by
 * the framework. One helper writes and reloads the file in each way, and the test compares the two
 * for WAV and AIFF at several bit depths, in mono and stereo. Both helpers must close their file
 * before loading it, or the comparison would see unfinished data.
 */
#include <gtest/gtest.h>

#include "host/AudioFiles.h"

namespace
{
// The same samples written by the framework's own float write, in one go.
juce::MemoryBlock frameworkFile(const juce::File& file, const juce::AudioBuffer<float>& samples, int bits)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    auto* format = formats.findFormatForFileExtension(file.getFileExtension());
    file.deleteFile(); // the stream would write after what is there
    auto stream = std::make_unique<juce::FileOutputStream>(file);
    std::unique_ptr<juce::AudioFormatWriter> writer(format->createWriterFor(
        stream.get(), 48000.0, static_cast<unsigned>(samples.getNumChannels()), bits, {}, 0));
    EXPECT_NE(writer, nullptr);
    // The writer owns the stream once it has been created, so the unique_ptr must let go or the
    // stream would be deleted twice.
    stream.release();
    EXPECT_TRUE(writer->writeFromAudioSampleBuffer(samples, 0, samples.getNumSamples()));
    // Destroying the writer completes the header and closes the file; loading it earlier could
    // miss both.
    writer.reset();
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

// Written through the sink in uneven pieces, as a render hands them over.
juce::MemoryBlock sinkFile(const juce::File& file, const juce::AudioBuffer<float>& samples, int bits)
{
    std::unique_ptr<host::AudioFileSink> sink;
    EXPECT_TRUE(host::AudioFileSink::create(file, 48000.0, samples.getNumChannels(), bits, sink).wasOk());
    // One round is 84107 samples. For 150001 samples the second round reaches 118214 after five
    // pieces, and its last piece is cut from 50000 to 31787.
    const int pieces[] = { 1, 7, 30000, 4096, 3, 50000 };
    for (int pos = 0, i = 0; pos < samples.getNumSamples(); pos += pieces[i++ % 6])
    {
        const auto n = std::min(pieces[i % 6], samples.getNumSamples() - pos);
        // In mono the last channel is also channel 0, so both pointers are valid either way.
        const float* channels[2] = { samples.getReadPointer(0, pos),
                                     samples.getReadPointer(samples.getNumChannels() - 1, pos) };
        EXPECT_TRUE(sink->write(channels, n));
    }
    EXPECT_TRUE(sink->finish().wasOk());
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

TEST(AudioFileSink, WritesTheBytesOfTheFrameworksOwnWrite)
{
    const juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    // Longer than the pieces the sink gathers, with levels past full scale.
    juce::AudioBuffer<float> samples(2, 150001);
    // A fixed seed gives the same samples on each run, so a mismatch can be repeated.
    juce::Random random(7);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < samples.getNumSamples(); ++i)
            samples.setSample(ch, i, random.nextFloat() * 2.4f - 1.2f);

    for (const auto* extension : { ".wav", ".aiff" })
        for (const int bits : { 8, 16, 24, 32 })
            for (const int channels : { 1, 2 })
            {
                if (bits == 32 && juce::String(extension) == ".aiff")
                    continue; // the format has no 32-bit samples
                SCOPED_TRACE(testing::Message() << extension << ", " << bits << " bits, " << channels << " ch");
                // Refers to the data in samples without copying; with one channel it uses just the
                // first.
                juce::AudioBuffer<float> audio(samples.getArrayOfWritePointers(), channels, samples.getNumSamples());
                const auto name = [&](const char* stem)
                { return folder.getFile().getChildFile(stem + juce::String(extension)); };
                const auto ours = sinkFile(name("sink"), audio, bits);
                const auto theirs = frameworkFile(name("framework"), audio, bits);
                // Two empty files would also be equal. Even 8-bit mono needs one byte a sample
                // plus a header, so a complete file is larger than the sample count.
                ASSERT_GT(ours.getSize(), static_cast<size_t>(samples.getNumSamples()));
                EXPECT_TRUE(ours == theirs);
            }
}
} // namespace
