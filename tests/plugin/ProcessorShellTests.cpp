/*
 * Covers what a host can ask of the processor before any audio runs: accepted bus layouts, fixed
 * answers, starting values, declared buses and the plug-in factory. Nothing here prepares the
 * processor, so latency is still 0 and the scratch buffer still has no channels. The cached
 * parameter pointers are checked too, since audio processing reads its settings through them.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"

namespace
{
using Set = juce::AudioChannelSet;

// An empty optional leaves the second input bus out altogether, whereas a disabled set adds it
// with no channels. Hosts can present either form, and both are tested.
juce::AudioProcessor::BusesLayout layoutOf(Set in, Set out, std::optional<Set> sidechain)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add(in);
    if (sidechain)
        layout.inputBuses.add(*sidechain);
    layout.outputBuses.add(out);
    return layout;
}

// The name only labels a failure; accepted is the answer expected for the layout.
struct LayoutCase
{
    const char* name;
    Set in;
    Set out;
    std::optional<Set> sidechain;
    bool accepted;
};

TEST(ProcessorShell, AcceptsExactlyTheLayoutsOfTheRule)
{
    // A layout passes when main input and output are the same set, mono or stereo, and the
    // side-chain is absent, disabled, mono or stereo, whatever the main width. The sets themselves
    // count, not just the number of channels: two discrete channels are refused although stereo
    // has two as well.
    const LayoutCase cases[] = {
        { "mono, no side-chain", Set::mono(), Set::mono(), Set::disabled(), true },
        { "stereo, side-chain disabled", Set::stereo(), Set::stereo(), Set::disabled(), true },
        { "stereo, mono side-chain", Set::stereo(), Set::stereo(), Set::mono(), true },
        { "stereo, stereo side-chain", Set::stereo(), Set::stereo(), Set::stereo(), true },
        { "mono, mono side-chain", Set::mono(), Set::mono(), Set::mono(), true },
        { "mono in, stereo out", Set::mono(), Set::stereo(), Set::disabled(), false },
        { "stereo in, mono out", Set::stereo(), Set::mono(), Set::disabled(), false },
        { "main buses disabled", Set::disabled(), Set::disabled(), Set::disabled(), false },
        { "three channels", Set::createLCR(), Set::createLCR(), Set::disabled(), false },
        { "two discrete channels", Set::discreteChannels(2), Set::discreteChannels(2), Set::disabled(), false },
        { "four-channel side-chain", Set::stereo(), Set::stereo(), Set::quadraphonic(), false },
        { "no second input bus", Set::stereo(), Set::stereo(), std::nullopt, true },
        { "no second input bus, mismatched", Set::mono(), Set::stereo(), std::nullopt, false },
    };
    OrvlAudioProcessor proc;
    // The question does not apply the layout, so one processor can answer for all the cases.
    for (const auto& c : cases)
        EXPECT_EQ(proc.isBusesLayoutSupported(layoutOf(c.in, c.out, c.sidechain)), c.accepted) << c.name;
}

TEST(ProcessorShell, GivesItsFixedAnswers)
{
    OrvlAudioProcessor proc;
    EXPECT_EQ(proc.getName(), "Veltrane Orvel");
    EXPECT_EQ(proc.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE(proc.acceptsMidi());
    EXPECT_FALSE(proc.producesMidi());
    EXPECT_FALSE(proc.isMidiEffect());
    EXPECT_TRUE(proc.hasEditor());
    EXPECT_EQ(proc.getNumPrograms(), 1);
    // There is one program, number 0, so 5 is out of range; it has to give an empty name rather
    // than fail.
    EXPECT_EQ(proc.getProgramName(5), juce::String());
    // Choosing or renaming a program has no effect: the current one stays 0 and its name stays
    // empty.
    proc.setCurrentProgram(3);
    EXPECT_EQ(proc.getCurrentProgram(), 0);
    proc.changeProgramName(0, "x");
    EXPECT_EQ(proc.getProgramName(0), juce::String());
    // The host's bypass control has to be the very parameter that processing reads, or the two
    // could disagree.
    EXPECT_EQ(proc.getBypassParameter(), proc.apvts.getParameter("bypass"));
    EXPECT_NE(proc.getBypassParameter(), nullptr);
}

TEST(ProcessorShell, StartsWithTheDeclaredValues)
{
    OrvlAudioProcessor proc;
    // The level meters start at their floor of -100 dB, and no reduction is 0 dB.
    EXPECT_EQ(proc.inputLevelDb.load(), -100.0f);
    EXPECT_EQ(proc.outputLevelDb.load(), -100.0f);
    EXPECT_EQ(proc.gainReductionDb.load(), 0.0f);
    EXPECT_EQ(proc.editorScale.load(), 0.55f);
    // The state's type is also the root element of saved chunks, so another name would no longer
    // match them.
    EXPECT_EQ(proc.apvts.state.getType().toString(), "Orvl");
    EXPECT_EQ(proc.apvts.state.getProperty("presetName").toString(), "Default");
    // Buffers and latency come only with prepareToPlay.
    EXPECT_EQ(proc.monoScratch.getNumChannels(), 0);
    EXPECT_EQ(proc.getLatencySamples(), 0);
}

TEST(ProcessorShell, DeclaresItsBuses)
{
    OrvlAudioProcessor proc;
    // The argument true asks for input buses and false for outputs.
    ASSERT_EQ(proc.getBusCount(true), 2);
    ASSERT_EQ(proc.getBusCount(false), 1);
    EXPECT_EQ(proc.getBus(true, 0)->getName(), "Input");
    EXPECT_EQ(proc.getBus(false, 0)->getName(), "Output");
    EXPECT_EQ(proc.getBus(true, 1)->getName(), "Sidechain");
    EXPECT_TRUE(proc.getBus(true, 0)->isEnabledByDefault());
    // The side-chain is declared but off until the host enables it, so a plain stereo insert works
    // without one.
    EXPECT_FALSE(proc.getBus(true, 1)->isEnabledByDefault());
    EXPECT_FALSE(proc.getBus(true, 1)->isEnabled());
    EXPECT_EQ(proc.getBus(true, 0)->getCurrentLayout(), Set::stereo());
}

TEST(ProcessorShell, CachesTheRawValueOfEveryParameterButMeter)
{
    OrvlAudioProcessor proc;
    const std::pair<std::atomic<float>*, const char*> cached[] = {
        { proc.gainParam, "gain" },         { proc.ratioParam, "ratio" },       { proc.thresholdParam, "threshold" },
        { proc.attackParam, "attack" },     { proc.releaseParam, "release" },   { proc.armodeParam, "armode" },
        { proc.sidechainParam, "sidechain" }, { proc.bypassParam, "bypass" },   { proc.lowcutParam, "lowcut" },
        { proc.parallelParam, "parallel" },
    };
    // Comparing addresses and not values shows that each pointer is the live atomic of its own ID.
    // Two parameters mixed up would otherwise go unnoticed whenever their defaults agree, such as
    // ratio, attack and release at 0.5.
    for (const auto& [pointer, id] : cached)
    {
        EXPECT_NE(pointer, nullptr) << id;
        EXPECT_EQ(pointer, proc.apvts.getRawParameterValue(id)) << id;
    }
}

TEST(ProcessorShell, FactoryMakesAProcessor)
{
    // The factory hands over a raw pointer that the caller owns, so the unique_ptr deletes it even
    // when the assertion fails.
    std::unique_ptr<juce::AudioProcessor> proc(createPluginFilter());
    ASSERT_NE(dynamic_cast<OrvlAudioProcessor*>(proc.get()), nullptr);
}
} // namespace
