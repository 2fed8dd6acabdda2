/*
 * Runs the render command and compares the files it writes with a processor driven directly, or
 * with a second run that must come out the same. The fixture supplies a working directory, helpers
 * to write and read audio, and orvel() to run the command. Tests check the exit code before they
 * read an output, so a failed run is reported as such and not as a bad file. Where samples are
 * compared exactly, --float keeps rounding to integers from hiding small differences.
 */
#include <gtest/gtest.h>

#include "host/AudioFiles.h"
#include "host/DrumLoop.h"
#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"
#include "RenderFixture.h"

namespace
{
using host_test::RenderFixture;

// Adds nothing to the fixture; it gives these tests their own suite name.
class RenderCommand : public RenderFixture
{
};

// What a host would get from the processor for the same samples and blocks.
juce::AudioBuffer<float> processDirectly(const juce::AudioBuffer<float>& input, int block,
                                         const std::vector<std::pair<const char*, float>>& settings)
{
    OrvlAudioProcessor proc;
    // prepareToPlay does not store the rate and block size in the base class, so a host sets them
    // first; without this getSampleRate() and getBlockSize() would not report them.
    proc.setRateAndBufferSizeDetails(48000.0, block);
    proc.prepareToPlay(48000.0, block);
    // Set before the first block, so the whole output is made with these values.
    for (const auto& [id, value] : settings)
        testsupport::setPlain(proc.apvts, id, value);
    // A copy that is processed in place, which leaves the input as it was.
    juce::AudioBuffer<float> out(input);
    juce::MidiBuffer midi;
    for (int pos = 0; pos < out.getNumSamples(); pos += block)
    {
        // The last block may be shorter: 1000 samples in blocks of 300 end with one of 100.
        const int n = std::min(block, out.getNumSamples() - pos);
        // Refers to out from pos onwards without copying, so processBlock writes its result
        // straight into out.
        juce::AudioBuffer<float> view(out.getArrayOfWritePointers(), out.getNumChannels(), pos, n);
        proc.processBlock(view, midi);
    }
    return out;
}

// Requires equal bits of sound, not closeness. A failed ASSERT leaves only this function, so a
// caller's later checks still run.
void expectIdentical(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    ASSERT_EQ(a.getNumChannels(), b.getNumChannels());
    // Sizes are checked first, since the loops take their limits from a and index b with them.
    ASSERT_EQ(a.getNumSamples(), b.getNumSamples());
    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        for (int i = 0; i < a.getNumSamples(); ++i)
            ASSERT_EQ(a.getSample(ch, i), b.getSample(ch, i)) << "channel " << ch << " sample " << i;
}

TEST_F(RenderCommand, MatchesTheProcessorBitForBit)
{
    const auto loop = host::makeDrumLoop(48000.0, 2.0);
    const auto in = write("in.wav", loop);
    const auto out = dir.getChildFile("out.wav");
    // The block size of 300 must match the one given to processDirectly below, because the
    // comparison allows no difference.
    const auto run = orvel({ "render", in.getFullPathName(), out.getFullPathName(), "--float", "--block", "300",
                             "--set", "threshold=0.6", "--set", "ratio=0.7", "--set", "armode=0" });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.output.contains("latency                 5 samples")) << run.output;
    // The text must go on with a minus sign, so a run without any reduction, shown as 0.0 dB,
    // fails.
    EXPECT_TRUE(run.output.contains("largest gain reduction  -")) << run.output;

    // Starts from the samples read back from the input file, so both sides process exactly the
    // same data.
    const auto expected = processDirectly(read(in), 300, { { "threshold", 0.6f }, { "ratio", 0.7f }, { "armode", 0.0f } });
    expectIdentical(read(out), expected);
}

TEST_F(RenderCommand, CompensationLinesTheOutputUpWithTheInput)
{
    const auto loop = host::makeDrumLoop(48000.0, 1.0);
    const auto in = write("in.wav", loop);
    const auto plain = dir.getChildFile("plain.wav");
    const auto aligned = dir.getChildFile("aligned.wav");
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), plain.getFullPathName(), "--float" }).exitCode, 0);
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), aligned.getFullPathName(), "--float", "--compensate" }).exitCode, 0);
    const auto p = read(plain);
    const auto a = read(aligned);
    ASSERT_EQ(a.getNumSamples(), p.getNumSamples());
    // The latency is 5 samples, so the aligned file runs 5 ahead: its sample 0 equals sample 5 of
    // the plain one. The last 5 aligned samples have no partner and are left out.
    for (int i = 0; i + 5 < p.getNumSamples(); ++i)
        ASSERT_EQ(a.getSample(0, i), p.getSample(0, i + 5)) << i;
}

