/*
 * Renders one audio file through the plug-in into another and prints a report. The command line is
 * parsed first, then the inputs are opened and the instance is prepared and set up; the output is
 * created only after that, so a bad option, input or preset stops the command before there is any
 * output. Audio goes from the source, with an optional sidechain, through host::render into a sink
 * that works on a temporary file, which an interrupt deletes until finish() has succeeded. The
 * plug-in's state is saved last.
 */
#include <iostream>

#include "Arguments.h"
#include "Commands.h"
#include "InstanceSettings.h"
#include "RemoveOnInterrupt.h"
#include "host/AudioFiles.h"
#include "host/Instance.h"
#include "host/Render.h"
#include "presets/FileReplacement.h"

#include <optional>
#include <unistd.h>

namespace cli
{
namespace
{
// Far above any host's block; the block's buffers stay small beside memory.
constexpr int kLargestBlock = 1 << 20;

// An empty sidechain or saveState means the option was not given.
struct RenderJob
{
    juce::File input;
    juce::File output;
    juce::File sidechain;
    juce::File saveState;
    InstanceSettings settings;
    int blockSize = 512;
    bool asFloat = false;
    bool compensate = false;
};

RenderJob parse(const juce::StringArray& args)
{
    Arguments a(args, "render");
    RenderJob job;
    juce::StringArray positional;
    juce::String arg;
    while (a.nextOption(arg, positional))
    {
        if (job.settings.take(arg, a))
            continue;
        if (arg == "--block")
            job.blockSize = a.positiveIntOf(arg);
        else if (arg == "--float")
            job.asFloat = true;
        else if (arg == "--compensate")
            job.compensate = true;
        else if (arg == "--sidechain")
            job.sidechain = fileArg(a.valueOf(arg));
        else if (arg == "--save-state")
            job.saveState = fileArg(a.valueOf(arg));
        else
            a.unknown(arg);
    }
    if (positional.size() != 2)
        throw UsageError { "render: name one input and one output file" };
    job.input = fileArg(positional[0]);
    job.output = fileArg(positional[1]);
    // The state is written last, so it would replace the input or the audio just rendered.
    if (job.saveState != juce::File() && (job.saveState == job.input || job.saveState == job.output))
        throw UsageError { "render: --save-state needs a file of its own, not IN or OUT" };
    // positiveIntOf() lets through up to 999999999, so the upper bound of 1048576 is checked here.
    if (job.blockSize > kLargestBlock)
        throw UsageError { "render: --block takes at most " + juce::String(kLargestBlock) + " samples" };
    return job;
}

// The bar is for a person watching: drawn only on a terminal, and at most
// ten times a second.
class ProgressBar
{
public:
    // Redraws its own line by way of the carriage return. The first call and one at 1.0 are always
    // drawn, others once 100 ms have passed; the newline comes only at 1.0. The argument must lie
    // between 0 and 1, or a negative count would be cast to a huge size_t.
    void show(double done)
    {
        const auto now = juce::Time::getMillisecondCounter();
        // The unsigned difference stays right when the millisecond counter wraps round to 0.
        if (done < 1.0 && drawn && now - lastDrawn < 100)
            return;
        lastDrawn = now;
        drawn = true;
        const int width = 40;
        // Rounds down, as the percentage does: 0.256 fills 10 of the 40 places and shows 25%.
        const int filled = static_cast<int>(done * width);
        std::cerr << "\r[" << std::string(static_cast<size_t>(filled), '#')
                  << std::string(static_cast<size_t>(width - filled), '.') << "] " << static_cast<int>(done * 100.0)
                  << "%" << (done >= 1.0 ? "\n" : "") << std::flush;
    }

private:
    juce::uint32 lastDrawn = 0;
    bool drawn = false;
};

juce::String seconds(juce::int64 frames, double rate)
{
    return juce::String(static_cast<double>(frames) / rate, 2) + " s";
}

// Opens an input; says on stderr when it holds less than its header claims.
juce::Result openInput(const juce::File& file, std::unique_ptr<host::AudioFileSource>& source)
{
    const auto opened = host::AudioFileSource::open(file, source);
    // A short file earns a warning, not a failure: the result stays ok, and the text goes to
    // stderr, apart from the report on stdout.
    if (opened.wasOk() && source->endsEarly())
        std::cerr << "orvel: " << file.getFullPathName() << ": ends early: its header claims "
                  << seconds(source->claimedLength(), source->sampleRate()) << ", the file holds "
                  << seconds(source->length(), source->sampleRate()) << "; rendering what is there\n";
    return opened;
}

juce::String db(float value)
{
    return juce::String(value, 1);
}
} // namespace

int render(const juce::StringArray& args)
{
    const auto job = parse(args);
    const auto fail = [](const juce::String& message)
    {
        std::cerr << "orvel: " << message << "\n";
        return failed;
    };

    std::unique_ptr<host::AudioFileSource> input;
    if (const auto opened = openInput(job.input, input); opened.failed())
        return fail(opened.getErrorMessage());

    std::unique_ptr<host::AudioFileSource> sidechain;
    if (job.sidechain != juce::File())
    {
        if (const auto opened = openInput(job.sidechain, sidechain); opened.failed())
            return fail(opened.getErrorMessage());
        // Nothing here resamples, so the two must share one rate to stay in step.
        if (sidechain->sampleRate() != input->sampleRate())
            return fail(job.sidechain.getFullPathName() + ": runs at " + juce::String(sidechain->sampleRate())
                        + " Hz, the input at " + juce::String(input->sampleRate()) + " Hz");
    }

    host::Instance instance(input->numChannels(), sidechain != nullptr ? sidechain->numChannels() : 0);
    if (!instance.layoutAccepted())
        return fail("the plug-in refused this channel layout");
    instance.prepare(input->sampleRate(), job.blockSize);
    if (const auto applied = job.settings.applyTo(instance); applied.failed())
        return fail(applied.getErrorMessage());

    // Made before rendering: a format that cannot store the depth is refused at once.
    const int bits = job.asFloat ? 32 : input->bitsPerSample();
    std::unique_ptr<host::AudioFileSink> output;
    // An optional, so that it can be armed inside the block below and disarmed by hand once the
    // output is finished.
    std::optional<RemoveOnInterrupt> cleanup;
    {
        // Covers creation and arming together: a signal that lands between the two waits until the
        // path of the temporary is known, and then removes it.
        const SignalsHeld held;
        if (const auto created = host::AudioFileSink::create(job.output, input->sampleRate(), input->numChannels(),
                                                             bits, output);
            created.failed())
            return fail(created.getErrorMessage());
        cleanup.emplace(output->temporary());
    }

    host::RenderOptions options;
    options.blockSize = job.blockSize;
    options.compensate = job.compensate;
    ProgressBar bar;
    // Short inputs get no bar: at 48000 Hz it takes more than 240000 frames. The callback holds
    // the bar by reference, which is sound because the bar outlives the render call.
    if (isatty(STDERR_FILENO) != 0 && static_cast<double>(input->length()) > 5.0 * input->sampleRate())
        options.progress = [&bar](double done) { bar.show(done); };

    const auto report = host::render(instance, *input, sidechain.get(), *output, options);
    if (const auto finished = output->finish(); finished.failed())
        return fail(finished.getErrorMessage());
    // Disarmed only after finish() has succeeded, so an interrupt up to then still removes the
    // temporary.
    cleanup.reset();
    // A failure here makes the command fail although the audio is already finished; the output is
    // not taken back.
    if (job.saveState != juce::File())
        if (const auto written = writeState(job.saveState, instance.saveState()); written.failed())
            return fail(written.getErrorMessage());

    std::cout << "Rendered " << job.input.getFullPathName() << "\n"
              << "      to " << job.output.getFullPathName() << "\n"
              << "  " << input->numChannels() << " ch, " << input->sampleRate() << " Hz, " << bits << "-bit, "
              << seconds(input->length(), input->sampleRate()) << " in blocks of " << job.blockSize << "\n"
              << "  latency                 " << report.latencySamples << " samples"
              << (job.compensate ? " (removed)" : "") << "\n"
              << "  input peak              " << db(report.inputPeakDb) << " dBFS\n"
              << "  output peak             " << db(report.outputPeakDb) << " dBFS\n"
              << "  largest gain reduction  " << db(report.largestReductionDb) << " dB\n";
    return ok;
}
} // namespace cli
