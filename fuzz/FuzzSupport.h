#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace fuzz
{
// Starts the framework once for the process, as the host's message thread does.
void startFramework();

// A fresh folder under ORVEL_FUZZ_TEMP or the system's temporary folder,
// removed at exit, with HOME pointed at its child "home", so the presets
// folder lies inside it. Aborts if the presets folder would lie anywhere else.
const juce::File& temporaryRoot();

// Every parameter's value in its own range, in the processor's order.
std::vector<float> plainValues(juce::AudioProcessor& proc);

// The first parameter whose normalised value is not a number from 0 to 1,
// told in words; empty when all are.
juce::String outOfRange(juce::AudioProcessor& proc);

// The first parameter whose plain value differs from before, told in words;
// empty when none does.
juce::String changed(juce::AudioProcessor& proc, const std::vector<float>& before);

// Reports a broken promise and aborts, so libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const juce::String& what);
} // namespace fuzz
