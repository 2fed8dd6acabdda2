#include "PresetManager.h"

PresetManager::PresetManager(juce::AudioProcessorValueTreeState& state) : apvts(state)
{
    if (!apvts.state.hasProperty("presetName"))
        apvts.state.setProperty("presetName", "Default", nullptr);
}

juce::String PresetManager::currentName() const
{
    return apvts.state.getProperty("presetName", "Default").toString();
}
