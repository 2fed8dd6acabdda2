#include "PluginProcessor.h"
#include "TextToValue.h"
#include "ParameterIds.h"
#include "ValueTexts.h"

using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;

namespace
{
// A text that names no value leaves the parameter where it is, so each reader
// needs its parameter, which exists only once the reader has been given to it.
template <typename Parameter>
using Slot = std::shared_ptr<Parameter*>;

float currentValue(const Slot<juce::AudioParameterFloat>& slot)
{
    return (*slot)->get();
}

template <typename Parameter, typename... Args>
std::unique_ptr<Parameter> filled(const Slot<Parameter>& slot, Args&&... args)
{
    auto param = std::make_unique<Parameter>(std::forward<Args>(args)...);
    *slot = param.get();
    return param;
}

juce::AudioParameterFloatAttributes knobAttributes(orvel::KnobText toText, const juce::NormalisableRange<float>& range,
                                                   const Slot<juce::AudioParameterFloat>& slot)
{
    return juce::AudioParameterFloatAttributes()
        .withStringFromValueFunction(toText)
        .withValueFromStringFunction([toText, range, slot](const juce::String& text)
                                     { return orvel::knobForText(text, toText, range).value_or(currentValue(slot)); });
}

std::unique_ptr<juce::AudioParameterChoice> makeChoice(const char* id, const char* name, juce::StringArray names,
                                                       int defaultIndex)
{
    auto slot = std::make_shared<juce::AudioParameterChoice*>();
    const auto attributes = juce::AudioParameterChoiceAttributes().withValueFromStringFunction(
        [names, slot](const juce::String& text)
        {
            return orvel::choiceForText(text, names).value_or((*slot)->getIndex());
        });
    return filled(slot, juce::ParameterID { id, 1 }, name, names, defaultIndex, attributes);
}

std::unique_ptr<juce::AudioParameterBool> makeSwitch(const char* id, const char* name)
{
    auto slot = std::make_shared<juce::AudioParameterBool*>();
    const auto attributes = juce::AudioParameterBoolAttributes().withValueFromStringFunction(
        [slot](const juce::String& text)
        {
            const juce::AudioProcessorParameter& param = **slot;
            return orvel::switchForText(text, param.getText(0.0f, 0), param.getText(1.0f, 0)).value_or((*slot)->get());
        });
    return filled(slot, juce::ParameterID { id, 1 }, name, false, attributes);
}
} // namespace

Layout OrvlAudioProcessor::createLayout()
{
    constexpr int versionHint = 1;
    const juce::NormalisableRange<float> knobRange { 0.0f, 1.0f, 0.0001f, 1.0f };

    const auto makeFloatParam = [&](const char* id, const char* name, float defaultValue,
                                    juce::String (*toText)(float, int))
    {
        auto slot = std::make_shared<juce::AudioParameterFloat*>();
        return filled(slot, juce::ParameterID { id, versionHint }, name, knobRange, defaultValue,
                      knobAttributes(toText, knobRange, slot));
    };

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> params;
    params.push_back(makeFloatParam(orvel::ids::gain, "Gain", 0.33f, orvel::fmtGain));
    params.push_back(makeFloatParam(orvel::ids::ratio, "Ratio", 0.5f, orvel::fmtRatio));
    params.push_back(makeFloatParam(orvel::ids::threshold, "Threshold", 0.0f, orvel::fmtThreshold));
    params.push_back(makeFloatParam(orvel::ids::attack, "Attack", 0.5f, orvel::fmtDial));
    params.push_back(makeFloatParam(orvel::ids::release, "Release", 0.5f, orvel::fmtDial));
    params.push_back(makeChoice(orvel::ids::armode, "Attack/Release Select", { "Fix", "Fix/Man", "Man" }, 2));
    params.push_back(makeChoice(orvel::ids::meter, "Meter", { "In", "Comp", "Out" }, 1));
    params.push_back(makeChoice(orvel::ids::sidechain, "Sidechain", { "Int", "Ext" }, 0));
    params.push_back(makeChoice(orvel::ids::lowcut, "Sidechain Low Cut", { "Off", "80 Hz", "220 Hz" }, 0));
    params.push_back(makeFloatParam(orvel::ids::parallel, "Parallel Compression", 1.0f, orvel::fmtParallel));
    params.push_back(makeSwitch(orvel::ids::bypass, "Bypass"));

    return { params.begin(), params.end() };
}
