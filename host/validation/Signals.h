#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace host::validation
{
// Full-scale white noise in every channel.
void fillNoise(juce::AudioBuffer<float>& buffer, juce::Random& random);

// The first sample of the first numChannels channels that is NaN, infinite or
// subnormal, told in words; empty when every sample is fine.
juce::String badSample(const juce::AudioBuffer<float>& buffer, int numChannels);

// Largest absolute sample of the first numChannels channels in dBFS, floored
// at -100 as the plug-in's meters are.
float peakDb(const juce::AudioBuffer<float>& buffer, int numChannels);

// Largest absolute difference between two buffers' first numChannels channels,
// from sample `from` on; 0 when nothing is left to compare.
float largestDifference(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int numChannels,
                        int from);

// A stream of blocks delayed by a whole number of samples, as a host delays
// the other tracks to line them up with a plug-in's reported latency.
class DelayedStream
{
public:
    DelayedStream(int numChannels, int delaySamples);

    // out becomes in, delaySamples later; both have the same size.
    void push(const juce::AudioBuffer<float>& in, juce::AudioBuffer<float>& out);

private:
    juce::AudioBuffer<float> ring;
    int position = 0;
};
} // namespace host::validation
