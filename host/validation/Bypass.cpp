/*
 * Checks that switching bypass on turns a heavily compressed signal into the delayed input in
 * time, at each sample rate. The instance first plays active, which proves that the output differs
 * enough for the comparison to mean something; then bypass is set and the same play step goes on
 * without a new prepare. Each step keeps an untouched copy of the input and a delayed one, the
 * first for the meters and the second for the output. Meter checks apply when the processor is an
 * OrvlAudioProcessor.
 */
#include <cmath>
#include <utility>

#include "Checks.h"
#include "Grid.h"
#include "ParameterValues.h"
#include "Signals.h"
#include "host/Instance.h"
#include "host/Parameters.h"
#include "plugin/PluginProcessor.h"

namespace host::validation
{
namespace
{
constexpr int kBlock = 128;
constexpr double kActiveSeconds = 0.1;
constexpr double kFadeSeconds = 0.05;
constexpr double kBypassedSeconds = 0.25;
// Full-scale noise: what the fade may leave 50 ms on, and at the end.
constexpr float kFaded = 0.03f;
// Applied to the last bypassed block alone, which is why it can be far stricter than the limit for
// the fade.
constexpr float kGone = 1.0e-4f;
// A peak of -3.00 dB may be shown as -3.005 but not as -3.02.
constexpr float kMeterToleranceDb = 0.01f;
constexpr float kWetDiffersBy = 0.1f;
// Reduction is a negative number of decibels: a reading of -3 passes and 0 fails.
constexpr float kReducingDb = -1.0f;

juce::String compressHard(juce::AudioProcessor& proc)
{
    const std::pair<const char*, const char*> settings[] = {
        { "threshold", "0.8" }, { "ratio", "1" }, { "armode", "0" }, { "parallel", "1" }
    };
    for (const auto& [id, value] : settings)
        if (const auto set = setParameterById(proc, id, value); set.failed())
            return set.getErrorMessage();
    return {};
}

// Compares with the peaks of the block just played, so it has to be called after each block,
// before the next one replaces the levels.
juce::String meterProblem(const OrvlAudioProcessor& orvl, const juce::AudioBuffer<float>& dry,
                          const juce::AudioBuffer<float>& out)
{
    const auto off = [](float shown, float actual) { return std::abs(shown - actual) > kMeterToleranceDb; };
    if (off(orvl.inputLevelDb, peakDb(dry, 2)))
        return "the input meter reads " + juce::String(orvl.inputLevelDb.load(), 2) + " dB for a peak of "
               + juce::String(peakDb(dry, 2), 2) + " dB";
    if (off(orvl.outputLevelDb, peakDb(out, 2)))
        return "the output meter reads " + juce::String(orvl.outputLevelDb.load(), 2) + " dB for a peak of "
               + juce::String(peakDb(out, 2), 2) + " dB";
    return {};
}

// Compressing hard, then bypassed: the output must fade to the dry input,
// delayed by the reported latency, within 50 ms while the meters go on
// following the signal.
bool bypassAt(Context& ctx, double rate, Result& result)
{
    const auto where = juce::String(rate, 0) + " Hz: ";
    Instance instance(2, 0, ctx.settings.makeProcessor);
    auto& proc = instance.processor();
    auto* bypassParam = proc.getBypassParameter();
    if (bypassParam == nullptr)
        return result.fail("the processor names no bypass parameter");
    if (nameOf(*bypassParam) != "bypass")
        return result.fail("the host's bypass is the parameter " + nameOf(*bypassParam) + ", not bypass");
    // Set before prepare, so the run starts active whatever the parameter's default is.
    bypassParam->setValueNotifyingHost(0.0f);
    if (const auto problem = compressHard(proc); problem.isNotEmpty())
        return result.fail(problem);
    instance.prepare(rate, kBlock);
    const auto* orvl = dynamic_cast<OrvlAudioProcessor*>(&proc);

    juce::AudioBuffer<float> block(instance.bufferChannels(), kBlock);
    juce::AudioBuffer<float> dry(instance.bufferChannels(), kBlock);
    // What the host lines the other tracks up with: the input, the reported latency late.
    juce::AudioBuffer<float> aligned(instance.bufferChannels(), kBlock);
    // The latency is read after prepare, because a processor may set it there for the rate in use.
    DelayedStream delayed(instance.bufferChannels(), proc.getLatencySamples());
    const auto play = [&]
    {
        fillNoise(block, ctx.random);
        // Processing overwrites the block in place, so the input must be copied before it.
        dry.makeCopyOf(block, true);
        delayed.push(dry, aligned);
        instance.process(block);
        ++result.blocks;
    };

    float wet = 0.0f;
    for (int done = 0; done < juce::roundToInt(rate * kActiveSeconds); done += kBlock)
    {
        play();
        // Overwritten on each pass, so the last block counts, when the compressor has had time to
        // act. At 48000 Hz the 4800 samples take 38 blocks of 128.
        wet = largestDifference(block, aligned, 2, 0);
    }
    if (wet < kWetDiffersBy)
        return result.fail(where + "while active the output is within " + juce::String(wet, 4)
                           + " of the input, so a bypass cannot be told apart");

    bypassParam->setValueNotifyingHost(1.0f);
    const int faded = juce::roundToInt(rate * kFadeSeconds);
    float left = 0.0f;
    juce::Range<float> reductions;
    for (int done = 0; done < juce::roundToInt(rate * kBypassedSeconds); done += kBlock)
    {
        play();
        // The last argument is the 50 ms mark relative to this block. At 48000 Hz the mark is
        // sample 2400: the block at 0 passes 2400, beyond its own end, the block at 2304 passes
        // 96, and the one at 2432 passes -32.
        if (const float late = largestDifference(block, aligned, 2, faded - done); late > kFaded)
            return result.fail(where + juce::String(1000.0 * juce::jmax(done, faded) / rate, 1)
                               + " ms after bypass the output is still " + juce::String(late, 4)
                               + " off the input delayed by the latency");
        left = largestDifference(block, aligned, 2, 0);
        if (orvl == nullptr)
            continue;
        if (const auto problem = meterProblem(*orvl, dry, block); problem.isNotEmpty())
            return result.fail(where + "bypassed, " + problem);
        // The first reading opens the range as a single point. Starting from the default range at
        // 0 would make a meter stuck at -6 look like one that moved from 0 to -6.
        reductions = done == 0 ? juce::Range<float>::withStartAndLength(orvl->gainReductionDb, 0.0f)
                               : reductions.getUnionWith(orvl->gainReductionDb.load());
    }
    if (left > kGone)
        return result.fail(where + juce::String(1000.0 * kBypassedSeconds, 0) + " ms after bypass the output is still "
                           + juce::String(left, 6) + " off the input delayed by the latency");
    if (orvl == nullptr)
        return true;
    // Judges the reading after the last block, so the reduction must still be shown at the end of
    // the bypassed stretch.
    if (orvl->gainReductionDb > kReducingDb)
        return result.fail(where + "bypassed, the gain reduction meter reads "
                           + juce::String(orvl->gainReductionDb.load(), 2) + " dB while the input asks for reduction");
    // The range stays empty when all readings were equal, as with -6, -6, -6.
    if (reductions.isEmpty())
        return result.fail(where + "bypassed, the gain reduction meter stood still at "
                           + juce::String(reductions.getStart(), 2) + " dB on noise");
    return true;
}
} // namespace

Result bypass(Context& ctx)
{
    Result result;
    bool ok = true;
    for (const double rate : kRates)
        ok = ok && bypassAt(ctx, rate, result);
    result.what = "bypass: the output reaches the input delayed by the latency within 50 ms at 44100..96000 Hz, the meters keep running ("
                  + juce::String(result.blocks) + " blocks)";
    return result;
}
} // namespace host::validation
