#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace validate_test
{
// While it lives, the host creates its processors through make instead of the
// plug-in's createPluginFilter. The test executable links with
// --wrap=<createPluginFilter>, so host::Instance and host::describe() call
// the wrapper below.
class ScopedProcessor
{
public:
    explicit ScopedProcessor(std::function<juce::AudioProcessor*()> make);
    ~ScopedProcessor();
    ScopedProcessor(const ScopedProcessor&) = delete;
    ScopedProcessor& operator=(const ScopedProcessor&) = delete;
};
} // namespace validate_test
