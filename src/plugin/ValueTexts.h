#pragma once

#include <juce_core/juce_core.h>

// Texts the host and the editor show for a knob value. The length argument is
// ignored: the whole text is always returned.
namespace orvel
{
juce::String fmtGain(float value, int maximumLength);
juce::String fmtRatio(float value, int maximumLength);
juce::String fmtThreshold(float value, int maximumLength);
juce::String fmtDial(float value, int maximumLength);
juce::String fmtParallel(float value, int maximumLength);
} // namespace orvel
