#include "validate/BrokenProcessors.h"

namespace validate_test
{
namespace
{
class BareProcessor : public juce::AudioProcessor
{
public:
    explicit BareProcessor(std::unique_ptr<juce::AudioProcessorParameter> parameter)
        : juce::AudioProcessor(BusesProperties()
                                   .withInput("Input", juce::AudioChannelSet::stereo(), true)
                                   .withOutput("Output", juce::AudioChannelSet::stereo(), true))
    {
        addParameter(parameter.release());
    }

    const juce::String getName() const override { return "Bare"; }
    void prepareToPlay(double, int) override {}
    void releaseResources() override {}
    void processBlock(juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}
    void getStateInformation(juce::MemoryBlock&) override {}
    void setStateInformation(const void*, int) override {}
};
} // namespace

juce::AudioProcessor* makeBareProcessor(std::unique_ptr<juce::AudioProcessorParameter> parameter)
{
    return new BareProcessor(std::move(parameter));
}

juce::AudioProcessor* makeSoundProcessor()
{
    return makeBareProcessor(
        std::make_unique<juce::AudioParameterFloat>(juce::ParameterID { "sound", 1 }, "Sound", 0.0f, 1.0f, 0.5f));
}
} // namespace validate_test
