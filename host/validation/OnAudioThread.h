#pragma once

#include <juce_core/juce_core.h>

#include <thread>

#include "host/AllocationCounter.h"
#include "host/Instance.h"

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

// What one block allocates, counted on the calling thread.
inline std::size_t allocationsIn(Instance& instance, juce::AudioBuffer<float>& block)
{
    const AllocationCounter counter;
    instance.process(block);
    return counter.count();
}
} // namespace host::validation
