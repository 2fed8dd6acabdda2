#pragma once

#include <juce_core/juce_core.h>

namespace cli
{
// Walks a command's arguments: options with or without a value, and positionals.
class Arguments
{
public:
    Arguments(const juce::StringArray& args, juce::String commandName);

    bool done() const { return index >= list.size(); }
    // Moves to the next option, collecting the positionals before it; false at the end.
    bool nextOption(juce::String& option, juce::StringArray& positionals);
    bool isOption() const { return list[index].startsWith("--"); }
    juce::String take() { return list[index++]; }
    // The value that follows the option just taken; a usage error when it is missing.
    juce::String valueOf(const juce::String& option);
    int positiveIntOf(const juce::String& option);
    [[noreturn]] void unknown(const juce::String& arg) const;

private:
    juce::StringArray list;
    juce::String command;
    int index = 0;
};
} // namespace cli
