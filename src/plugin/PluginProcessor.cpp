#include "PluginProcessor.h"
#include "ParameterIds.h"

namespace
{
bool isMonoOrStereo(const juce::AudioChannelSet& set)
{
    return set == juce::AudioChannelSet::mono() || set == juce::AudioChannelSet::stereo();
}
} // namespace

OrvlAudioProcessor::OrvlAudioProcessor()
    : juce::AudioProcessor(BusesProperties()
                               .withInput("Input", juce::AudioChannelSet::stereo(), true)
                               .withOutput("Output", juce::AudioChannelSet::stereo(), true)
                               .withInput("Sidechain", juce::AudioChannelSet::stereo(), false)),
      apvts(*this, nullptr, "Orvl", createLayout()),
      presetManager(apvts)
{
    gainParam = apvts.getRawParameterValue(orvel::ids::gain);
    ratioParam = apvts.getRawParameterValue(orvel::ids::ratio);
    thresholdParam = apvts.getRawParameterValue(orvel::ids::threshold);
    attackParam = apvts.getRawParameterValue(orvel::ids::attack);
    releaseParam = apvts.getRawParameterValue(orvel::ids::release);
    armodeParam = apvts.getRawParameterValue(orvel::ids::armode);
    sidechainParam = apvts.getRawParameterValue(orvel::ids::sidechain);
    bypassParam = apvts.getRawParameterValue(orvel::ids::bypass);
    lowcutParam = apvts.getRawParameterValue(orvel::ids::lowcut);
    parallelParam = apvts.getRawParameterValue(orvel::ids::parallel);
}

const juce::String OrvlAudioProcessor::getName() const { return "Veltrane Orvel"; }
void OrvlAudioProcessor::releaseResources() {}
double OrvlAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OrvlAudioProcessor::acceptsMidi() const { return false; }
bool OrvlAudioProcessor::producesMidi() const { return false; }
bool OrvlAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorParameter* OrvlAudioProcessor::getBypassParameter() const
{
    return apvts.getParameter(orvel::ids::bypass);
}

bool OrvlAudioProcessor::hasEditor() const { return true; }
int OrvlAudioProcessor::getNumPrograms() { return 1; }
int OrvlAudioProcessor::getCurrentProgram() { return 0; }
void OrvlAudioProcessor::setCurrentProgram(int) {}
const juce::String OrvlAudioProcessor::getProgramName(int) { return {}; }
void OrvlAudioProcessor::changeProgramName(int, const juce::String&) {}

bool OrvlAudioProcessor::isBusesLayoutSupported(const BusesLayout& layout) const
{
    const auto in = layout.getMainInputChannelSet();
    const auto out = layout.getMainOutputChannelSet();
    if (in != out || !isMonoOrStereo(in))
        return false;

    const auto sidechain = layout.inputBuses.size() > 1 ? layout.inputBuses.getReference(1)
                                                        : juce::AudioChannelSet::disabled();
    return sidechain.size() == 0 || isMonoOrStereo(sidechain);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvlAudioProcessor();
}
