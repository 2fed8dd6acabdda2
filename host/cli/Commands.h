#pragma once

#include <juce_core/juce_core.h>

namespace cli
{
// Exit codes of the orvel command.
enum Exit
{
    ok = 0,
    failed = 1,
    usage = 2,
};

// Thrown by argument parsing; main prints it with the usage and exits with usage.
struct UsageError
{
    juce::String message;
};

int describe(const juce::StringArray& args);
int render(const juce::StringArray& args);
int signal(const juce::StringArray& args);
int snapshot(const juce::StringArray& args);
int open(const juce::StringArray& args);
int validate(const juce::StringArray& args);

juce::String usageText();
} // namespace cli
