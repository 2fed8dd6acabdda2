/*
 * Fills in the pure virtual functions of juce::AudioProcessor except getName and processBlock, so
 * a derived class must add at least those two before it can be created.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace testsupport
{
// A stereo processor that answers every host question with "nothing": tests
// derive from it and give only the behaviour they are about.
class StereoStubProcessor : public juce::AudioProcessor
{
public:
    // Both buses start enabled, so the processor has two inputs and two outputs before a host sets
    // a layout.
    StereoStubProcessor()
        : juce::AudioProcessor(BusesProperties()
                                   .withInput("Input", juce::AudioChannelSet::stereo(), true)
                                   .withOutput("Output", juce::AudioChannelSet::stereo(), true))
    {
    }

    void prepareToPlay(double, int) override {}
    void releaseResources() override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    // Null goes with hasEditor() being false; a test with an editor overrides both.
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    // One program, so that index 0 from getCurrentProgram() is in range.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}
    void getStateInformation(juce::MemoryBlock&) override {}
    void setStateInformation(const void*, int) override {}
};
} // namespace testsupport
