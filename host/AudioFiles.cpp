#include "AudioFiles.h"

namespace host
{
namespace
{
struct Formats
{
    Formats() { manager.registerBasicFormats(); }
    juce::AudioFormatManager manager;
};

juce::AudioFormatManager& formats()
{
    static Formats instance;
    return instance.manager;
}
} // namespace

juce::Result readAudioFile(const juce::File& file, AudioFile& result)
{
    const auto name = file.getFullPathName();
    if (!file.existsAsFile())
        return juce::Result::fail(name + ": no such file");

    const std::unique_ptr<juce::AudioFormatReader> reader(formats().createReaderFor(file));
    if (reader == nullptr)
        return juce::Result::fail(name + ": not an audio file this program can read");
    if (reader->numChannels < 1 || reader->numChannels > 2)
        return juce::Result::fail(name + ": has " + juce::String(reader->numChannels)
                                  + " channels; only mono and stereo are supported");
    if (reader->lengthInSamples > std::numeric_limits<int>::max() || reader->sampleRate <= 0.0)
        return juce::Result::fail(name + ": damaged or too long");

    const auto length = static_cast<int>(reader->lengthInSamples);
    result.samples.setSize(static_cast<int>(reader->numChannels), length);
    if (!reader->read(&result.samples, 0, length, 0, true, true))
        return juce::Result::fail(name + ": could not be read to the end");
    result.sampleRate = reader->sampleRate;
    result.bitsPerSample = static_cast<int>(reader->bitsPerSample);
    return juce::Result::ok();
}

juce::Result writeAudioFile(const juce::File& file, const AudioFile& audio)
{
    const auto name = file.getFullPathName();
    auto* format = formats().findFormatForFileExtension(file.getFileExtension());
    if (format == nullptr)
        return juce::Result::fail(name + ": unknown output format (use .wav or .aiff)");

    const juce::TemporaryFile temp(file);
    {
        auto stream = temp.getFile().createOutputStream();
        if (stream == nullptr)
            return juce::Result::fail(name + ": cannot write here");

        // The writer owns the stream once it exists; until then it stays ours.
        const std::unique_ptr<juce::AudioFormatWriter> writer(format->createWriterFor(
            stream.get(), audio.sampleRate, static_cast<unsigned>(audio.samples.getNumChannels()),
            audio.bitsPerSample, {}, 0));
        if (writer == nullptr)
            return juce::Result::fail(name + ": the format cannot store " + juce::String(audio.bitsPerSample)
                                      + "-bit samples");
        stream.release();
        if (!writer->writeFromAudioSampleBuffer(audio.samples, 0, audio.samples.getNumSamples()))
            return juce::Result::fail(name + ": write failed");
    }
    if (!temp.overwriteTargetFileWithTemporary())
        return juce::Result::fail(name + ": could not replace the file");
    return juce::Result::ok();
}
} // namespace host
