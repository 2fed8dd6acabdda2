/*
 * Plays blocks that outgrow the prepared size, in two ways per round: first process has to prepare
 * for the new length itself, then an explicit prepare is followed by a block whose allocations are
 * counted. The whole sequence runs on one separate thread, which is joined before playLonger
 * returns, so the body can use the caller's locals by reference. The first problem is returned as
 * text and ends the check; an empty string means success.
 */
#include "Checks.h"
#include "Grid.h"
#include "OnAudioThread.h"
#include "Signals.h"
#include "host/Instance.h"

namespace host::validation
{
namespace
{
constexpr double kRate = 48000.0;

// A block longer than any prepared: the host prepares for it first, on the
// audio thread; the block itself must then play without allocating.
juce::String playLonger(Context& ctx, int channels, int rounds, Result& result)
{
    Instance instance(channels, 0, ctx.settings.makeProcessor);
    auto& proc = instance.processor();
    instance.prepare(kRate, kLargestBlock);
    // The thread gets a generator of its own, seeded from the context's, so each channel count
    // plays its own noise.
    juce::Random random(ctx.random.nextInt64());
    const auto where = [&](int length) { return layoutName(channels) + ", block of " + juce::String(length) + ": "; };

    return onAudioThread(
        [&]() -> juce::String
        {
            // A first block at exactly the prepared size gives the starting state that the longer
            // ones are compared with.
            juce::AudioBuffer<float> block(instance.bufferChannels(), kLargestBlock);
            fillNoise(block, random);
            instance.process(block);
            ++result.blocks;

            for (int round = 1; round <= rounds; ++round)
            {
                // Through process: it must prepare for the length before playing it.
                const int longer = kLargestBlock + round * 2000 - 983;
                block.setSize(block.getNumChannels(), longer);
                fillNoise(block, random);
                instance.process(block);
                ++result.blocks;
                // The instance and the processor must both hold the new length, and the sample
                // rate must have survived the prepare unchanged.
                if (instance.preparedBlockSize() != longer || proc.getBlockSize() != longer
                    || !juce::exactlyEqual(proc.getSampleRate(), kRate))
                    return where(longer) + "the processor was not prepared for it (block size "
                           + juce::String(proc.getBlockSize()) + ", " + juce::String(proc.getSampleRate()) + " Hz)";
                if (const auto bad = badSample(block, channels); bad.isNotEmpty())
                    return where(longer) + bad;

                // The same prepare by hand, so that only the block itself is counted.
                const int longest = longer + 500;
                // Resizing, filling and preparing may allocate, so all three are done before the
                // counter exists. The counter covers the calling thread, which is why the count is
                // taken here inside the body.
                block.setSize(block.getNumChannels(), longest);
                fillNoise(block, random);
                instance.prepare(kRate, longest);
                const auto count = allocationsIn(instance, block);
                ++result.blocks;
                if (count > 0)
                    return where(longest) + juce::String(count) + " allocations while processing after the prepare";
                if (const auto bad = badSample(block, channels); bad.isNotEmpty())
                    return where(longest) + bad;
            }
            return {};
        });
}
} // namespace

Result longerBlock(Context& ctx)
{
    Result result;
    const int rounds = ctx.times(3);
    for (const int channels : kMainChannels)
        if (const auto problem = playLonger(ctx, channels, rounds, result); problem.isNotEmpty())
        {
            result.fail(problem);
            break;
        }
    // Two longer blocks are played per round, hence the doubling.
    result.what = "longer blocks: " + juce::String(rounds * 2) + " blocks longer than any prepared, mono and stereo, "
                  + "prepared first and played without allocating";
    return result;
}
} // namespace host::validation
