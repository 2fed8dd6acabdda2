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

// The same, with the environment changed first, written as env(1) takes it:
// NAME=VALUE sets a variable, "-u" followed by NAME removes one.
CommandRun runOrvelWith(const juce::StringArray& environment, const juce::StringArray& args);

// The same through sh, for what the framework's process start cannot pass,
// such as an empty argument: arguments is shell text, quoted as sh reads it.
CommandRun runOrvelInShell(const juce::String& arguments);
} // namespace testsupport
