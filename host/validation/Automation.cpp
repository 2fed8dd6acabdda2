/*
 * Plays noise in short pieces and changes random parameters between them, so that settings move
 * inside what a host would call one block. For each channel count one instance goes through the
 * rates and sizes, prepared again per rate, and every piece is checked for bad samples right after
 * it is processed. The first problem ends the run, with the parameter values of that moment in the
 * message.
 */
#include "Checks.h"
#include "Grid.h"
#include "ParameterValues.h"
#include "Signals.h"
#include "host/Instance.h"

namespace host::validation
{
namespace
{
constexpr int kSubBlock = 32;
constexpr int kMostChangesPerSubBlock = 10;

// Host automation that is sample accurate: each block is played as 32-sample
// pieces with up to ten parameter changes before each.
bool automateGrid(Context& ctx, Result& result, int channels, int& changes)
{
    Instance instance(channels, 0, ctx.settings.makeProcessor);
    if (!instance.layoutAccepted())
        return result.fail("the " + layoutName(channels) + " layout was refused");

    auto& proc = instance.processor();
    const auto& params = proc.getParameters();
    const int blocksPerSize = ctx.times(4);
    for (const double rate : kRates)
    {
        instance.prepare(rate, kLargestBlock);
        for (const int size : kBlockSizes)
        {
            juce::AudioBuffer<float> block(instance.bufferChannels(), size);
            for (int i = 0; i < blocksPerSize; ++i)
            {
                fillNoise(block, ctx.random);
                for (int start = 0; start < size; start += kSubBlock)
                {
                    // nextInt excludes its bound, so 11 gives 0 to 10 changes; the same parameter
                    // may be drawn more than once.
                    for (int n = ctx.random.nextInt(kMostChangesPerSubBlock + 1); n > 0; --n, ++changes)
                        params[ctx.random.nextInt(params.size())]->setValueNotifyingHost(ctx.random.nextFloat());
                    // Refers to the block's own memory from start on, so processing writes into
                    // the block without a copy. The length is fixed at 32, so block sizes must be
                    // multiples of it: 256 makes 8 pieces, the last from sample 224.
                    juce::AudioBuffer<float> piece(block.getArrayOfWritePointers(), block.getNumChannels(), start,
                                                   kSubBlock);
                    instance.process(piece);
                    ++result.blocks;
                    if (const auto bad = badSample(piece, channels); bad.isNotEmpty())
                        return result.fail(layoutName(channels) + ", " + juce::String(rate, 0) + " Hz, block of "
                                           + juce::String(size) + " from sample " + juce::String(start) + ": " + bad
                                           + " with " + describeValues(proc));
                }
            }
        }
    }
    return true;
}
} // namespace

Result automation(Context& ctx)
{
    Result result;
    int changes = 0;
    bool ok = true;
    // After a failure the remaining channel counts are skipped, while the summary below still
    // reports what was played.
    for (const int channels : kMainChannels)
        ok = ok && automateGrid(ctx, result, channels, changes);
    result.what = "automation " + gridText() + " in 32-sample pieces with up to 10 changes each, mono and stereo (" + juce::String(changes)
                  + " parameter changes, " + juce::String(result.blocks) + " blocks)";
    return result;
}
} // namespace host::validation
