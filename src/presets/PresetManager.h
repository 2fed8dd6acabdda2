#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Placeholder until the preset store lands: keeps the current name only.
class PresetManager
{
public:
    explicit PresetManager(juce::AudioProcessorValueTreeState& state);

    juce::String currentName() const;

private:
    juce::AudioProcessorValueTreeState& apvts;

    JUCE_DECLARE_NON_COPYABLE(PresetManager)
};
