/*
 * Noise blocks run on the object's own thread until the flag drops. The problem text needs no lock
 * because stop() joins before reading it.
 */
#include "AudioThread.h"

#include "OnAudioThread.h"
#include "Signals.h"

namespace host::validation
{
AudioThread::AudioThread(Instance& inst, int blockSize, juce::int64 seed)
    : instance(inst), block(inst.bufferChannels(), blockSize), random(seed), thread([this] { run(); })
{
}

AudioThread::~AudioThread()
{
    stop();
}

void AudioThread::playOn(juce::int64 moreBlocks)
{
    // The target counts from the moment of the call: with 40 blocks played, playOn(8) waits for
    // 48.
    const auto until = count.load() + moreBlocks;
    const double start = juce::Time::getMillisecondCounterHiRes();
    while (count.load() < until && juce::Time::getMillisecondCounterHiRes() - start < 1000.0)
        std::this_thread::yield();
}

juce::String AudioThread::stop()
{
    running = false;
    // A second call, such as the destructor's, skips the join and returns the same text.
    if (thread.joinable())
        thread.join();
    return problem;
}

void AudioThread::run()
{
    while (running)
    {
        fillNoise(block, random);
        if (allocationsIn(instance, block) > 0)
            ++allocating;
        // Counted before the samples are checked, so a bad first block is reported as block 1.
        ++count;
        if (problem.isEmpty())
            if (const auto bad = badSample(block, instance.mainChannels()); bad.isNotEmpty())
                problem = "block " + juce::String(count.load()) + ": " + bad;
    }
}
} // namespace host::validation
