#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <thread>

#include "host/Instance.h"

namespace host::validation
{
// A host's audio thread: plays blocks of noise through an instance until
// stopped, keeps the first bad output sample it sees and counts the blocks
// during which it allocated.
class AudioThread
{
public:
    AudioThread(Instance& instance, int blockSize, juce::int64 seed);
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    // Waits, for a second at most, until a few more blocks have played.
    void playOn(juce::int64 moreBlocks);
    // Ends after the block under way; returns the first bad sample, or empty.
    juce::String stop();
    juce::int64 blocks() const noexcept { return count.load(); }
    juce::int64 allocatingBlocks() const noexcept { return allocating.load(); }

private:
    void run();

    Instance& instance;
    juce::AudioBuffer<float> block;
    juce::Random random;
    juce::String problem; // written by the thread only, read after it ended
    std::atomic<bool> running { true };
    std::atomic<juce::int64> count { 0 };
    std::atomic<juce::int64> allocating { 0 };
    std::thread thread; // last, so it starts once everything it uses exists
};

// Runs step on the calling thread until the time is up and the audio thread
// has played at least a few blocks, within a hard limit of ten times the time.
// Returns how many steps ran.
template <typename Step>
int whileAudioRuns(const AudioThread& audio, double milliseconds, Step&& step)
{
    constexpr juce::int64 kFewBlocks = 8;
    const double start = juce::Time::getMillisecondCounterHiRes();
    int steps = 0;
    for (;;)
    {
        const double elapsed = juce::Time::getMillisecondCounterHiRes() - start;
        if ((elapsed >= milliseconds && audio.blocks() >= kFewBlocks) || elapsed >= 10.0 * milliseconds)
            return steps;
        step();
        ++steps;
    }
}
} // namespace host::validation
