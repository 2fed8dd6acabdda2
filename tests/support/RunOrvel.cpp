#include "RunOrvel.h"

namespace testsupport
{
CommandRun runOrvel(const juce::StringArray& args)
{
    juce::StringArray command { ORVEL_EXE };
    command.addArray(args);
    juce::ChildProcess child;
    if (!child.start(command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return { -1, "could not start " ORVEL_EXE };
    const auto text = child.readAllProcessOutput();
    child.waitForProcessToFinish(120000);
    return { static_cast<int>(child.getExitCode()), text };
}
} // namespace testsupport