TEST_F(RenderCommand, KeepsTheInputsBitDepthAndChannels)
{
    juce::AudioBuffer<float> mono(1, 4800);
    for (int i = 0; i < mono.getNumSamples(); ++i)
        mono.setSample(0, i, 0.5f * std::sin(static_cast<float>(i) * 0.03f));
    const auto in = write("mono16.wav", mono, 16, 44100.0);
    const auto out = dir.getChildFile("mono16-out.aiff");
    // No --float here, so the bit depth has to come from the input; the container follows the
    // output's extension, WAV in and AIFF out.
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), out.getFullPathName() }).exitCode, 0);
    host::AudioFile result;
    ASSERT_TRUE(host::readAudioFile(out, result).wasOk());
    EXPECT_EQ(result.bitsPerSample, 16);
    EXPECT_EQ(result.sampleRate, 44100.0);
    EXPECT_EQ(result.samples.getNumChannels(), 1);
    EXPECT_EQ(result.samples.getNumSamples(), 4800);
}

TEST_F(RenderCommand, SavedStateComesBackOnTheNextRender)
{
    const auto in = write("in.wav", host::makeDrumLoop(48000.0, 0.5));
    const auto state = dir.getChildFile("song.state");
    const auto first = dir.getChildFile("first.wav");
    const auto second = dir.getChildFile("second.wav");
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), first.getFullPathName(), "--float", "--set", "threshold=0.7",
                      "--set", "gain=0.5", "--save-state", state.getFullPathName() })
                  .exitCode,
              0);
    ASSERT_TRUE(state.existsAsFile());
    // Gives no --set at all: the threshold and gain can only come from the state file.
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), second.getFullPathName(), "--float", "--state",
                      state.getFullPathName() })
                  .exitCode,
              0);
    expectIdentical(read(first), read(second));
}

TEST_F(RenderCommand, LoadsAPresetBeforeTheSettings)
{
    const auto in = write("in.wav", host::makeDrumLoop(48000.0, 0.5));
    const auto viaPreset = dir.getChildFile("preset.wav");
    const auto viaSettings = dir.getChildFile("settings.wav");
    // The gain has to survive the preset, so the preset is applied first and the settings on top
    // of it.
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), viaPreset.getFullPathName(), "--float", "--preset",
                      "Parallel Crush", "--set", "gain=0.5" })
                  .exitCode,
              0);
    // Spells out the preset's values one by one; parameters not named here keep their defaults in
    // this run.
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), viaSettings.getFullPathName(), "--float", "--set", "gain=0.5",
                      "--set", "ratio=1", "--set", "threshold=0.85", "--set", "attack=0.2", "--set", "release=0.4",
                      "--set", "armode=0", "--set", "parallel=0.4" })
                  .exitCode,
              0);
    expectIdentical(read(viaPreset), read(viaSettings));
}

// A setting that is no plain number is read as the parameter's own text:
// the same as the plain value the parameter reads from that text.
TEST_F(RenderCommand, ReadsSettingsAsTheTextsTheParametersShow)
{
    const std::pair<const char*, const char*> texts[] = {
        { "ratio", "4:1" }, { "armode", "Fix" }, { "lowcut", "80 Hz" }, { "gain", "+10 dB" }, { "parallel", "62 % wet" },
    };
    // Used only to turn texts into values; it processes no audio.
    OrvlAudioProcessor reader;
    // Entries 1 and 2 are held free for the input and output paths, which are filled in once the
    // files are named.
    juce::StringArray asTexts { "render", "", "", "--float" };
    juce::StringArray asValues = asTexts;
    for (const auto& [id, text] : texts)
    {
        auto* param = reader.apvts.getParameter(id);
        // getValueForText returns a position from 0 to 1, which convertFrom0to1 maps to the
        // parameter's own range.
        const float plain = param->convertFrom0to1(param->getValueForText(text));
        asTexts.addArray({ "--set", juce::String(id) + "=" + text });
        asValues.addArray({ "--set", juce::String(id) + "=" + juce::String(plain, 6) });
    }
    // Four fixed entries come first, then pairs of "--set" and a setting, so the settings sit at
    // 5, 7, 9 and so on. "Fix" must read as 0 and "80 Hz" as 1; if every text read as the same
    // value, the comparison below would prove little.
    EXPECT_EQ(asValues[7], "armode=0.000000");
    EXPECT_EQ(asValues[9], "lowcut=1.000000");

    const auto in = write("in.wav", host::makeDrumLoop(48000.0, 0.5));
    const auto textsOut = dir.getChildFile("texts.wav");
    const auto valuesOut = dir.getChildFile("values.wav");
    asTexts.set(1, in.getFullPathName());
    asTexts.set(2, textsOut.getFullPathName());
    asValues.set(1, in.getFullPathName());
    asValues.set(2, valuesOut.getFullPathName());
    // The message runs the command again, but only when the check has failed.
    ASSERT_EQ(orvel(asTexts).exitCode, 0) << orvel(asTexts).output;
    ASSERT_EQ(orvel(asValues).exitCode, 0);
    expectIdentical(read(textsOut), read(valuesOut));
}

