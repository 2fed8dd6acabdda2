#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace host::validation
{
// A parameter's value in its own range. A host may hand a switch any
// normalised value; what the switch holds is its snapped value.
float plainValue(juce::AudioProcessorParameter& param);

// Every parameter's plain value, in the processor's order.
std::vector<float> plainValues(juce::AudioProcessor& proc);

// Gives every parameter a random normalised value, as host automation would.
void randomise(juce::AudioProcessor& proc, juce::Random& random);

// The parameter's id, or its index when it has none.
juce::String nameOf(juce::AudioProcessorParameter& param);

// "gain=0.1234 ratio=..." in the parameters' own ranges, for failure reports.
juce::String describeValues(juce::AudioProcessor& proc);

// The first parameter whose value is not exactly the expected one, told in
// words; empty when all match.
juce::String firstDifference(juce::AudioProcessor& proc, const std::vector<float>& expected);
} // namespace host::validation
