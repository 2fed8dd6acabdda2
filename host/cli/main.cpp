#include <juce_events/juce_events.h>

#include <iostream>

#include "Commands.h"

namespace cli
{
juce::String usageText()
{
    return "usage: orvel <command> [options]\n"
           "\n"
           "commands:\n"
           "  describe [--json]   print the plug-in's description as the host builds it\n";
}
} // namespace cli

int main(int argc, char* argv[])
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add(juce::CharPointer_UTF8(argv[i]));

    if (args.isEmpty() || args[0] == "--help" || args[0] == "-h")
    {
        std::cout << cli::usageText();
        return args.isEmpty() ? cli::usage : cli::ok;
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    const auto command = args[0];
    args.remove(0);
    try
    {
        if (command == "describe")
            return cli::describe(args);
        throw cli::UsageError { "unknown command " + command };
    }
    catch (const cli::UsageError& error)
    {
        std::cerr << "orvel: " << error.message << "\n\n" << cli::usageText();
        return cli::usage;
    }
}