TEST_F(RenderCommand, PadsAShorterSidechainWithSilence)
{
    const auto loop = host::makeDrumLoop(48000.0, 1.0);
    // One channel and half the input's 48000 samples, so the second half of the render has no key
    // of its own.
    juce::AudioBuffer<float> key(1, 24000);
    key.copyFrom(0, 0, loop, 0, 0, 24000);
    juce::AudioBuffer<float> quiet(2, loop.getNumSamples());
    quiet.makeCopyOf(loop);
    // At a twentieth of its level the input gives the compressor little to act on, which leaves
    // the key as the cause of the reduction.
    quiet.applyGain(0.05f);
    const auto in = write("quiet.wav", quiet);
    const auto sc = write("key.wav", key);
    const auto out = dir.getChildFile("keyed.wav");
    const auto run = orvel({ "render", in.getFullPathName(), out.getFullPathName(), "--float", "--sidechain",
                             sc.getFullPathName(), "--set", "sidechain=1", "--set", "threshold=0.7" });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Keyed by the loud loop, the quiet one is turned down; it shows as reduction.
    EXPECT_FALSE(run.output.contains("largest gain reduction  0.0 dB")) << run.output;
    // The length follows the input and not the shorter key.
    EXPECT_EQ(read(out).getNumSamples(), loop.getNumSamples());
}

TEST_F(RenderCommand, ReportsBadInputClearlyAndLeavesNoOutput)
{
    const auto out = dir.getChildFile("out.wav");
    const auto garbage = dir.getChildFile("garbage.wav");
    // Has the right extension and starts like a WAV file, so the content has to be parsed before
    // it can be refused.
    garbage.replaceWithText("RIFF but not really a wave file at all");
    juce::AudioBuffer<float> three(3, 100);
    three.clear();
    const auto threeChannels = write("three.wav", three);
    const auto good = write("good.wav", host::makeDrumLoop(48000.0, 0.1));
    // 44100 Hz, used as a sidechain for a 48000 Hz input: the rates have to agree, as the message
    // for that case shows.
    const auto otherRate = write("rate.wav", host::makeDrumLoop(44100.0, 0.1), 32, 44100.0);

    struct Case
    {
        juce::StringArray args;
        int exitCode;
        // A part of the message that is enough to identify the cause; the rest of the wording is
        // free to change.
        const char* says;
    };
    // Code 1 is for files, names and values that cannot be used, code 2 for a command line that is
    // itself wrong. A value out of range, such as armode=3, is refused and not clamped.
    const Case cases[] = {
        { { "render", dir.getChildFile("missing.wav").getFullPathName(), out.getFullPathName() }, 1, "no such file" },
        { { "render", garbage.getFullPathName(), out.getFullPathName() }, 1, "not an audio file" },
        { { "render", threeChannels.getFullPathName(), out.getFullPathName() }, 1, "3 channels" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--set", "loudness=1" }, 1, "unknown parameter 'loudness'" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--set", "armode=3" }, 1, "armode=3: outside the range 0 to 2" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--set", "gain=loud" }, 1,
          "gain=loud: names no value; gain takes a number as it shows it, \"-64.0 dB\" to \"+31.0 dB\", or a value "
          "from 0 to 1" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--set", "armode=Auto" }, 1,
          "armode=Auto: names no value; armode takes one of Fix, Fix/Man, Man, or a value from 0 to 2" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--sidechain", otherRate.getFullPathName() }, 1, "44100 Hz" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--wobble" }, 2, "unexpected --wobble" },
        { { "render", good.getFullPathName() }, 2, "one input and one output" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--block", "0" }, 2, "whole number" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--preset", "Nope" }, 1,
          "no preset named 'Nope'; the presets are Default, Vocal Smooth, Rap-ish" },
        { { "frobnicate" }, 2, "unknown command" },
    };
    // Taken after the inputs are written, so anything that appears later was left by a run,
    // including a temporary file under another name.
    const auto before = listing();
    for (const auto& c : cases)
    {
        const auto run = orvel(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.joinIntoString(" ") << "\n" << run.output;
        EXPECT_TRUE(run.output.contains(c.says)) << c.args.joinIntoString(" ") << "\n" << run.output;
        // All cases share one output path, so a file left by one of them would also fail those
        // that follow.
        EXPECT_FALSE(out.exists()) << c.args.joinIntoString(" ");
        EXPECT_EQ(listing(), before) << c.args.joinIntoString(" "); // nothing left beside the inputs
    }
}

// A script that builds its arguments can pass an empty name: that is not "no preset".
TEST_F(RenderCommand, RefusesAnEmptyPresetName)
{
    const auto good = write("good.wav", host::makeDrumLoop(48000.0, 0.1));
    const auto out = dir.getChildFile("out.wav");
    // The quotes make the shell pass an argument that is present but empty. The command must
    // refuse it as wrong usage and not go on to render without a preset.
    const auto run = testsupport::runOrvelInShell("render '" + good.getFullPathName() + "' '" + out.getFullPathName()
                                                  + "' --preset ''");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(run.output.contains("--preset needs the name of a preset")) << run.output;
    EXPECT_FALSE(out.exists());
}
} // namespace
