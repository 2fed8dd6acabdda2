#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace testsupport
{
// Sets (or, with no value, removes) an environment variable of this process for
// the life of the object, then puts back what was there.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, std::optional<juce::String> value);
    ~ScopedEnvironment();

    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    juce::String name;
    std::optional<juce::String> previous;
};
} // namespace testsupport
