/*
 * Turns the command line into one call of a command function and makes its return value the exit
 * code of the process. A request for help is answered before JUCE is started; otherwise the first
 * argument picks the command and the rest are passed to it. Commands report wrong usage by
 * throwing UsageError, which ends here as a message and the usage text on stderr.
 */
#include <juce_events/juce_events.h>

#include <iostream>

#include "Commands.h"
#include "host/editor/Gestures.h"

namespace cli
{
// The gesture list comes from the table that also parses gestures, so a new entry there shows up
// here; its line breaks become spaces to keep it in one paragraph.
juce::String usageText()
{
    return "usage: orvel <command> [options]\n"
           "\n"
           "commands:\n"
           "  describe [--json]\n"
           "      print the plug-in's description as the host builds it\n"
           "  render IN OUT [--block N] [--float] [--set id=value]... [--sidechain FILE]\n"
           "         [--state FILE] [--preset NAME] [--save-state FILE] [--compensate]\n"
           "      run a WAV or AIFF file through one instance and write the result\n"
           "  signal OUT [--seconds N] [--rate HZ]\n"
           "      write a drum loop to try the compressor on\n"
           "  snapshot OUT.png [--scale S] [--set id=value]... [--preset NAME] [--state FILE]\n"
           "           [--input FILE] [--ticks N] [--do GESTURE]... [--print]\n"
           "      open the editor as a host does and paint it into a PNG of the window's size;\n"
           "      gestures use the editor's 1975 x 633 design space; all but tick are mouse\n"
           "      input and need an X display: "
           + host::Gesture::forms().replace("\n", " ") + "\n"
           "  open [--input FILE] [--loop] [--set id=value]... [--preset NAME] [--state FILE]\n"
           "       [--save-state FILE] [--seconds T] [--screenshot OUT.png] [--output FILE]\n"
           "      show the editor in a window while the input (or silence) plays through the\n"
           "      instance in real time; closing the window, Ctrl-C or --seconds ends the run;\n"
           "      needs an X display (xvfb-run -a on a machine without one)\n"
           "  validate [--strictness N] [--seed S] [--skip-gui]\n"
           "      check the plug-in against what a host expects of it (strictness 1 to 10, default 5)\n";
}
} // namespace cli

int main(int argc, char* argv[])
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add(juce::CharPointer_UTF8(argv[i]));

    // Help is recognised only as the first argument; after a command name, --help goes to that
    // command with its other options.
    if (args.isEmpty() || args[0] == "--help" || args[0] == "-h")
    {
        std::cout << cli::usageText();
        // Both cases print the same text to stdout, but a call without arguments counts as a usage
        // error.
        return args.isEmpty() ? cli::usage : cli::ok;
    }

    // Lives until main returns, so JUCE's message manager exists for the whole run of the command.
    const juce::ScopedJuceInitialiser_GUI juce;
    // A copy, because remove(0) takes the string out of the array.
    const auto command = args[0];
    args.remove(0);
    try
    {
        if (command == "describe")
            return cli::describe(args);
        if (command == "render")
            return cli::render(args);
        if (command == "snapshot")
            return cli::snapshot(args);
        if (command == "open")
            return cli::open(args);
        if (command == "signal")
            return cli::signal(args);
        if (command == "validate")
            return cli::validate(args);
        throw cli::UsageError { "unknown command " + command };
    }
    catch (const cli::UsageError& error)
    {
        std::cerr << "orvel: " << error.message << "\n\n" << cli::usageText();
        return cli::usage;
    }
}
