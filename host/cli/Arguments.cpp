/*
 * Reads a command's arguments once from left to right through one shared index; wrong input is
 * thrown as a UsageError that names the command.
 */
#include "Arguments.h"

#include "Commands.h"

namespace cli
{
Arguments::Arguments(const juce::StringArray& args, juce::String commandName)
    : list(args), command(std::move(commandName))
{
}

bool Arguments::nextOption(juce::String& option, juce::StringArray& positionals)
{
    while (!done() && !isOption())
        positionals.add(take());
    if (done())
        return false;
    option = take();
    return true;
}

juce::String Arguments::valueOf(const juce::String& option)
{
    // Only the end of the list counts as missing: in "--state --loop" the value is "--loop".
    if (done())
        throw UsageError { command + ": " + option + " needs a value" };
    return take();
}

int Arguments::positiveIntOf(const juce::String& option)
{
    const auto text = valueOf(option);
    // Nine digits at most, so 999999999 still fits an int; "000" passes the digit test but fails
    // as below 1.
    if (!text.containsOnly("0123456789") || text.isEmpty() || text.length() > 9 || text.getIntValue() < 1)
        throw UsageError { command + ": " + option + " takes a whole number from 1, not " + text };
    return text.getIntValue();
}

void Arguments::unknown(const juce::String& arg) const
{
    throw UsageError { command + ": unexpected " + arg };
}
} // namespace cli
