#include <iostream>

#include "Arguments.h"
#include "Commands.h"
#include "InstanceSettings.h"
#include "host/AudioFiles.h"
#include "host/Instance.h"
#include "host/Render.h"
#include "plugin/PluginProcessor.h"

namespace cli
{
namespace
{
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
    return job;
}

void showProgress(double done)
{
    const int width = 40;
    const int filled = static_cast<int>(done * width);
    std::cerr << "\r[" << std::string(static_cast<size_t>(filled), '#')
              << std::string(static_cast<size_t>(width - filled), '.') << "] "
              << static_cast<int>(done * 100.0) << "%" << (done >= 1.0 ? "\n" : "") << std::flush;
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

    host::AudioFile input;
    if (const auto read = host::readAudioFile(job.input, input); read.failed())
        return fail(read.getErrorMessage());

    host::AudioFile sidechain;
    if (job.sidechain != juce::File())
    {
        if (const auto read = host::readAudioFile(job.sidechain, sidechain); read.failed())
            return fail(read.getErrorMessage());
        if (sidechain.sampleRate != input.sampleRate)
            return fail(job.sidechain.getFullPathName() + ": runs at " + juce::String(sidechain.sampleRate)
                        + " Hz, the input at " + juce::String(input.sampleRate) + " Hz");
    }
    const bool hasSidechain = job.sidechain != juce::File();

    host::Instance instance(input.samples.getNumChannels(), hasSidechain ? sidechain.samples.getNumChannels() : 0);
    if (!instance.layoutAccepted())
        return fail("the plug-in refused this channel layout");
    instance.prepare(input.sampleRate, job.blockSize);
    if (const auto applied = job.settings.applyTo(instance.processor()); applied.failed())
        return fail(applied.getErrorMessage());

    host::RenderOptions options;
    options.blockSize = job.blockSize;
    options.compensate = job.compensate;
    if (input.samples.getNumSamples() > 5.0 * input.sampleRate)
        options.progress = showProgress;

    host::AudioFile output { {}, input.sampleRate, job.asFloat ? 32 : input.bitsPerSample };
    const auto report = host::render(instance, input.samples, hasSidechain ? &sidechain.samples : nullptr,
                                     output.samples, options);

    if (const auto written = host::writeAudioFile(job.output, output); written.failed())
        return fail(written.getErrorMessage());
    if (job.saveState != juce::File())
    {
        const auto chunk = instance.saveState();
        if (!job.saveState.replaceWithData(chunk.getData(), chunk.getSize()))
            return fail(job.saveState.getFullPathName() + ": cannot write the state file");
    }

    std::cout << "Rendered " << job.input.getFullPathName() << "\n"
              << "      to " << job.output.getFullPathName() << "\n"
              << "  " << input.samples.getNumChannels() << " ch, " << input.sampleRate << " Hz, "
              << output.bitsPerSample << "-bit, " << juce::String(input.samples.getNumSamples() / input.sampleRate, 2)
              << " s in blocks of " << job.blockSize << "\n"
              << "  latency                 " << report.latencySamples << " samples"
              << (job.compensate ? " (removed)" : "") << "\n"
              << "  input peak              " << db(report.inputPeakDb) << " dBFS\n"
              << "  output peak             " << db(report.outputPeakDb) << " dBFS\n"
              << "  largest gain reduction  " << db(report.largestReductionDb) << " dB\n";
    return ok;
}
} // namespace cli
