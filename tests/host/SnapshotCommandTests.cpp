/*
 * Runs the snapshot command once per case and judges it from outside: by its exit code, its
 * printed lines and the PNG it leaves. Snapshot pairs a run with the temporary file its image goes
 * to, and lineStarting picks single facts out of the printed text. No state passes between the
 * tests, so their order does not matter. The expected numbers follow from the editor's full size
 * of 1975 x 633 and from the needle's step per tick, so changing either means working them out
 * again here.
 */
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

#include "host/AudioFiles.h"
#include "host/Instance.h"
#include "plugin/PluginProcessor.h"
#include "support/RunOrvel.h"

// The snapshot command as a user runs it, with no X display: without gestures it
// needs none, and a mouse gesture says that it does.
namespace
{
// In the form the env tool takes: -u removes the variable named next, so a DISPLAY set where the
// tests run does not reach the command.
const juce::StringArray noDisplay { "-u", "DISPLAY" };

struct Snapshot
{
    juce::TemporaryFile png { ".png" };

    // Both inserts go to the front, so the path goes in first and the command word then lands
    // before it: --ticks 3 becomes snapshot, path, --ticks, 3.
    testsupport::CommandRun take(juce::StringArray args) const
    {
        args.insert(0, png.getFile().getFullPathName());
        args.insert(0, "snapshot");
        return testsupport::runOrvelWith(noDisplay, args);
    }

