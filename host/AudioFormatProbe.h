#pragma once

#include <juce_core/juce_core.h>

namespace host
{
// Why the framework's readers refused a file, told from its header: which WAV
// or AIFF variant it is and whether this program reads it.
juce::String whyUnreadable(const juce::File& file);
} // namespace host
