/*
 * Checks that the peak levels a render reports match the audio that went in and the audio that was
 * kept. The first test renders a drum loop through the default instance and measures both buffers
 * itself. The second puts in a stub processor whose result is known beforehand, along with an
 * access object that hands its meters to the host, to see that frames dropped for latency do not
 * count.
 */
#include <gtest/gtest.h>

#include "host/DrumLoop.h"
#include "host/Instance.h"
#include "host/Parameters.h"
#include "host/Render.h"
#include "support/StereoStubProcessor.h"

#include <cmath>

namespace
{
// The largest absolute sample over the first numChannels channels, or 0 for an empty buffer.
float peakOf(const juce::AudioBuffer<float>& audio, int numChannels)
{
    float peak = 0.0f;
    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            peak = std::max(peak, std::abs(audio.getSample(ch, i)));
    return peak;
}

// Full scale is 0 dB, and 0.25 gives about -12.04. A peak of zero gives minus infinity, so callers
// that may meet silence handle it first.
float db(float peak)
{
    return 20.0f * std::log10(peak);
}

TEST(RenderPeaks, AreThoseOfTheInputAndOfTheOutputWritten)
{
    struct Case
    {
        int channels;
        int block;
        bool compensate;
    };
    // The loop has 24000 frames. Blocks of 3 and 1000 divide that evenly, while 512 leaves a short
    // last block of 448.
    const Case cases[] = { { 2, 512, false }, { 2, 3, true }, { 1, 512, true }, { 1, 1000, false } };
    const auto stereo = host::makeDrumLoop(48000.0, 0.5);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.channels << " ch, blocks of " << c.block
                                        << (c.compensate ? ", compensated" : ""));
        juce::AudioBuffer<float> input(c.channels, stereo.getNumSamples());
        for (int ch = 0; ch < c.channels; ++ch)
            input.copyFrom(ch, 0, stereo, ch, 0, stereo.getNumSamples());
        host::Instance instance(c.channels, 0);
        instance.prepare(48000.0, c.block);
        // Settings that take the peaks down.
        host::setParameterById(instance.processor(), "threshold", "0.9");
        host::setParameterById(instance.processor(), "ratio", "1");
        host::setParameterById(instance.processor(), "attack", "0");
        host::RenderOptions options;
        options.blockSize = c.block;
        options.compensate = c.compensate;
        juce::AudioBuffer<float> output;
        const auto report = host::render(instance, input, nullptr, output, options);

        EXPECT_FLOAT_EQ(report.inputPeakDb, db(peakOf(input, c.channels)));
        EXPECT_FLOAT_EQ(report.outputPeakDb, db(peakOf(output, c.channels)));
        // Input and output have to differ clearly. Otherwise a report that gave the input peak
        // twice could pass the checks above.
        EXPECT_GT(report.inputPeakDb - report.outputPeakDb, 1.0f);
    }
}

// Passes its input through as it is, says it is five samples late, and
// meters its blocks as the plug-in does.
class LatePassProcessor final : public testsupport::StereoStubProcessor
{
public:
    LatePassProcessor() { setLatencySamples(5); }

    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override
    {
        const auto peak = buffer.getMagnitude(0, buffer.getNumSamples());
        // The samples are left alone, so both meters show the same peak. Silence gets a floor of
        // -100 instead of the logarithm of zero.
        meters.inputLevelDb = meters.outputLevelDb = peak > 0.0f ? db(peak) : -100.0f;
    }
    using juce::AudioProcessor::processBlock;

    host::PluginAccess::Meters meters;

    const juce::String getName() const override { return "Late"; }
};

// Lets the host read the stub's meters. The cast is to a reference, so a processor of another type
// throws instead of giving false levels.
class LatePassAccess final : public host::PluginAccess
{
public:
    Meters meters(const juce::AudioProcessor& proc) const override
    {
        return dynamic_cast<const LatePassProcessor&>(proc).meters;
    }
    bool restoreState(juce::AudioProcessor&, const juce::MemoryBlock&) const override { return false; }
    juce::StringArray presetNames(juce::AudioProcessor&) const override { return {}; }
    bool loadPreset(juce::AudioProcessor&, const juce::String&) const override { return false; }
};

TEST(RenderPeaks, LeaveOutTheFramesThatCompensationDrops)
{
    // The loudest sample is among the five frames that compensation drops.
    juce::AudioBuffer<float> input(2, 40);
    input.clear();
    for (int i = 0; i < input.getNumSamples(); ++i)
        input.setSample(1, i, 0.25f);
    // The negative sign makes sure that absolute values are compared. Without frames 0 to 4, the
    // steady 0.25 of the other channel is the peak.
    input.setSample(0, 3, -0.9f);
    const LatePassAccess access;
    // The cut after five frames falls on a block edge with 5, inside the first block with 6 and
    // 512, and inside a later one with 2, 3 and 4.
    for (const int block : { 2, 3, 4, 5, 6, 512 })
    {
        SCOPED_TRACE(block);
        host::Instance instance(2, 0, [] { return new LatePassProcessor(); }, access);
        instance.prepare(48000.0, block);
        for (const bool compensate : { false, true })
        {
            host::RenderOptions options;
            options.blockSize = block;
            options.compensate = compensate;
            juce::AudioBuffer<float> output;
            const auto report = host::render(instance, input, nullptr, output, options);
            EXPECT_FLOAT_EQ(report.inputPeakDb, db(0.9f));
            // About -12.04 dB with compensation and -0.92 dB without it.
            EXPECT_FLOAT_EQ(report.outputPeakDb, db(compensate ? 0.25f : 0.9f)) << compensate;
        }
    }
}
} // namespace
