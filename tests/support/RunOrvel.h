#pragma once

#include <juce_core/juce_core.h>

namespace testsupport
{
struct CommandRun
{
    int exitCode;
    juce::String output; // standard output and standard error together
};

// Runs the orvel command itself, as a user would; the test target defines
// ORVEL_EXE as its path.
CommandRun runOrvel(const juce::StringArray& args);
} // namespace testsupport
