/*
 * Plays a buffer through a plug-in instance in real time on a thread of its own, which starts in
 * the constructor and ends in stop(). Each turn fills one block from the input, processes it,
 * keeps the result if a capture buffer was given and sleeps until the next block is due.
 */
#include "LivePlayback.h"

#include <chrono>

namespace host
{
// The thread uses the other members at once, so it has to be declared after them: members are
// initialised in declaration order.
LivePlayback::LivePlayback(Instance& inst, const juce::AudioBuffer<float>& in, bool loops, int blockSize,
                           juce::AudioBuffer<float>* captureBuffer)
    : instance(inst), input(in), loop(loops), block(inst.bufferChannels(), blockSize), capture(captureBuffer),
      thread([this] { run(); })
{
}

LivePlayback::~LivePlayback()
{
    stop();
}

void LivePlayback::stop()
{
    running = false;
    if (thread.joinable())
        thread.join();
}

void LivePlayback::fillBlock()
{
    // Whatever the input does not cover stays silent: extra channels, an empty input, or the time
    // after its end without looping.
    block.clear();
    const int length = input.getNumSamples();
    const int channels = juce::jmin(input.getNumChannels(), instance.mainChannels());
    for (int done = 0; done < block.getNumSamples() && length > 0;)
    {
        if (position >= length)
        {
            if (!loop)
                return;
            position = 0;
        }
        // With 1000 samples looped in blocks of 512, the second block takes the last 488 and then
        // 24 from the start.
        const int n = juce::jmin(block.getNumSamples() - done, length - position);
        for (int ch = 0; ch < channels; ++ch)
            block.copyFrom(ch, done, input, ch, position, n);
        done += n;
        position += n;
    }
}

void LivePlayback::keep()
{
    if (capture == nullptr)
        return;
    const int at = captured.load();
    const int n = juce::jmin(block.getNumSamples(), capture->getNumSamples() - at);
    if (n <= 0)
        return;
    for (int ch = 0; ch < capture->getNumChannels(); ++ch)
        capture->copyFrom(ch, at, block, ch, 0, n);
    // Raised after the copy, so the count covers finished samples only.
    captured = at + n;
}

void LivePlayback::run()
{
    using Clock = std::chrono::steady_clock;
    const auto perBlock = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(block.getNumSamples() / instance.sampleRate()));
    auto due = Clock::now();
    while (running)
    {
        fillBlock();
        instance.process(block);
        keep();
        ++blocks;
        // Stepping from the last due time rather than from now keeps small sleep errors from
        // adding up.
        due += perBlock;
        // A thread held up for long (a debugger, a loaded machine) plays on from now
        // rather than rushing to catch up.
        if (Clock::now() - due > std::chrono::seconds(1))
            due = Clock::now();
        std::this_thread::sleep_until(due);
    }
}
} // namespace host
