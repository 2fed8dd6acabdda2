/*
 * Writes a synthetic drum loop to an audio file, 8 seconds at 48000 Hz unless told otherwise. The
 * size is checked against the machine's memory before the loop is made. Signals are held only
 * around the write, so an interrupt while the loop is being made ends the command at once.
 */
#include <iostream>

#include "Arguments.h"
#include "Commands.h"
#include "RemoveOnInterrupt.h"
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
        // The first word that is not an option names the file; a second one falls through to
        // unknown() and is refused.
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
    // The loop is made whole in memory, two float channels, before it is written.
    const double frames = seconds * rate;
    const double bytes = frames * 2.0 * sizeof(float);
    const double memory = juce::SystemStats::getMemorySizeInMegabytes() * 1048576.0;
    // Counted in doubles, since the largest seconds and rate accepted would overflow an int when
    // multiplied. With 8192 MB, a quarter is 2147483648 bytes, or 268435456 frames of 8 bytes, so
    // at 48000 Hz the message offers at most 5592 s.
    if (frames > std::numeric_limits<int>::max() || bytes > memory / 4.0)
        throw UsageError { "signal: " + juce::String(seconds) + " s at " + juce::String(rate)
                           + " Hz is more than this program holds in memory; at most "
                           + juce::String(static_cast<juce::int64>(
                               std::min<double>(std::numeric_limits<int>::max(), memory / 4.0 / 8.0) / rate))
                           + " s at that rate" };

    host::AudioFile audio { host::makeDrumLoop(rate, seconds), rate, 24 };
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(out);
    const SignalsHeld held;
    if (const auto written = host::writeAudioFile(file, audio); written.failed())
    {
        std::cerr << "orvel: " << written.getErrorMessage() << "\n";
        return failed;
    }
    std::cout << "Wrote a " << seconds << " s drum loop at " << rate << " Hz to " << file.getFullPathName() << "\n";
    return ok;
}
} // namespace cli
