#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// The preset store: seven built-in presets, user preset files in a per-user
// folder, and the current preset name, kept as "presetName" on the parameter
// state so that it travels with the host's project.
class PresetManager
{
public:
    struct Factory
    {
        const char* name;
        float gain;
        float ratio;
        float threshold;
        float attack;
        float release;
        int armode;
        int lowcut;
        float parallel;
    };

    explicit PresetManager(juce::AudioProcessorValueTreeState& state);

    static const std::vector<Factory>& factory();
    static juce::File presetsFolder();

    juce::String currentName() const;
    bool isFactory(const juce::String& name) const;
    juce::StringArray userNames() const;
    juce::StringArray allNames() const;

    // Loads the previous (-1) or next (+1) of allNames(), wrapping around.
    void step(int delta);
    // A factory name applies its record; any other name reads its file.
    // Changes nothing when the file cannot be read.
    void load(const juce::String& name);
    // The same, telling whether the preset was applied: false when the name
    // has no factory record and no file that reads.
    bool tryLoad(const juce::String& name);
    // Writes the current settings as a user preset; a factory name gets " (user)".
    bool save(juce::String name);
    // Deletes a user preset file; factory names are refused.
    bool remove(const juce::String& name);

    // The message thread reads and sets "presetName" while the host's thread
    // copies or swaps the whole state tree (StateChunk.cpp). Both sides hold
    // this lock for every touch of the tree's root, so neither sees the other
    // half done; it is re-entrant, so a listener called during a swap may still
    // ask for the name. Parameter values are atomics and stay outside it: the
    // host hears of them synchronously and must not be called with it held.
    juce::CriticalSection& stateLock() const noexcept { return lock; }

private:
    void setCurrentName(const juce::String& name);

    juce::AudioProcessorValueTreeState& apvts;
    mutable juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE(PresetManager)
};
