#include "TextReading.h"
#include "PluginProcessor.h"
#include "ParameterIds.h"
#include "ValueTexts.h"

using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;

namespace
{
// The framework's reading of a typed value; a NaN knob would silence the output.
float knobFromText(const juce::String& text)
{
    return orvel::numberOrZero(text.getFloatValue());
}

juce::AudioParameterFloatAttributes knobAttributes(std::function<juce::String(float, int)> toText)
{
    return juce::AudioParameterFloatAttributes()
        .withStringFromValueFunction(std::move(toText))
        .withValueFromStringFunction(knobFromText);
}
} // namespace

Layout OrvlAudioProcessor::createLayout()
{
    constexpr int versionHint = 1;
    const juce::NormalisableRange<float> knobRange { 0.0f, 1.0f, 0.0001f, 1.0f };

    const auto makeFloatParam = [&](const char* id, const char* name, float defaultValue,
                                    juce::String (*toText)(float, int))
    {
        return std::make_unique<juce::AudioParameterFloat>(juce::ParameterID { id, versionHint }, name, knobRange,
                                                           defaultValue, knobAttributes(toText));
    };

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> params;
    params.push_back(makeFloatParam(orvel::ids::gain, "Gain", 0.33f, orvel::fmtGain));
    params.push_back(makeFloatParam(orvel::ids::ratio, "Ratio", 0.5f, orvel::fmtRatio));
    params.push_back(makeFloatParam(orvel::ids::threshold, "Threshold", 0.0f, orvel::fmtThreshold));
    params.push_back(makeFloatParam(orvel::ids::attack, "Attack", 0.5f, orvel::fmtDial));
    params.push_back(makeFloatParam(orvel::ids::release, "Release", 0.5f, orvel::fmtDial));
    params.push_back(std::make_unique<juce::AudioParameterChoice>(
        juce::ParameterID { orvel::ids::armode, versionHint }, "Attack/Release Select",
        juce::StringArray { "Fix", "Fix/Man", "Man" }, 2));
    params.push_back(std::make_unique<juce::AudioParameterChoice>(
        juce::ParameterID { orvel::ids::meter, versionHint }, "Meter", juce::StringArray { "In", "Comp", "Out" }, 1));
    params.push_back(std::make_unique<juce::AudioParameterChoice>(
        juce::ParameterID { orvel::ids::sidechain, versionHint }, "Sidechain", juce::StringArray { "Int", "Ext" }, 0));
    params.push_back(std::make_unique<juce::AudioParameterChoice>(
        juce::ParameterID { orvel::ids::lowcut, versionHint }, "Sidechain Low Cut",
        juce::StringArray { "Off", "80 Hz", "220 Hz" }, 0));
    const std::function<juce::String(float, int)> fmtParallel = orvel::fmtParallel;
    params.push_back(std::make_unique<juce::AudioParameterFloat>(
        juce::ParameterID { orvel::ids::parallel, versionHint }, "Parallel Compression", knobRange, 1.0f,
        knobAttributes(fmtParallel)));
    params.push_back(std::make_unique<juce::AudioParameterBool>(
        juce::ParameterID { orvel::ids::bypass, versionHint }, "Bypass", false));

    return { params.begin(), params.end() };
}
