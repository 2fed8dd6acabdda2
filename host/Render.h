#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

#include "AudioFiles.h"
#include "Instance.h"

namespace host
{
struct RenderOptions
{
    int blockSize = 512;
    // Drop the reported latency from the front and flush the same number of
    // samples from the tail, so the output lines up with the input.
    bool compensate = false;
    // Called after every stretch of blocks with the share of the input done, 0 to 1.
    std::function<void(double)> progress;
};

struct RenderReport
{
    bool written = true; // false when the sink refused a write
    int latencySamples = 0;
    float inputPeakDb = -100.0f;
    float outputPeakDb = -100.0f;
    float largestReductionDb = 0.0f; // zero or negative
};

// Runs input (and the side-chain, when the instance has one connected) through
// the instance in blocks of the host's size, as a host plays a track, and
// hands the result to output as it goes: memory does not grow with the
// length. The output has the input's length; the side-chain is silence where
// it is shorter than the input.
// The report's levels are what the processor's meters showed block by block.
RenderReport render(Instance& instance, SampleSource& input, SampleSource* sidechain, SampleSink& output,
                    const RenderOptions& options);

// The same for audio held in memory; output takes the input's size.
RenderReport render(Instance& instance, const juce::AudioBuffer<float>& input,
                    const juce::AudioBuffer<float>* sidechain, juce::AudioBuffer<float>& output,
                    const RenderOptions& options);
} // namespace host
