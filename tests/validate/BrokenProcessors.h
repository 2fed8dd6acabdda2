#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <ostream>
#include <vector>

namespace validate_test
{
// A processor with one fault, the check that must catch it, and words its
// failure must hold.
struct Broken
{
    const char* name;
    std::function<juce::AudioProcessor*()> make;
    const char* check;
    const char* failure;
};

const std::vector<Broken>& brokenProcessors();

// Names the case in test listings.
void PrintTo(const Broken& broken, std::ostream* os);

// Stereo in and out, passes audio through, has the one parameter given; fine
// in every other respect a check of parameters looks at.
juce::AudioProcessor* makeBareProcessor(std::unique_ptr<juce::AudioProcessorParameter> parameter);

// A bare processor whose parameter is a plain float from 0 to 1, id "sound".
juce::AudioProcessor* makeSoundProcessor();
} // namespace validate_test
