/*
 * Runs the open command and checks its exit code, its messages and the files it leaves:
 * screenshot, output audio and saved state. The results are compared with an Instance set up in
 * the test, which renders the same input or loads the saved state. Exit code 1 stands for a
 * failure while running and 2 for wrong usage.
 */
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "host/AudioFiles.h"
#include "host/DrumLoop.h"
#include "host/Instance.h"
#include "host/Parameters.h"
#include "host/Render.h"
#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"
#include "support/RunOrvel.h"

// The open command as a user runs it: the editor in a window while a file plays,
// and what is left when the window closes.
namespace
{
// Paths for one run. TemporaryFile deletes its file when destroyed, so a Files object must outlive
// the run and the checks on its results.
struct Files
{
    juce::TemporaryFile drums { ".wav" };
    juce::TemporaryFile png { ".png" };
    juce::TemporaryFile state { ".state" };
    juce::TemporaryFile output { ".wav" };

    explicit Files(double seconds = 1.0)
    {
        // Stored with 32 bits, so the command reads the loop without rounding to a smaller integer
        // format.
        const host::AudioFile loop { host::makeDrumLoop(48000.0, seconds), 48000.0, 32 };
        EXPECT_TRUE(host::writeAudioFile(drums.getFile(), loop).wasOk());
    }

    static juce::String path(const juce::TemporaryFile& f) { return f.getFile().getFullPathName(); }
};

TEST(OpenCommand, WithoutADisplaySaysToRunUnderXvfb)
{
    // The first list goes to the environment and removes DISPLAY, so the result does not depend on
    // the machine having a screen.
    const auto run = testsupport::runOrvelWith({ "-u", "DISPLAY" }, { "open", "--seconds", "1" });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("xvfb-run")) << run.output;
}

TEST(OpenCommand, AnOutputOfUnknownLengthIsAUsageError)
{
    const Files files;
    // A looped input never ends and a missing input has no length, so without --seconds an output
    // file could not be bounded. A duration of 0 is refused as well.
    for (const auto& args : { juce::StringArray { "open", "--loop", "--input", Files::path(files.drums), "--output",
                                                  Files::path(files.output) },
                              juce::StringArray { "open", "--output", Files::path(files.output) },
                              juce::StringArray { "open", "--seconds", "0" } })
    {
        const auto run = testsupport::runOrvel(args);
        EXPECT_EQ(run.exitCode, 2) << args.joinIntoString(" ") << "\n" << run.output;
    }
}

TEST(OpenCommand, PlaysTheFileAndLeavesTheScreenshotTheOutputAndTheState)
{
    const Files files(1.0);
    // 1.5 seconds for a 1 second file leaves time for the whole file to play before the window
    // closes.
    const auto run = testsupport::runOrvel({ "open", "--input", Files::path(files.drums), "--set", "gain=0.7",
                                             "--seconds", "1.5", "--screenshot", Files::path(files.png),
                                             "--save-state", Files::path(files.state), "--output",
                                             Files::path(files.output) });
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto image = juce::ImageFileFormat::loadFrom(files.png.getFile());
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.getWidth(), 1086);
    EXPECT_EQ(image.getHeight(), 348);

    // The whole file played once, in the host's blocks: what a render with the same settings makes.
    host::AudioFile played, dry;
    ASSERT_TRUE(host::readAudioFile(files.output.getFile(), played).wasOk());
    ASSERT_TRUE(host::readAudioFile(files.drums.getFile(), dry).wasOk());
    host::Instance reference(2, 0);
    // Must use the same block size as the open command, as the comparison below is exact.
    reference.prepare(48000.0, 512);
    ASSERT_TRUE(host::setParameterById(reference.processor(), "gain", "0.7").wasOk());
    juce::AudioBuffer<float> expected;
    host::render(reference, dry.samples, nullptr, expected, {});
    // The output ends with the file and not with the 1.5 seconds; the check also keeps the index
    // below within both buffers.
    ASSERT_EQ(played.samples.getNumSamples(), expected.getNumSamples());
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < expected.getNumSamples(); ++i)
            ASSERT_EQ(played.samples.getSample(ch, i), expected.getSample(ch, i)) << ch << ", " << i;

    // The state holds the setting and the scale the window was shown at.
    juce::MemoryBlock chunk;
    ASSERT_TRUE(files.state.getFile().loadFileAsData(chunk));
    host::Instance restored(2, 0);
    restored.restoreState(chunk.getData(), static_cast<int>(chunk.getSize()));
    // A cast to a reference throws if the processor has another type, so no null check is needed.
    auto& proc = dynamic_cast<OrvlAudioProcessor&>(restored.processor());
    EXPECT_FLOAT_EQ(testsupport::plainValues(proc)[0], 0.7f);
    // Exact, because the scale is the same float division of window width by design width.
    EXPECT_EQ(proc.editorScale.load(), 1086.0f / 1975.0f);
}

TEST(OpenCommand, OpensAtTheScaleTheStateCarries)
{
    const Files files;
    host::Instance saved(2, 0);
    // A scale of 1 differs from the default 1086 / 1975, so a window of 1975 x 633 can only come
    // from the state.
    dynamic_cast<OrvlAudioProcessor&>(saved.processor()).editorScale.store(1.0f);
    const auto chunk = saved.saveState();
    ASSERT_TRUE(files.state.getFile().replaceWithData(chunk.getData(), chunk.getSize()));

    const auto run = testsupport::runOrvel(
        { "open", "--state", Files::path(files.state), "--seconds", "0.3", "--screenshot", Files::path(files.png) });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto image = juce::ImageFileFormat::loadFrom(files.png.getFile());
    EXPECT_EQ(image.getWidth(), 1975);
    EXPECT_EQ(image.getHeight(), 633);
    // No input was given, so the command reports that it plays silence.
    EXPECT_TRUE(run.output.contains("of silence")) << run.output;
}
} // namespace
