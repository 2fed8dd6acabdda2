/*
 * Runs the plug-in live in an editor window until the user closes it, the time is up or a signal
 * arrives, then saves what was asked for. Options are checked and the display is looked for before
 * an instance is made. The instance, the input and a preallocated capture buffer are handed to one
 * session. After the message loop ends, the screenshot is taken while the editor still lives, the
 * session is closed, and only then are the captured audio and the state written.
 */
#include <cmath>
#include <csignal>
#include <iostream>
#include <optional>

#include "Arguments.h"
#include "Commands.h"
#include "InstanceSettings.h"
#include "RemoveOnInterrupt.h"
#include "host/AudioFiles.h"
#include "host/Instance.h"
#include "host/editor/EditorImage.h"
#include "host/editor/MessageLoop.h"
#include "host/editor/XDisplay.h"
#include "host/live/LiveSession.h"

namespace cli
{
namespace
{
constexpr int hostBlockSize = 512;
constexpr double rateWithoutInput = 48000.0;

// An empty File means the option was not given; seconds without a value means no time limit.
struct OpenJob
{
    juce::File input;
    bool loop = false;
    InstanceSettings settings;
    juce::File saveState;
    std::optional<double> seconds;
    juce::File screenshot;
    juce::File output;
};

double secondsOf(const juce::String& text)
{
    const auto value = text.getDoubleValue();
    // A lone "." passes the character test, so a digit is asked for as well; 0 and 0.0 fall to the
    // last test.
    if (!text.containsOnly("0123456789.") || !text.containsAnyOf("0123456789") || !(value > 0.0))
        throw UsageError { "open: --seconds takes a number above 0, not " + text };
    return value;
}

OpenJob parse(const juce::StringArray& args)
{
    Arguments a(args, "open");
    OpenJob job;
    juce::StringArray positional;
    juce::String arg;
    while (a.nextOption(arg, positional))
    {
        if (job.settings.take(arg, a))
            continue;
        if (arg == "--input")
            job.input = fileArg(a.valueOf(arg));
        else if (arg == "--loop")
            job.loop = true;
        else if (arg == "--save-state")
            job.saveState = fileArg(a.valueOf(arg));
        else if (arg == "--seconds")
            job.seconds = secondsOf(a.valueOf(arg));
        else if (arg == "--screenshot")
            job.screenshot = fileArg(a.valueOf(arg));
        else if (arg == "--output")
            job.output = fileArg(a.valueOf(arg));
        else
            a.unknown(arg);
    }
    if (!positional.isEmpty())
        throw UsageError { "open: the input is named with --input, not " + positional[0] };
    // The output is kept in memory the audio thread need not grow: its length must be known.
    if (job.output != juce::File() && !job.seconds && (job.loop || job.input == juce::File()))
        throw UsageError { "open: --output needs --seconds when the input loops or there is none" };
    return job;
}

int fail(const juce::String& message)
{
    std::cerr << "orvel: open: " << message << "\n";
    return failed;
}

// Ctrl-C or a kill ends the run as closing the window does, state and all.
volatile std::sig_atomic_t stopSignal = 0;

// Only sets a flag, since a handler may do little else; the message loop's condition reads it and
// the normal shutdown follows.
void onStopSignal(int)
{
    stopSignal = 1;
}

// Samples per channel to reserve. With --seconds 2.5 at 44100 Hz that is 110250, but an unlooped
// file of 44100 samples caps it at 44100. Without --seconds, parse() has already refused a loop or
// a lack of input, so the file's own length decides.
int captureLength(const OpenJob& job, const host::AudioFile& input)
{
    if (job.output == juce::File())
        return 0;
    const auto timed = job.seconds ? static_cast<int>(std::ceil(*job.seconds * input.sampleRate)) : 0;
    if (job.loop || input.samples.getNumSamples() == 0)
        return timed;
    return job.seconds ? juce::jmin(timed, input.samples.getNumSamples()) : input.samples.getNumSamples();
}
} // namespace

int open(const juce::StringArray& args)
{
    const auto job = parse(args);

    juce::String whyNoDisplay;
    if (!host::displayAvailable(&whyNoDisplay))
        return fail("needs an X display to show the editor's window, and " + whyNoDisplay
                    + "; on a machine without one, run it under a virtual display: xvfb-run -a orvel open ...");

    // Stands for silence: no samples, yet two channels, a rate and a bit depth, which the instance
    // and the output file take from here when no input is read.
    host::AudioFile input { juce::AudioBuffer<float>(2, 0), rateWithoutInput, 24 };
    if (job.input != juce::File())
        if (const auto read = host::readAudioFile(job.input, input); read.failed())
            return fail(read.getErrorMessage());

    host::Instance instance(input.samples.getNumChannels(), 0);
    if (!instance.layoutAccepted())
        return fail("the plug-in refused this channel layout");
    instance.prepare(input.sampleRate, hostBlockSize);
    if (const auto applied = job.settings.applyTo(instance); applied.failed())
        return fail(applied.getErrorMessage());
    if (!instance.processor().hasEditor())
        return fail("the plug-in has no editor");

    host::AudioFile output { juce::AudioBuffer<float>(input.samples.getNumChannels(), captureLength(job, input)),
                             input.sampleRate, input.bitsPerSample };
    // A new AudioBuffer holds undefined samples until it is cleared.
    output.samples.clear();
    host::LiveSession session(instance, input.samples, job.loop, hostBlockSize,
                              job.output != juce::File() ? &output.samples : nullptr);
    if (!session.isOpen())
        return fail("the plug-in made no editor");

    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    const double start = juce::Time::getMillisecondCounterHiRes();
    host::runMessageLoopUntil(
        [&]
        {
            const bool timeUp = job.seconds && juce::Time::getMillisecondCounterHiRes() - start >= *job.seconds * 1000.0;
            return session.closeAsked() || timeUp || stopSignal != 0;
        });
    // Back to the default before any SignalsHeld below, which installs its own handlers and leaves
    // the default ones behind when it ends.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);

    // Kept rather than returned at once, so that the session is closed before a failed screenshot
    // ends the command.
    juce::Result shot = juce::Result::ok();
    if (job.screenshot != juce::File())
    {
        const SignalsHeld held;
        shot = host::writePng(host::paintEditor(session.editor()), job.screenshot);
    }
    session.close();
    // Counts whole blocks: 938 blocks of 512 at 48000 Hz give 10.005 s, printed as 10.0.
    const double played = static_cast<double>(session.playback().blocksPlayed()) * hostBlockSize / input.sampleRate;

    if (shot.failed())
        return fail(shot.getErrorMessage());
    if (job.output != juce::File())
    {
        // Cuts the buffer to what was captured, and only after close(), since the session was
        // given a pointer to it; the last argument keeps the samples through the resize.
        output.samples.setSize(output.samples.getNumChannels(), session.playback().capturedSamples(), true);
        const SignalsHeld held;
        if (const auto written = host::writeAudioFile(job.output, output); written.failed())
            return fail(written.getErrorMessage());
    }
    if (job.saveState != juce::File())
        if (const auto written = writeState(job.saveState, instance.saveState()); written.failed())
            return fail(written.getErrorMessage());

    std::cout << "Played " << juce::String(played, 1) << " s"
              << (job.input != juce::File() ? " of " + job.input.getFullPathName() : juce::String(" of silence"))
              << " in blocks of " << hostBlockSize << (job.loop ? ", looped" : "") << "\n";
    return ok;
}
} // namespace cli
