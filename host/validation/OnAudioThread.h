#pragma once

#include <juce_core/juce_core.h>

#include <thread>

namespace host::validation
{
// Runs body on a thread of its own, as the host's audio thread, and waits for
// it; returns what body reports (empty when all went well).
template <typename Body>
juce::String onAudioThread(Body&& body)
{
    juce::String problem;
    std::thread audio([&] { problem = body(); });
    audio.join();
    return problem;
}
} // namespace host::validation