    juce::Image image() const { return juce::ImageFileFormat::loadFrom(png.getFile()); }
};

// Gives the first matching line, or an empty string if there is none, which then fails a
// comparison with the full expected line. Callers include the separator in the prefix, so that
// "meter = " does not pick the "meter face: " line.
juce::String lineStarting(const juce::String& output, const juce::String& start)
{
    for (const auto& line : juce::StringArray::fromLines(output))
        if (line.startsWith(start))
            return line;
    return {};
}

struct SizeCase
{
    // Null leaves the option out, so the command uses its default size.
    const char* scale;
    int width;
    int height;
};

TEST(SnapshotCommand, PaintsTheWindowAtTheSizeOfTheStoredScale)
{
    // Sizes as the editor computes them from a stored scale, limits included.
    for (const auto& c : { SizeCase { nullptr, 1086, 348 }, SizeCase { "1.0", 1975, 633 },
                           SizeCase { "0.25", 494, 158 }, SizeCase { "0.5", 988, 316 }, SizeCase { "3", 1975, 633 } })
    {
        SCOPED_TRACE(c.scale == nullptr ? "default" : c.scale);
        Snapshot shot;
        juce::StringArray args;
        if (c.scale != nullptr)
            args.addArray({ "--scale", c.scale });
        const auto run = shot.take(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto image = shot.image();
        // A missing or undecodable file loads as an invalid image; stopping here keeps the size
        // checks from reporting a mere 0 x 0.
        ASSERT_TRUE(image.isValid());
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
    }
}

TEST(SnapshotCommand, SameArgumentsPaintTheSameBytes)
{
    Snapshot first, second;
    // Both runs stop the animation after the same 3 ticks, so a difference could only come from
    // something that varies between runs, such as the clock.
    ASSERT_EQ(first.take({ "--set", "gain=0.8", "--ticks", "3" }).exitCode, 0);
    ASSERT_EQ(second.take({ "--set", "gain=0.8", "--ticks", "3" }).exitCode, 0);
    juce::MemoryBlock a, b;
    ASSERT_TRUE(first.png.getFile().loadFileAsData(a));
    ASSERT_TRUE(second.png.getFile().loadFileAsData(b));
    // Two empty files would be equal too; the lower bound rules that out.
    EXPECT_GT(a.getSize(), 1000u);
    EXPECT_TRUE(a == b);
}

TEST(SnapshotCommand, PrintsParametersPresetWindowAndMeter)
{
    Snapshot shot;
    const auto run = shot.take({ "--set", "gain=0.7", "--set", "meter=2", "--preset", "Default", "--print" });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // --set applies after the preset, as in render.
    EXPECT_TRUE(lineStarting(run.output, "gain = 0.7 (").isNotEmpty()) << run.output;
    // Only the value is compared; the text in parentheses after it is cut off.
    EXPECT_EQ(lineStarting(run.output, "meter = ").upToFirstOccurrenceOf(" (", false, false), "meter = 2");
    // The values of these are left open; the test asks only that each has its line.
    for (const auto* id : { "ratio", "threshold", "attack", "release", "armode", "sidechain", "lowcut", "parallel",
                            "bypass" })
        EXPECT_TRUE(lineStarting(run.output, juce::String(id) + " = ").isNotEmpty()) << id;
    EXPECT_EQ(lineStarting(run.output, "preset: "), "preset: Default");
    EXPECT_EQ(lineStarting(run.output, "window: "), "window: 1086 x 348");
    // The editor stores the scale its width gives: 1086 / 1975.
    EXPECT_EQ(lineStarting(run.output, "scale: "), "scale: 0.549873");
    EXPECT_EQ(lineStarting(run.output, "meter face: "), "meter face: lit");
    EXPECT_EQ(lineStarting(run.output, "browser: "), "browser: hidden");
    EXPECT_EQ(lineStarting(run.output, "dialog: "), "dialog: hidden");
}

// Each tick leaves 0.76 of the distance to rest. After one, 61 x 0.76 = 46.36 and the needle is at
// -0.64; after three, 61 x 0.438976 = 26.78 and it is at -20.22.
TEST(SnapshotCommand, BypassedNeedleFallsToRestOverTheTicks)
{
    struct Case
    {
        const char* ticks;
        const char* needle;
    };
    // From 14 degrees towards -47: -47 + 61 x 0.76^n.
    for (const auto& c : { Case { "0", "needle: 14.00 degrees" }, Case { "1", "needle: -0.64 degrees" },
                           Case { "3", "needle: -20.22 degrees" } })
    {
        SCOPED_TRACE(c.ticks);
        Snapshot shot;
        const auto run = shot.take({ "--set", "bypass=1", "--ticks", c.ticks, "--print" });
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(lineStarting(run.output, "needle: "), c.needle);
        // The face changes with the ticks as well: before the first one it is still lit, although
        // bypass is already set.
        EXPECT_EQ(lineStarting(run.output, "meter face: "), juce::String(c.ticks) == "0" ? "meter face: lit"
                                                                                         : "meter face: unlit");
    }
    // By default the needle settles.
    Snapshot settled;
    // The gesture's two ticks come on top of the default settling. Two ticks alone would leave the
    // needle at -47 + 61 x 0.5776 = -11.77.
    const auto run = settled.take({ "--set", "bypass=1", "--do", "tick:2", "--print" });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(lineStarting(run.output, "needle: "), "needle: -47.00 degrees");
}

TEST(SnapshotCommand, ScaleFromAStateFileUnlessGiven)
{
    // A project saved with the editor at full size.
    juce::TemporaryFile state(".state");
    {
        host::Instance saved(2, 0);
        // The scale is set on the processor itself, with no editor open, and reaches the file
        // through saveState.
        dynamic_cast<OrvlAudioProcessor&>(saved.processor()).editorScale.store(1.0f);
        const auto chunk = saved.saveState();
        ASSERT_TRUE(state.getFile().replaceWithData(chunk.getData(), chunk.getSize()));
    }
    Snapshot fromState, overridden;
    auto run = fromState.take({ "--state", state.getFile().getFullPathName(), "--print" });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(lineStarting(run.output, "window: "), "window: 1975 x 633");
    // The same file again, so the smaller window shows that the option wins over the stored scale.
    run = overridden.take({ "--state", state.getFile().getFullPathName(), "--scale", "0.5", "--print" });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(lineStarting(run.output, "window: "), "window: 988 x 316");
}

TEST(SnapshotCommand, PlayedInputMovesTheMeters)
{
    // One second of a 1 kHz tone peaking at -20 dBFS.
    juce::TemporaryFile wav(".wav");
    host::AudioFile tone { juce::AudioBuffer<float>(2, 48000), 48000.0, 24 };
    // -20 dB is a gain of 0.1. One cycle takes 48 samples, so sample 12 falls on the crest and the
    // sampled peak is that full 0.1.
    const auto peak = juce::Decibels::decibelsToGain(-20.0f);
    for (int i = 0; i < 48000; ++i)
        for (int ch = 0; ch < 2; ++ch)
            tone.samples.setSample(ch, i, peak * std::sin(juce::MathConstants<float>::twoPi * 1000.0f * static_cast<float>(i) / 48000.0f));
    ASSERT_TRUE(host::writeAudioFile(wav.getFile(), tone).wasOk());

    Snapshot silent, played;
    const auto quiet = silent.take({ "--set", "meter=0", "--print" });
    const auto loud = played.take({ "--set", "meter=0", "--input", wav.getFile().getFullPathName(), "--print" });
    ASSERT_EQ(loud.exitCode, 0) << loud.output;
    // Silence reads -100 dBFS on the input meter: the needle rests. The tone reads
    // -20 + 18 = -2 dB, whose mark is at 0.9 degrees.
    EXPECT_EQ(lineStarting(quiet.output, "needle: "), "needle: -47.00 degrees");
    // getFloatValue reads the number and ignores the word after it. A missing line would read as
    // 0, which is more than 0.1 away from 0.9 and so still fails.
    const auto needle = lineStarting(loud.output, "needle: ").fromFirstOccurrenceOf(": ", false, false).getFloatValue();
    EXPECT_NEAR(needle, 0.9f, 0.1f) << loud.output;
}

TEST(SnapshotCommand, MouseGesturesWithoutADisplaySaySo)
{
    Snapshot shot;
    const auto run = shot.take({ "--do", "click:100,100" });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("X display")) << run.output;
    EXPECT_TRUE(run.output.contains("xvfb-run")) << run.output;
    // TemporaryFile only picks a name, so a file found here would have been written by the
    // command.
    EXPECT_FALSE(shot.png.getFile().existsAsFile());
}

TEST(SnapshotCommand, LeavesAFolderInPlaceOfTheImageAsItWas)
{
    // take() passes its own PNG path, so this run is put together by hand with a folder in that
    // place.
    const juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    const auto run = testsupport::runOrvelWith(noDisplay, { "snapshot", folder.getFile().getFullPathName() });
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.output.contains("is a folder")) << run.output;
    EXPECT_TRUE(folder.getFile().isDirectory());
    folder.getFile().deleteRecursively();
}

