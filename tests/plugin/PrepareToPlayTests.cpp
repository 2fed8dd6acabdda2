/*
 * Checks what preparing the processor sets up, keeps and clears: reported latency, filter, scratch
 * buffer and the model's running state. Several tests first drive the model directly with loud
 * audio, so that there is state to lose, then prepare or release again and compare. The model's
 * own parameters outlive a second prepare, while detector state, delay lines and glides start
 * afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugin/PluginProcessor.h"

namespace
{
// Counts what the processor reports to its host about latency.
struct LatencyListener : juce::AudioProcessorListener
{
    int latencyChanges = 0;

    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details) override
    {
        // Other kinds of change arrive through the same callback and must not be counted.
        if (details.latencyChanged)
            ++latencyChanges;
    }
};

// Leaves the model compressing, with filled delay lines. It goes past the processor, so the
// threshold of 0.7 is written to the model's parameters only, not to the plug-in's.
void runLoudAudio(tarvo::Model& model)
{
    std::vector<float> left(4800, 0.8f), right(4800, -0.8f);
    model.params.threshold = 0.7f;
    model.setParams(model.params, false);
    model.process(left.data(), right.data(), nullptr, nullptr, static_cast<int>(left.size()));
}

TEST(PrepareToPlay, ReportsLookaheadPlusFilterDelayAtEveryRate)
{
    struct Case
    {
        double rate;
        int lookahead;
        int latency;
    };
    // Latency is the lookahead plus the 2 samples at which the filter peaks, so 44.1 kHz gives 3 +
    // 2 = 5. The lookaheads match rate / 16000 rounded to whole samples: 44100 / 16000 = 2.76
    // gives 3, and 176400 / 16000 = 11.03 gives 11.
    const Case cases[] = {
        { 22050.0, 1, 3 },  { 32000.0, 2, 4 },  { 44100.0, 3, 5 },    { 48000.0, 3, 5 },
        { 88200.0, 6, 8 },  { 96000.0, 6, 8 },  { 176400.0, 11, 13 }, { 192000.0, 12, 14 },
    };
    // One processor goes through all the rates, so each prepare also has to replace what the
    // previous rate left behind.
    OrvlAudioProcessor proc;
    for (const Case& c : cases)
    {
        proc.prepareToPlay(c.rate, 512);
        EXPECT_EQ(proc.getLatencySamples(), c.latency) << c.rate;
        EXPECT_EQ(proc.model.lookahead.length, c.lookahead) << c.rate;
        EXPECT_EQ(proc.model.sampleRate, c.rate);
        EXPECT_TRUE(proc.model.fir.on);
        EXPECT_EQ(proc.model.fir.taps.size(), 215u);
        EXPECT_EQ(proc.model.fir.peakIndex, 2);
    }
}

TEST(PrepareToPlay, SameRateAgainChangesNothingTheHostSees)
{
    OrvlAudioProcessor proc;
    LatencyListener listener;
    proc.addListener(&listener);

    proc.prepareToPlay(44100.0, 256);
    // The latency goes from 0 before the first prepare to 5, which is one change.
    EXPECT_EQ(listener.latencyChanges, 1);
    const std::vector<float> taps = proc.model.fir.taps;
    // Kept to compare addresses later: an equal pointer means the second prepare did not move the
    // scratch buffer to new storage.
    const float* scratch = proc.monoScratch.getReadPointer(0);

    runLoudAudio(proc.model);
    proc.prepareToPlay(44100.0, 256);
    EXPECT_EQ(listener.latencyChanges, 1);
    EXPECT_EQ(proc.getLatencySamples(), 5);
    EXPECT_EQ(proc.model.fir.taps, taps);
    EXPECT_EQ(proc.monoScratch.getNumChannels(), 2);
    EXPECT_EQ(proc.monoScratch.getNumSamples(), 256);
    EXPECT_EQ(proc.monoScratch.getReadPointer(0), scratch);

    proc.prepareToPlay(96000.0, 256);
    // At 96 kHz the latency is 8 instead of 5, so the host has to hear of it again.
    EXPECT_EQ(listener.latencyChanges, 2);
    // The listener is declared after the processor and so is destroyed before it; it has to be
    // unregistered while both exist.
    proc.removeListener(&listener);
}

TEST(PrepareToPlay, LargerBlocksGrowTheScratchButNotTheLatency)
{
    OrvlAudioProcessor proc;
    proc.prepareToPlay(48000.0, 64);
    EXPECT_EQ(proc.monoScratch.getNumChannels(), 2);
    EXPECT_EQ(proc.monoScratch.getNumSamples(), 64);
    proc.prepareToPlay(48000.0, 2048);
    EXPECT_EQ(proc.monoScratch.getNumChannels(), 2);
    EXPECT_EQ(proc.monoScratch.getNumSamples(), 2048);
    EXPECT_EQ(proc.getLatencySamples(), 5);
}

TEST(PrepareToPlay, ClearsTheRunningStateAndReappliesTheKnobs)
{
    OrvlAudioProcessor proc;
    proc.prepareToPlay(48000.0, 512);
    runLoudAudio(proc.model);
    tarvo::Params p = proc.model.params;
    p.active = false;
    p.parallel = 0.25f;
    p.gain = 0.6f;
    proc.model.setParams(p, false);
    // Without reduction and a moved filter position, the zero checks after the second prepare
    // would prove nothing.
    ASSERT_GT(proc.model.reduction, 0.0f);
    ASSERT_NE(proc.model.fir.pos, 0);

    proc.prepareToPlay(48000.0, 512);
    const tarvo::Model& m = proc.model;
    EXPECT_EQ(m.params.threshold, 0.7f);
    EXPECT_EQ(m.power1 + m.power2 + m.manState + m.fixState + m.fixManState + m.smoothed + m.reduction, 0.0f);
    // With the model inactive, the ramp starts at 0 and the applied gain at 1. Mix and makeup
    // begin at their targets instead of gliding there, so the first block already uses the knob
    // settings.
    EXPECT_EQ(m.appliedGain, 1.0f);
    EXPECT_EQ(m.onRamp, 0.0f);
    EXPECT_EQ(m.mix, 0.25f);
    EXPECT_EQ(m.makeup, m.makeupTarget);
    // The makeup is a linear factor: a gain knob at 0.6 gives 17.23 dB, a factor of about 7.27.
    EXPECT_NEAR(20.0f * std::log10(m.makeup), 17.23f, 1e-4f);
    EXPECT_EQ(m.fir.pos, 0);
    EXPECT_EQ(m.lookahead.index, 0);
    const auto isZero = [](float v) { return v == 0.0f; };
    EXPECT_TRUE(std::all_of(m.fir.histL.begin(), m.fir.histL.end(), isZero));
    EXPECT_TRUE(std::all_of(m.fir.histR.begin(), m.fir.histR.end(), isZero));
    EXPECT_TRUE(std::all_of(m.lookahead.bufL.begin(), m.lookahead.bufL.end(), isZero));
    EXPECT_TRUE(std::all_of(m.lookahead.bufR.begin(), m.lookahead.bufR.end(), isZero));
}

// A host may release and carry on, so the reduction, filter, scratch size and latency all have to
// survive the call.
TEST(PrepareToPlay, ReleaseResourcesKeepsEverything)
{
    OrvlAudioProcessor proc;
    proc.prepareToPlay(48000.0, 512);
    runLoudAudio(proc.model);
    const float reduction = proc.model.reduction;
    proc.releaseResources();
    EXPECT_EQ(proc.model.reduction, reduction);
    EXPECT_EQ(proc.model.fir.taps.size(), 215u);
    EXPECT_EQ(proc.monoScratch.getNumSamples(), 512);
    EXPECT_EQ(proc.getLatencySamples(), 5);
}
} // namespace
