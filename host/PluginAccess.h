#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
// What the host asks of the plug-in beyond the framework's processor: handed
// to an instance beside the factory that makes its processor, so the host
// never casts to a processor class of its own accord.
class PluginAccess
{
public:
    virtual ~PluginAccess() = default;

    // The meter values the processor published with its last block.
    struct Meters
    {
        float inputLevelDb = -100.0f;  // the main bus's peak before processing, dBFS, never below -100
        float outputLevelDb = -100.0f; // the same after processing
        float gainReductionDb = 0.0f;  // zero or negative
    };
    virtual Meters meters(const juce::AudioProcessor& proc) const = 0;
    // Restores a state chunk; false when the processor ignored it.
    virtual bool restoreState(juce::AudioProcessor& proc, const juce::MemoryBlock& chunk) const = 0;
    // Every preset name in stepping order.
    virtual juce::StringArray presetNames(juce::AudioProcessor& proc) const = 0;
    // Loads a preset; false when it could not be applied.
    virtual bool loadPreset(juce::AudioProcessor& proc, const juce::String& name) const = 0;
};

// The plug-in's own; it answers as a processor with nothing to tell for any other processor.
const PluginAccess& orvelAccess();
} // namespace host
