#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

#include "Instance.h"

namespace host
{
struct RenderOptions
{
    int blockSize = 512;
    // Drop the reported latency from the front and flush the same number of
    // samples from the tail, so the output lines up with the input.
    bool compensate = false;
    // Called now and then with the share of the input done, 0 to 1.
    std::function<void(double)> progress;
};

struct RenderReport
{
    int latencySamples = 0;
    float inputPeakDb = -100.0f;
    float outputPeakDb = -100.0f;
    float largestReductionDb = 0.0f; // zero or negative
};

// Runs input (and the side-chain, when the instance has one connected) through
// the instance in blocks of the host's size, as a host plays a track.
// The side-chain is padded with silence where it is shorter than the input.
RenderReport render(Instance& instance, const juce::AudioBuffer<float>& input,
                    const juce::AudioBuffer<float>* sidechain, juce::AudioBuffer<float>& output,
                    const RenderOptions& options);
} // namespace host
