#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>
#include <vector>

#include "presets/FileReplacement.h"

namespace host
{
// Where a render's samples come from, a block at a time.
class SampleSource
{
public:
    virtual ~SampleSource() = default;
    virtual int numChannels() const = 0;
    virtual juce::int64 length() const = 0;
    // n frames from pos on into one pointer per channel; frames past the end are silence.
    virtual bool read(float* const* channels, juce::int64 pos, int n) = 0;
};

// Where they go.
class SampleSink
{
public:
    virtual ~SampleSink() = default;
    virtual bool write(const float* const* channels, int n) = 0;
};

// A WAV or AIFF file opened for reading in blocks. Its length is what the
// file really holds, whatever its header claims; memory does not grow with it.
class AudioFileSource final : public SampleSource
{
public:
    // The error names the file and what is wrong with it.
    static juce::Result open(const juce::File& file, std::unique_ptr<AudioFileSource>& result);

    int numChannels() const override { return static_cast<int>(reader->numChannels); }
    juce::int64 length() const override { return frames; }
    bool read(float* const* channels, juce::int64 pos, int n) override;

    double sampleRate() const noexcept { return reader->sampleRate; }
    int bitsPerSample() const noexcept { return static_cast<int>(reader->bitsPerSample); }
    // The length the header claims, when it is more than the file holds.
    juce::int64 claimedLength() const noexcept { return reader->lengthInSamples; }
    bool endsEarly() const noexcept { return frames < reader->lengthInSamples; }

private:
    AudioFileSource(std::unique_ptr<juce::AudioFormatReader> r, juce::int64 realFrames);

    std::unique_ptr<juce::AudioFormatReader> reader;
    juce::int64 frames;
};

// A WAV or AIFF file written in blocks beside the target and swapped in by
// finish() once every write, the header and the flush to disk succeeded. Until
// then, and whenever anything fails, an existing file stays as it was and the
// temporary is removed.
// Integer samples are gathered and handed to the file in large pieces, so a
// failure to store them may show only in a later write or in finish().
class AudioFileSink final : public SampleSink
{
public:
    // Fails before anything is written when the format cannot store the
    // channels or the depth; the format follows the target's extension.
    static juce::Result create(const juce::File& file, double sampleRate, int numChannels, int bitsPerSample,
                               std::unique_ptr<AudioFileSink>& result);

    bool write(const float* const* channels, int n) override;
    juce::Result finish();

    const juce::File& temporary() const noexcept { return replacement.temporary(); }

private:
    explicit AudioFileSink(const juce::File& file);
    int* row(size_t channel) noexcept;
    void writePending();

    juce::File target;
    orvel::FileReplacement replacement;
    std::unique_ptr<juce::AudioFormatWriter> writer;
    // An integer writer's samples, gathered a chunk of each channel at a time.
    std::vector<int> integers;
    int pending = 0;
    std::vector<const int*> rows;
    bool failed = false;
};

// A whole file in memory, for the tests and for short signals.
struct AudioFile
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
    int bitsPerSample = 0;
};

// Reads the whole of a file (an error when it ends before its header says).
juce::Result readAudioFile(const juce::File& file, AudioFile& result);
juce::Result writeAudioFile(const juce::File& file, const AudioFile& audio);
} // namespace host
