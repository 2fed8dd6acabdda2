#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "Arguments.h"
#include "host/Instance.h"

namespace cli
{
// What a command sets on a new instance, applied in this order: a saved state, a
// preset, then single parameters.
struct InstanceSettings
{
    juce::File state;
    juce::String preset;
    juce::StringArray settings; // id=value

    // Takes --state, --preset or --set with its value; false for any other option.
    bool take(const juce::String& option, Arguments& args);

    // Fails when a file cannot be read or the instance does not take it.
    juce::Result applyTo(host::Instance& instance) const;
};

// A path as the user wrote it, relative to the working folder.
juce::File fileArg(const juce::String& path);
// Writes a state chunk through a temporary, so a failed write keeps the old file.
juce::Result writeState(const juce::File& file, const juce::MemoryBlock& chunk);
} // namespace cli
