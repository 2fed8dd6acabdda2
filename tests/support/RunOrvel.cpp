/*
 * Three ways to build a command line end in one run(), which starts it and returns its exit code
 * and text.
 */
#include "RunOrvel.h"

namespace testsupport
{
namespace
{
CommandRun run(const juce::StringArray& command)
{
    juce::ChildProcess child;
    if (!child.start(command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return { -1, "could not start " + command.joinIntoString(" ") };
    // Reading to the end comes first: a child blocked on a full pipe would never finish.
    const auto text = child.readAllProcessOutput();
    child.waitForProcessToFinish(120000);
    return { static_cast<int>(child.getExitCode()), text };
}
} // namespace

CommandRun runOrvel(const juce::StringArray& args)
{
    juce::StringArray command { ORVEL_EXE };
    command.addArray(args);
    return run(command);
}

CommandRun runOrvelWith(const juce::StringArray& environment, const juce::StringArray& args)
{
    juce::StringArray command { "env" };
    command.addArray(environment);
    command.add(ORVEL_EXE);
    command.addArray(args);
    return run(command);
}

CommandRun runOrvelInShell(const juce::String& arguments)
{
    // exec replaces the shell, so the exit code comes straight from the command.
    return run({ "sh", "-c", juce::String("exec '") + ORVEL_EXE + "' " + arguments });
}
} // namespace testsupport
