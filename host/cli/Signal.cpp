#include <iostream>

#include "Arguments.h"
#include "Commands.h"
#include "host/AudioFiles.h"
#include "host/DrumLoop.h"

namespace cli
{
int signal(const juce::StringArray& args)
{
    Arguments a(args, "signal");
    juce::String out;
    double seconds = 8.0;
    double rate = 48000.0;
    while (!a.done())
    {
        if (!a.isOption() && out.isEmpty())
            out = a.take();
        else if (const auto arg = a.take(); arg == "--seconds")
            seconds = a.positiveIntOf(arg);
        else if (arg == "--rate")
            rate = a.positiveIntOf(arg);
        else
            a.unknown(arg);
    }
    if (out.isEmpty())
        throw UsageError { "signal: name the file to write" };

    host::AudioFile audio { host::makeDrumLoop(rate, seconds), rate, 24 };
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(out);
    if (const auto written = host::writeAudioFile(file, audio); written.failed())
    {
        std::cerr << "orvel: " << written.getErrorMessage() << "\n";
        return failed;
    }
    std::cout << "Wrote a " << seconds << " s drum loop at " << rate << " Hz to " << file.getFullPathName() << "\n";
    return ok;
}
} // namespace cli
