/*
 * Plays noise through every combination of layout, rate and block size, and scans each output
 * block for bad samples. A pass keeps one instance through all the rates, so later prepares act on
 * a processor that has already played, and the release flag decides whether its resources are
 * freed in between. The first failure ends the pass and the remaining passes are not run.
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
// One pass over the grid on a fresh instance: random settings per rate, the
// resources released before each prepare or not. False once something failed.
bool playGrid(Context& ctx, Result& result, int channels, bool release)
{
    Instance instance(channels, 0, ctx.settings.makeProcessor);
    if (!instance.layoutAccepted())
        return result.fail("the " + layoutName(channels) + " layout was refused");

    auto& proc = instance.processor();
    // If this comes to 12, a pass plays 3 rates * 5 sizes * 12 = 180 blocks.
    const int blocksPerSize = ctx.times(12);
    for (const double rate : kRates)
    {
        // At the first rate this runs before the pass has prepared or played anything, so a
        // release with nothing yet in use is covered too.
        if (release)
            proc.releaseResources();
        randomise(proc, ctx.random);
        // One prepare for 1024 samples serves all five sizes, so the smaller blocks run below the
        // prepared maximum.
        instance.prepare(rate, kLargestBlock);
        for (const int size : kBlockSizes)
        {
            juce::AudioBuffer<float> block(instance.bufferChannels(), size);
            for (int i = 0; i < blocksPerSize; ++i)
            {
                fillNoise(block, ctx.random);
                instance.process(block);
                ++result.blocks;
                if (const auto bad = badSample(block, channels); bad.isNotEmpty())
                    return result.fail(layoutName(channels) + (release ? " after release, " : ", ")
                                       + juce::String(rate, 0) + " Hz, block of " + juce::String(size) + ": " + bad
                                       + " with " + describeValues(proc));
            }
        }
    }
    return true;
}
} // namespace

Result processing(Context& ctx)
{
    Result result;
    bool ok = true;
    for (const int channels : kMainChannels)
        for (const bool release : { true, false })
            ok = ok && playGrid(ctx, result, channels, release);
    result.what = "processing " + gridText() + ", mono and stereo, random settings, with and without release ("
                  + juce::String(result.blocks) + " blocks)";
    return result;
}
} // namespace host::validation
