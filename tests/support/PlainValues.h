#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace testsupport
{
// Sets a parameter to a value in its own range (knob position, choice index,
// 0 or 1), snapped and clamped by the parameter, as a host's automation would.
void setPlain(juce::AudioProcessorValueTreeState& state, const juce::String& id, float plain);

// Every parameter's value in its own range, in the processor's order.
std::vector<float> plainValues(juce::AudioProcessor& proc);
} // namespace testsupport