// Exit code 2 goes with arguments that do not parse, 1 with well-formed ones that name something
// absent. The incomplete click gives 2 even without a display, so its syntax is judged before the
// display is. A tick:0 gesture is refused, while --ticks 0 is accepted above.
TEST(SnapshotCommand, RefusesWhatItCannotRead)
{
    struct Case
    {
        juce::StringArray args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        { { "--do", "press:1,2" }, 2, "unknown gesture press:1,2" },
        { { "--do", "click:1" }, 2, "click takes X,Y" },
        { { "--do", "wheel:1,2" }, 2, "wheel takes X,Y,DY" },
        { { "--do", "tick:0" }, 2, "tick takes a whole number" },
        { { "--scale", "0" }, 2, "--scale takes a number above 0" },
        { { "--scale", "big" }, 2, "--scale takes a number above 0" },
        { { "--ticks", "-1" }, 2, "--ticks takes a whole number" },
        { { "--set", "loudness=1" }, 1, "loudness" },
        { { "--preset", "No Such Preset" }, 1, "no preset named" },
        { { "--input", "/nonexistent/in.wav" }, 1, "in.wav" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.args.joinIntoString(" "));
        Snapshot shot;
        const auto run = shot.take(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_TRUE(run.output.contains(c.says)) << run.output;
    }
}
} // namespace
