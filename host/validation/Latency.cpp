/*
 * Measures the wet path's delay on a fresh instance for each rate and channel count: silence is
 * played first, then one impulse, and the position of the loudest output sample must equal the
 * latency read after the prepare. Each pair that passes adds its rate and latency to a list
 * without duplicates, which ends up in the result's description.
 */
#include <cmath>

#include "Checks.h"
#include "Grid.h"
#include "host/Instance.h"
#include "host/Parameters.h"

namespace host::validation
{
namespace
{
constexpr int kBlock = 512;
// Four blocks of 512 samples are searched, so a peak can be found at positions 0 to 2047.
constexpr int kSearchBlocks = 4;
constexpr double kSilenceSeconds = 0.1;
constexpr float kSmallestPeak = 0.1f;

// An impulse through the wet path alone: its peak must come out after exactly
// the latency the processor reports.
bool latencyAt(Context& ctx, double rate, int channels, Result& result, juce::StringArray& seen)
{
    const auto where = juce::String(rate, 0) + " Hz, " + layoutName(channels) + ": ";
    Instance instance(channels, 0, ctx.settings.makeProcessor);
    auto& proc = instance.processor();
    if (auto* bypassParam = proc.getBypassParameter())
        bypassParam->setValueNotifyingHost(0.0f);
    if (const auto set = setParameterById(proc, "parallel", "1"); set.failed())
        return result.fail(set.getErrorMessage());
    // The latency is read only after the prepare, since a processor may set it for the rate it is
    // given.
    instance.prepare(rate, kBlock);
    const int reported = proc.getLatencySamples();

    // At 48000 Hz the silence is 4800 samples, which rounds up to ten blocks of 512.
    juce::AudioBuffer<float> block(instance.bufferChannels(), kBlock);
    for (int done = 0; done < juce::roundToInt(rate * kSilenceSeconds); done += kBlock)
    {
        block.clear();
        instance.process(block);
        ++result.blocks;
    }

    int peakAt = -1;
    float peak = 0.0f;
    for (int b = 0; b < kSearchBlocks; ++b)
    {
        block.clear();
        if (b == 0)
            for (int ch = 0; ch < channels; ++ch)
                block.setSample(ch, 0, 1.0f);
        instance.process(block);
        ++result.blocks;
        // Only channel 0 is searched, and the strict comparison keeps the earliest of equal peaks.
        // A peak at index 20 of the second block gives 1 * 512 + 20 = 532.
        for (int i = 0; i < kBlock; ++i)
            if (std::abs(block.getSample(0, i)) > peak)
            {
                peak = std::abs(block.getSample(0, i));
                peakAt = b * kBlock + i;
            }
    }

    // This comes before the position is compared, because a near-silent output has no meaningful
    // peak and peakAt may still be -1.
    if (peak < kSmallestPeak)
        return result.fail(where + "the impulse did not come out (peak " + juce::String(peak, 4) + ")");
    if (peakAt != reported)
        return result.fail(where + "the reported latency is " + juce::String(reported)
                           + " samples, the impulse came out after " + juce::String(peakAt));
    seen.addIfNotAlreadyThere(juce::String(rate, 0) + " Hz: " + juce::String(reported));
    return true;
}
} // namespace

Result latency(Context& ctx)
{
    Result result;
    juce::StringArray seen;
    bool ok = true;
    // Once a combination fails, ok short-circuits the remaining calls.
    for (const double rate : kRates)
        for (const int channels : kMainChannels)
            ok = ok && latencyAt(ctx, rate, channels, result, seen);
    result.what = "latency: the reported latency is the wet path's impulse delay, mono and stereo ("
                  + seen.joinIntoString(", ") + " samples)";
    return result;
}
} // namespace host::validation
