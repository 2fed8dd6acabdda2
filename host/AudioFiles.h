#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace host
{
struct AudioFile
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
    int bitsPerSample = 0;
};

// Reads the whole of a file in any format the framework reads. The error names
// the file and what is wrong with it.
juce::Result readAudioFile(const juce::File& file, AudioFile& result);

// Writes through a temporary file beside the target, so a failed write never
// leaves a partial file. The format follows the target's extension.
juce::Result writeAudioFile(const juce::File& file, const AudioFile& audio);
} // namespace host
