/*
 * Runs audio through processBlock and checks the path from host parameters to the model, from the
 * model to the output buffer, and from both to the meters. The fixture sets a bus layout, prepares
 * the processor and feeds it sines until detectors and glides settle. Exact results are compared
 * with a copy of the model that gets the same samples and parameters. Tests needing another layout
 * or an untouched state build their own processor. Parameter changes take effect only when the
 * next non-empty block is processed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"
#include "host/AllocationCounter.h"

namespace
{
constexpr double kRate = 48000.0;
constexpr int kBlock = 512;

// Takes the value in the parameter's own units, so a choice is given as its index and not as a
// fraction of its range.
void setRaw(OrvlAudioProcessor& proc, const char* id, float plain)
{
    testsupport::setPlain(proc.apvts, id, plain);
}

// At 0.05 radians per sample the tone is about 382 Hz at 48 kHz. The offset continues the phase
// from block to block: block b starts at b times the block length, so there is no jump at the
// border to excite the detector.
void fillSine(juce::AudioBuffer<float>& buffer, int channel, float amplitude, int offset = 0)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        buffer.setSample(channel, i, amplitude * std::sin(static_cast<float>(i + offset) * 0.05f));
}

// Holds one processor for each test, not yet prepared: a test calls prepare with the layout it
// needs before it sends audio.
class ProcessBlock : public testing::Test
{
protected:
    // layout: main channel count and side-chain channel count (0: disabled)
    void prepare(int mainChannels, int sidechainChannels, int block = kBlock)
    {
        using Set = juce::AudioChannelSet;
        // Starting from the current layout keeps both input buses in the list, so a side-chain
        // count of 0 disables the second bus instead of removing it.
        auto layout = proc.getBusesLayout();
        layout.inputBuses.getReference(0) = mainChannels == 1 ? Set::mono() : Set::stereo();
        // Main input and output have to match, or the layout is refused.
        layout.outputBuses.getReference(0) = layout.inputBuses[0];
        layout.inputBuses.getReference(1) = sidechainChannels == 0   ? Set::disabled()
                                            : sidechainChannels == 1 ? Set::mono()
                                                                     : Set::stereo();
        // The layout has to be in place before prepareToPlay, which sizes the buffers for it.
        ASSERT_TRUE(proc.setBusesLayout(layout));
        proc.setRateAndBufferSizeDetails(kRate, block);
        proc.prepareToPlay(kRate, block);
    }

    // Runs blocks of a steady signal so detectors and glides settle.
    void settle(juce::AudioBuffer<float>& buffer, float amplitude, int blocks = 60)
    {
        // Sixty blocks of 512 samples are 30720 samples, or 0.64 s at 48 kHz.
        for (int b = 0; b < blocks; ++b)
        {
            // The block is refilled on each pass because processBlock writes its output over the
            // input.
            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
                fillSine(buffer, ch, amplitude, b * buffer.getNumSamples());
            proc.processBlock(buffer, midi);
        }
    }

    // Full ratio, a high threshold setting and the Fix timing give clear reduction on a loud sine.
    // The model sees these values at the next block, not here.
    void compressHard()
    {
        setRaw(proc, "threshold", 0.8f);
        setRaw(proc, "ratio", 1.0f);
        setRaw(proc, "armode", 0.0f);
    }

    OrvlAudioProcessor proc;
    juce::MidiBuffer midi;
};

TEST_F(ProcessBlock, AnEmptyBlockChangesNothing)
{
    prepare(2, 0);
    // Values that no meter would show for silence, so that any write by the empty block is
    // noticed.
    proc.inputLevelDb = 1.0f;
    proc.outputLevelDb = 2.0f;
    proc.gainReductionDb = 3.0f;
    setRaw(proc, "threshold", 0.7f);
    juce::AudioBuffer<float> empty(2, 0);
    proc.processBlock(empty, midi);
    EXPECT_EQ(proc.inputLevelDb.load(), 1.0f);
    EXPECT_EQ(proc.outputLevelDb.load(), 2.0f);
    EXPECT_EQ(proc.gainReductionDb.load(), 3.0f);
    EXPECT_EQ(proc.model.params.threshold, 0.0f) << "no parameter is read for an empty block";
}

TEST_F(ProcessBlock, MetersReadPeaksInDecibels)
{
    prepare(2, 0);
    juce::AudioBuffer<float> buffer(2, kBlock);
    buffer.clear();
    // A single negative sample in the right channel only: the meter has to take the absolute peak
    // over both channels, and 0.5 is -6.02 dB.
    buffer.setSample(1, 100, -0.5f);
    proc.processBlock(buffer, midi);
    EXPECT_NEAR(proc.inputLevelDb.load(), -6.0206f, 1e-4f);
    // The output is measured after processing: the filter spreads the impulse.
    const float outputPeak = buffer.getMagnitude(0, kBlock);
    EXPECT_LT(outputPeak, 0.45f);
    EXPECT_FLOAT_EQ(proc.outputLevelDb.load(), 20.0f * std::log10(outputPeak));

    buffer.clear();
    // One millionth is -120 dB, below the -100 dB at which the meters stop.
    buffer.setSample(0, 3, 1e-6f);
    proc.processBlock(buffer, midi);
    EXPECT_EQ(proc.inputLevelDb.load(), -100.0f);

    // The filter has 215 taps, so the previous block of 512 has already flushed the impulses, and
    // real silence is left for the output meter too.
    buffer.clear();
    proc.processBlock(buffer, midi);
    EXPECT_EQ(proc.inputLevelDb.load(), -100.0f);
    EXPECT_EQ(proc.outputLevelDb.load(), -100.0f);
}

TEST_F(ProcessBlock, GainReductionFollowsTheModelsReductionAmount)
{
    prepare(2, 0);
    juce::AudioBuffer<float> buffer(2, kBlock);
    settle(buffer, 0.5f, 5);
    EXPECT_EQ(proc.gainReductionDb.load(), 0.0f) << "threshold off: no reduction";

    compressHard();
    settle(buffer, 0.9f);
    const float g = proc.model.reduction;
    ASSERT_GT(g, 0.5f);
    // The model keeps reduction as the amount g by which the signal is divided down, 1 / (1 + g).
    // For g = 0.5 that is -3.52 dB, which is why g above 0.5 also has to read below -3 dB.
    EXPECT_FLOAT_EQ(proc.gainReductionDb.load(), -20.0f * std::log10(1.0f + g));
    EXPECT_LT(proc.gainReductionDb.load(), -3.0f);
}

TEST_F(ProcessBlock, TurnsRawValuesIntoModelParameters)
{
    prepare(2, 0);
    juce::AudioBuffer<float> buffer(2, 16);
    buffer.clear();
    struct Case
    {
        float armode, lowcut, sidechain, bypass;
        int arMode, lowCut;
        bool ext, active;
    };
    // Choices round to the nearest index with halves going up: 1.5 gives 2, 0.5 gives 1 and 1.49
    // gives 1. The two switches treat the middle differently: side-chain needs more than 0.5 to be
    // external, while bypass at exactly 0.5 already makes the model inactive.
    const Case cases[] = {
        { 1.5f, 0.5f, 0.5f, 0.5f, 2, 1, false, false },
        { 1.49f, 1.49f, 0.51f, 0.49f, 1, 1, true, true },
        { 0.0f, 2.0f, 1.0f, 1.0f, 0, 2, true, false },
    };
    for (const auto& c : cases)
    {
        // The cached raw values as a host could leave them between steps.
        proc.armodeParam->store(c.armode);
        proc.lowcutParam->store(c.lowcut);
        proc.sidechainParam->store(c.sidechain);
        proc.bypassParam->store(c.bypass);
        proc.gainParam->store(0.123f);
        proc.parallelParam->store(0.25f);
        proc.processBlock(buffer, midi);
        // The parameters are read at the start of the block, so even a short silent one is enough
        // to carry them into the model.
        const auto& p = proc.model.params;
        EXPECT_EQ(p.arMode, c.arMode);
        EXPECT_EQ(p.lowCut, c.lowCut);
        EXPECT_EQ(p.sidechainExt, c.ext);
        EXPECT_EQ(p.active, c.active);
        EXPECT_EQ(p.gain, 0.123f);
        EXPECT_EQ(p.parallel, 0.25f);
    }
}

TEST_F(ProcessBlock, StereoOutputIsTheModelsOutputExactly)
{
    prepare(2, 0);
    compressHard();
    // The copy is taken before any audio has run, so both models start from identical delay lines
    // and detector state.
    tarvo::Model reference = proc.model; // freshly prepared
    juce::AudioBuffer<float> buffer(2, kBlock);
    std::vector<float> left(kBlock), right(kBlock);
    for (int b = 0; b < 20; ++b)
    {
        // The channels differ in level and phase, so swapped or linked channels could not pass the
        // comparison.
        fillSine(buffer, 0, 0.8f, b * kBlock);
        fillSine(buffer, 1, 0.3f, b * kBlock + 7);
        // The input has to be saved first, because the buffer holds the output after processBlock.
        std::copy_n(buffer.getReadPointer(0), kBlock, left.begin());
        std::copy_n(buffer.getReadPointer(1), kBlock, right.begin());
        proc.processBlock(buffer, midi);
        // The parameters are taken over after the processor's block, when its model holds the
        // values that block used; the reference then runs on the same settings.
        reference.setParams(proc.model.params, false);
        reference.process(left.data(), right.data(), nullptr, nullptr, kBlock);
        for (int i = 0; i < kBlock; ++i)
        {
            ASSERT_EQ(buffer.getSample(0, i), left[static_cast<size_t>(i)]) << "block " << b << " sample " << i;
            ASSERT_EQ(buffer.getSample(1, i), right[static_cast<size_t>(i)]) << "block " << b << " sample " << i;
        }
    }
}

TEST_F(ProcessBlock, MonoBusRunsThroughTheScratchChannel)
{
    prepare(1, 0, 256);
    ASSERT_EQ(proc.monoScratch.getNumSamples(), 256);
    compressHard();
    tarvo::Model reference = proc.model;

    juce::AudioBuffer<float> buffer(1, 256);
    fillSine(buffer, 0, 0.9f);
    std::vector<float> left(buffer.getReadPointer(0), buffer.getReadPointer(0) + 256);
    // The model works on two channels, so a mono signal is expected to enter it as twins, and only
    // the left result goes back to the host.
    std::vector<float> right = left;
    proc.processBlock(buffer, midi);
    reference.setParams(proc.model.params, false);
    reference.process(left.data(), right.data(), nullptr, nullptr, 256);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(buffer.getSample(0, i), left[static_cast<size_t>(i)]) << i;
    EXPECT_FLOAT_EQ(proc.outputLevelDb.load(), 20.0f * std::log10(buffer.getMagnitude(0, 0, 256)));

    // A host may send more than it announced: 1000 samples after preparing for 256 must grow the
    // scratch buffer rather than overrun it.
    juce::AudioBuffer<float> longer(1, 1000);
    fillSine(longer, 0, 0.5f);
    proc.processBlock(longer, midi);
    EXPECT_EQ(proc.monoScratch.getNumChannels(), 2);
    EXPECT_EQ(proc.monoScratch.getNumSamples(), 1000);
    const float* grown = proc.monoScratch.getReadPointer(1);

    // A shorter block must leave the larger scratch in place. The unchanged address shows that the
    // storage was not replaced.
    juce::AudioBuffer<float> shorter(1, 100);
    fillSine(shorter, 0, 0.5f);
    proc.processBlock(shorter, midi);
    EXPECT_EQ(proc.monoScratch.getNumSamples(), 1000);
    EXPECT_EQ(proc.monoScratch.getReadPointer(1), grown);
}

TEST_F(ProcessBlock, MonoSidechainFeedsBothDetectorInputs)
{
    // The same key signal as a mono bus and as a stereo bus with twin channels.
    const auto run = [this](int sidechainChannels)
    {
        OrvlAudioProcessor fresh;
        auto layout = fresh.getBusesLayout();
        layout.inputBuses.getReference(1) = sidechainChannels == 1 ? juce::AudioChannelSet::mono()
                                                                   : juce::AudioChannelSet::stereo();
        EXPECT_TRUE(fresh.setBusesLayout(layout));
        fresh.prepareToPlay(kRate, kBlock);
        setRaw(fresh, "sidechain", 1.0f);
        setRaw(fresh, "threshold", 0.8f);
        // Side-chain channels follow the two main ones in the buffer, so the key signal starts at
        // channel 2.
        juce::AudioBuffer<float> buffer(2 + sidechainChannels, kBlock);
        for (int b = 0; b < 10; ++b)
        {
            fillSine(buffer, 0, 0.1f, b * kBlock);
            fillSine(buffer, 1, 0.1f, b * kBlock);
            // The key is loud and the main signal quiet, 0.9 against 0.1, so the reduction tells
            // which of them was detected.
            for (int ch = 2; ch < buffer.getNumChannels(); ++ch)
                fillSine(buffer, ch, 0.9f, b * kBlock + 3);
            fresh.processBlock(buffer, midi);
        }
        return std::make_pair(fresh.model.reduction, std::vector<float>(buffer.getReadPointer(0),
                                                                         buffer.getReadPointer(0) + kBlock));
    };
    const auto mono = run(1);
    const auto stereo = run(2);
    EXPECT_GT(mono.first, 0.5f) << "the key signal, not the quiet main signal, drives the detector";
    EXPECT_EQ(mono.first, stereo.first);
    EXPECT_EQ(mono.second, stereo.second);
}

TEST_F(ProcessBlock, ExternalWithoutASidechainBusReleases)
{
    prepare(2, 0);
    compressHard();
    juce::AudioBuffer<float> buffer(2, kBlock);
    settle(buffer, 0.9f);
    // Makes sure there is reduction to lose before the source is switched.
    ASSERT_LT(proc.gainReductionDb.load(), -3.0f);

    setRaw(proc, "sidechain", 1.0f);
    // With external detection chosen and no bus to listen to, the detector hears silence although
    // the main signal stays loud. Two hundred blocks, about 2.1 s, give the release time to
    // finish.
    settle(buffer, 0.9f, 200);
    EXPECT_GT(proc.gainReductionDb.load(), -0.05f);
}

TEST_F(ProcessBlock, BypassFadesToDryWhileMetersRun)
{
    prepare(2, 0);
    compressHard();
    // Makeup gain sets the wet signal well apart from the dry one, so a fade that stopped short
    // would be seen.
    setRaw(proc, "gain", 0.6f);
    juce::AudioBuffer<float> buffer(2, kBlock);
    settle(buffer, 0.9f);

    setRaw(proc, "bypass", 1.0f);
    // Twenty blocks are 10240 samples, about 213 ms, for the fade to finish.
    settle(buffer, 0.9f, 20);
    // Block 20 is the one that follows the twenty just played, so the sine runs on without a
    // break.
    juce::AudioBuffer<float> dry(2, kBlock);
    for (int ch = 0; ch < 2; ++ch)
        fillSine(dry, ch, 0.9f, 20 * kBlock);
    juce::AudioBuffer<float> delayedDry(2, kBlock);
    // Bypassed audio still leaves late by the reported latency, so the expected sine starts 5
    // samples earlier in phase at this rate.
    fillSine(delayedDry, 0, 0.9f, 20 * kBlock - proc.getLatencySamples());
    buffer.makeCopyOf(dry);
    proc.processBlock(buffer, midi);
    for (int i = 0; i < kBlock; ++i)
        ASSERT_NEAR(buffer.getSample(0, i), delayedDry.getSample(0, i), 1e-5f) << i;
    EXPECT_LT(proc.gainReductionDb.load(), -3.0f) << "the detector keeps running while bypassed";
    EXPECT_NEAR(proc.inputLevelDb.load(), 20.0f * std::log10(dry.getMagnitude(0, kBlock)), 1e-4f);
    // A sine of 0.9 peaks at about -0.9 dB, so the output meter has to show the dry level and not
    // the compressed one.
    EXPECT_GT(proc.outputLevelDb.load(), -2.0f);
}

TEST_F(ProcessBlock, AllocatesNothingWithinThePreparedSize)
{
    // Mono is tested as well because it takes a different path, through the scratch channel.
    for (const int channels : { 2, 1 })
    {
        OrvlAudioProcessor fresh;
        auto layout = fresh.getBusesLayout();
        layout.inputBuses.getReference(0) = channels == 1 ? juce::AudioChannelSet::mono()
                                                          : juce::AudioChannelSet::stereo();
        layout.outputBuses.getReference(0) = layout.inputBuses[0];
        ASSERT_TRUE(fresh.setBusesLayout(layout));
        fresh.prepareToPlay(kRate, kBlock);
        setRaw(fresh, "threshold", 0.8f);
        juce::AudioBuffer<float> buffer(channels, kBlock);
        fillSine(buffer, 0, 0.9f);
        juce::AudioBuffer<float> shorter(channels, 100);
        fillSine(shorter, 0, 0.9f);

        // Created only after the processor and buffers are set up, so that their own allocations
        // stay out of the count.
        const host::AllocationCounter counter;
        // Full and short blocks alternate, so going down to 100 samples and back up to 512 must
        // not allocate either.
        for (int b = 0; b < 10; ++b)
        {
            fresh.processBlock(buffer, midi);
            fresh.processBlock(shorter, midi);
        }
        EXPECT_EQ(counter.count(), 0u) << channels << " channel(s)";
    }
}
} // namespace
