#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <thread>

#include "host/Instance.h"

namespace host
{
// A host's audio thread while its transport plays: the input goes through the
// instance in blocks of the host's size, one block per block's worth of time, so
// the meters move at the pace of the music. Past the input's end (or with no
// input) it plays silence, unless it loops. What the instance makes is kept in a
// capture buffer while that has room, or dropped.
// Nothing is allocated or locked on the thread but the instance's own callback lock.
class LivePlayback
{
public:
    // input: the main bus's channels at the instance's prepared rate. capture: null,
    // or a buffer with the main bus's channel count, sized by the caller; it is
    // filled from its start and must not be touched until stop() returned.
    LivePlayback(Instance& instance, const juce::AudioBuffer<float>& input, bool loop, int blockSize,
                 juce::AudioBuffer<float>* capture = nullptr);
    ~LivePlayback();
    LivePlayback(const LivePlayback&) = delete;
    LivePlayback& operator=(const LivePlayback&) = delete;

    // Ends after the block under way; the thread is gone when it returns.
    void stop();

    juce::int64 blocksPlayed() const noexcept { return blocks.load(); }
    // How much of the capture buffer holds output.
    int capturedSamples() const noexcept { return captured.load(); }

private:
    void run();
    void fillBlock();
    void keep();

    Instance& instance;
    const juce::AudioBuffer<float>& input;
    const bool loop;
    juce::AudioBuffer<float> block;
    juce::AudioBuffer<float>* capture;
    int position = 0; // in the input; the thread's own
    std::atomic<bool> running { true };
    std::atomic<juce::int64> blocks { 0 };
    std::atomic<int> captured { 0 };
    std::thread thread; // last, so it starts once everything it uses exists
};
} // namespace host
