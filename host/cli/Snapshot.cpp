/*
 * Draws the plug-in's editor into a PNG without a live session. The instance is prepared and set
 * up, and may have an input rendered through it; only then is the view opened, its timer stepped
 * by hand and the gestures performed in the order given. The image, and the optional printed
 * description after it, show the editor as those steps left it. A display is asked for only when a
 * gesture needs one.
 */
#include <iostream>
#include <optional>

#include "Arguments.h"
#include "Commands.h"
#include "InstanceSettings.h"
#include "RemoveOnInterrupt.h"
#include "editor/PluginEditor.h"
#include "host/AudioFiles.h"
#include "host/Instance.h"
#include "host/Render.h"
#include "host/editor/EditorImage.h"
#include "host/editor/EditorReport.h"
#include "host/editor/EditorWindow.h"
#include "host/editor/Gestures.h"
#include "host/editor/XDisplay.h"
#include "plugin/PluginProcessor.h"

namespace cli
{
namespace
{
// From anywhere on the meter's scale to within a thousandth of a degree of its target.
constexpr int settlingTicks = 48;

struct SnapshotJob
{
    juce::File output;
    InstanceSettings settings;
    std::optional<float> scale;
    juce::File input;
    int ticks = settlingTicks;
    std::vector<host::Gesture> gestures;
    bool print = false;
};

float scaleOf(const juce::String& text)
{
    const auto value = text.getFloatValue();
    if (!text.containsOnly("0123456789.") || !text.containsAnyOf("0123456789") || !(value > 0.0f))
        throw UsageError { "snapshot: --scale takes a number above 0, not " + text };
    return value;
}

int ticksOf(const juce::String& text)
{
    // 0 is allowed and leaves the editor as it opened; six digits keep the count below 1000000.
    if (text.isEmpty() || !text.containsOnly("0123456789") || text.length() > 6)
        throw UsageError { "snapshot: --ticks takes a whole number from 0, not " + text };
    return text.getIntValue();
}

SnapshotJob parse(const juce::StringArray& args)
{
    Arguments a(args, "snapshot");
    SnapshotJob job;
    juce::StringArray positional;
    juce::String arg;
    while (a.nextOption(arg, positional))
    {
        if (job.settings.take(arg, a))
            continue;
        if (arg == "--scale")
            job.scale = scaleOf(a.valueOf(arg));
        else if (arg == "--input")
            job.input = fileArg(a.valueOf(arg));
        else if (arg == "--ticks")
            job.ticks = ticksOf(a.valueOf(arg));
        else if (arg == "--do")
        {
            // Parsed here, so a malformed gesture stops the command before any audio or editor
            // work.
            host::Gesture gesture;
            if (const auto parsed = host::Gesture::parse(a.valueOf(arg), gesture); parsed.failed())
                throw UsageError { "snapshot: " + parsed.getErrorMessage() };
            job.gestures.push_back(gesture);
        }
        else if (arg == "--print")
            job.print = true;
        else
            a.unknown(arg);
    }
    if (positional.size() != 1)
        throw UsageError { "snapshot: name one output file (.png)" };
    job.output = fileArg(positional[0]);
    return job;
}

// No gestures at all gives false, so such a snapshot makes no window and does not look for a
// display.
bool needsWindow(const SnapshotJob& job)
{
    for (const auto& g : job.gestures)
        if (g.needsDisplay())
            return true;
    return false;
}

int fail(const juce::String& message)
{
    std::cerr << "orvel: snapshot: " << message << "\n";
    return failed;
}
} // namespace

int snapshot(const juce::StringArray& args)
{
    const auto job = parse(args);

    juce::String whyNoDisplay;
    if (needsWindow(job) && !host::displayAvailable(&whyNoDisplay))
        return fail("the gestures are mouse input and need an X display, and there is none (" + whyNoDisplay
                    + "); run the command under xvfb-run -a");

    // Holds no samples, so the render below is skipped, but its two channels and its rate still
    // shape the instance when there is no input.
    host::AudioFile input { juce::AudioBuffer<float>(2, 0), 48000.0, 24 };
    if (job.input != juce::File())
        if (const auto read = host::readAudioFile(job.input, input); read.failed())
            return fail(read.getErrorMessage());

    const int blockSize = 512;
    host::Instance instance(input.samples.getNumChannels(), 0);
    if (!instance.layoutAccepted())
        return fail("the plug-in refused this channel layout");
    instance.prepare(input.sampleRate, blockSize);
    if (const auto applied = job.settings.applyTo(instance); applied.failed())
        return fail(applied.getErrorMessage());
    // A reference cast throws std::bad_cast for any other type of processor; the pointer cast of
    // the editor further down gives null instead, which is checked.
    auto& proc = dynamic_cast<OrvlAudioProcessor&>(instance.processor());
    // Stored after the settings, so none of them can replace it, and before openView(), so it is
    // there when the editor is made.
    if (job.scale)
        proc.editorScale.store(*job.scale);

    // The rendered audio is thrown away; the run is for what it leaves in the processor for the
    // editor to show.
    if (input.samples.getNumSamples() > 0)
    {
        juce::AudioBuffer<float> played;
        host::RenderOptions options;
        options.blockSize = blockSize;
        host::render(instance, input.samples, nullptr, played, options);
    }

    instance.openView();
    auto* editor = dynamic_cast<OrvlAudioProcessorEditor*>(instance.view());
    if (editor == nullptr)
        return fail("the plug-in made no editor");
    // A host that only draws the editor opens no file browser.
    editor->header.revealFolder = [](const juce::File& folder)
    { std::cout << "revealed: " << folder.getFullPathName() << "\n"; };
    // Calls the timer's callback directly, so the number of steps comes from the count asked for
    // and not from the clock.
    for (int i = 0; i < job.ticks; ++i)
        editor->timerCallback();

    {
        // The window lives only in this block and is gone before the description is printed.
        // Declared ahead of the target, it outlives the pointer the target holds to it.
        std::optional<host::EditorWindow> window;
        if (needsWindow(job))
            window.emplace(*editor);
        host::GestureTarget target { *editor, window ? &*window : nullptr };
        // The first gesture that fails ends the command, with no image written.
        for (const auto& gesture : job.gestures)
            if (const auto done = gesture.perform(target); done.failed())
                return fail(done.getErrorMessage());

        // Taken only now, so an interrupt during the gestures still ends the command at once.
        const SignalsHeld held;
        if (const auto written = host::writePng(host::paintEditor(*editor), job.output); written.failed())
            return fail(written.getErrorMessage());
    }

    if (job.print)
        std::cout << host::describeEditor(*editor).joinIntoString("\n") << "\n";
    return ok;
}
} // namespace cli
