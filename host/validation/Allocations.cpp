/*
 * Plays noise through a fresh instance per channel count and reports the first block during which
 * a heap allocation was counted. The check walks the channel counts and stops at the first
 * problem; the rate, size and repeat loops run inside one call on the audio thread, which hands
 * back a text that is empty when nothing was found.
 */
#include "Checks.h"
#include "Grid.h"
#include "OnAudioThread.h"
#include "ParameterValues.h"
#include "Signals.h"
#include "host/Instance.h"

namespace host::validation
{
namespace
{
// Plays every block size at every rate, with new random settings before each
// block, counting the heap allocations of each block on the audio thread.
juce::String countGrid(Context& ctx, int channels, Result& result)
{
    Instance instance(channels, 0, ctx.settings.makeProcessor);
    auto& proc = instance.processor();
    // Built before the audio thread's work begins, one per size, so the loops there just refill
    // them.
    std::vector<juce::AudioBuffer<float>> blocks;
    for (const int size : kBlockSizes)
        blocks.emplace_back(instance.bufferChannels(), size);
    juce::Random random(ctx.random.nextInt64());
    const int perSize = ctx.times(8);

    return onAudioThread(
        [&]() -> juce::String
        {
            for (const double rate : kRates)
            {
                // One prepare per rate serves the whole list of sizes, as a host announces a
                // maximum and then plays shorter blocks.
                instance.prepare(rate, kLargestBlock);
                for (auto& block : blocks)
                    for (int i = 0; i < perSize; ++i)
                    {
                        randomise(proc, random);
                        fillNoise(block, random);
                        // Settings and noise are finished before the counted call, so whatever
                        // they allocate is not charged to the block.
                        const auto count = allocationsIn(instance, block);
                        ++result.blocks;
                        if (count > 0)
                            return layoutName(channels) + ", " + juce::String(rate, 0) + " Hz, block of "
                                   + juce::String(block.getNumSamples()) + ": " + juce::String(count)
                                   + " allocations while processing, with " + describeValues(proc);
                    }
            }
            return {};
        });
}
} // namespace

Result allocations(Context& ctx)
{
    Result result;
    for (const int channels : kMainChannels)
        if (const auto problem = countGrid(ctx, channels, result); problem.isNotEmpty())
        {
            result.fail(problem);
            break;
        }
    result.what = "allocations: none while processing " + gridText() + ", mono and stereo, on the audio thread ("
                  + juce::String(result.blocks) + " blocks)";
    return result;
}
} // namespace host::validation
