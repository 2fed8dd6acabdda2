/*
 * Prints the plug-in's description on stdout, as text or as JSON; the options are checked first,
 * so a wrong one prints no description.
 */
#include <iostream>

#include "Commands.h"
#include "host/Description.h"

namespace cli
{
int describe(const juce::StringArray& args)
{
    bool json = false;
    for (const auto& arg : args)
    {
        if (arg == "--json")
            json = true;
        else
            throw UsageError { "describe: unknown option " + arg };
    }
    const auto description = host::describe();
    std::cout << (json ? host::describeAsJson(description) + "\n" : host::describeAsText(description));
    return ok;
}
} // namespace cli
