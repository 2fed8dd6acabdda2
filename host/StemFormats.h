#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace host
{
// The channel formats the stand-in host offers for a main bus, as an AAX host
// names its stem formats. The index takes part in the framework's plug-in IDs.
struct StemFormat
{
    const char* name;
    juce::AudioChannelSet channels;
    int index;
};

const std::vector<StemFormat>& knownStemFormats();
} // namespace host
