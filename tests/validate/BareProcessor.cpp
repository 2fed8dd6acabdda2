/*
 * Wraps one parameter from the caller in a processor that leaves its audio untouched, so a check
 * of parameters has nothing else to judge. The sound processor is built by the same route.
 */
#include "support/StereoStubProcessor.h"
#include "validate/BrokenProcessors.h"

namespace validate_test
{
namespace
{
class BareProcessor : public testsupport::StereoStubProcessor
{
public:
    explicit BareProcessor(std::unique_ptr<juce::AudioProcessorParameter> parameter)
    {
        // addParameter takes ownership of the raw pointer, so the unique_ptr has to give it up
        // here.
        addParameter(parameter.release());
    }

    const juce::String getName() const override { return "Bare"; }
    void processBlock(juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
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
