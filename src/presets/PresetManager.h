#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Placeholder until the preset store lands: keeps the current name only.
class PresetManager
{
public:
    explicit PresetManager(juce::AudioProcessorValueTreeState& state);

    juce::String currentName() const;

    // Held by every access to the state tree's root, here and in the host's state requests.
    juce::CriticalSection& stateLock() const noexcept { return lock; }

private:
    juce::AudioProcessorValueTreeState& apvts;
    mutable juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE(PresetManager)
};
