/*
 * Runs the command-line program as a real process and judges it by its exit code, its printed text
 * and the files it leaves. A test builds its input in the fixture's folder, runs the command, then
 * checks what the folder holds. The tests that interrupt the command or measure its memory launch
 * it without waiting and get a process id that they must wait on themselves. Old outputs are
 * seeded with a short text, so a replaced or damaged file shows at once. Helpers further down
 * write or alter headers by hand, for inputs whose claims are false or whose format the command
 * must refuse.
 */
#include "RenderFixture.h"

#include "host/DrumLoop.h"
#include "plugin/PluginProcessor.h"
#include "support/FileSizeLimit.h"

#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this. Handing it to the child passes on the HOME that
// the fixture sets.
extern char** environ;

namespace
{
// Adds to the fixture a way to run the command without waiting for it, and inputs too long to
// build in memory in one piece.
class RenderFiles : public host_test::RenderFixture
{
protected:
    // Starts the command with its output into a file, for tests that need its process.
    pid_t start(const juce::StringArray& args)
    {
        std::vector<std::string> words { ORVEL_EXE };
        for (const auto& arg : args)
            words.push_back(arg.toStdString());
        // These pointers lead into the strings of words, so words must be complete before the
        // first is taken and must outlive the spawn call. Adding a word later could move the
        // strings and leave the pointers dangling.
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        // The spawned program finds the end of its arguments by this null pointer.
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The log lies beside the test folder, not in it. Inside, it would turn up in listing()
        // and look like a file that the render left behind.
        const auto log = dir.getSiblingFile(dir.getFileName() + ".log").getFullPathName().toStdString();
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // File actions run in the order they were added, so descriptor 1 is already the log when
        // descriptor 2 is made a copy of it. The other way round, errors would still go to the
        // test's own error stream.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, ORVEL_EXE, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The caller has to wait for this process, with waitpid or wait4, to learn how it ended
        // and to release its entry.
        return pid;
    }

    // A stereo 16-bit file of this length, written a stretch at a time.
    juce::File longFile(const juce::String& name, double seconds)
    {
        const auto file = dir.getChildFile(name);
        std::unique_ptr<host::AudioFileSink> sink;
        EXPECT_TRUE(host::AudioFileSink::create(file, 48000.0, 2, 16, sink).wasOk());
        juce::AudioBuffer<float> stretch(2, 48000);
        // A fraction of a frame is cut off. The last stretch is written only as far as this count:
        // 0.5 seconds gives 24000 frames, so one pass runs and writes half the buffer.
        const auto frames = static_cast<juce::int64>(seconds * 48000.0);
        for (juce::int64 pos = 0; pos < frames; pos += stretch.getNumSamples())
        {
            for (int i = 0; i < stretch.getNumSamples(); ++i)
            {
                // The phase comes from the position in the whole file, so the wave runs on across
                // stretches. Even 180 seconds is 8640000 frames, below the 16777216 up to which a
                // float holds every whole number.
                const auto s = 0.5f * std::sin(static_cast<float>(pos + i) * 0.01f);
                stretch.setSample(0, i, s);
                stretch.setSample(1, i, -s);
            }
            sink->write(stretch.getArrayOfReadPointers(),
                        static_cast<int>(std::min<juce::int64>(stretch.getNumSamples(), frames - pos)));
        }
        EXPECT_TRUE(sink->finish().wasOk());
        return file;
    }

    // Peak resident memory of one render, in kilobytes.
    long peakMemoryOfRender(const juce::File& in)
    {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer holds freed blocks back for a while, which would show as growth.
        setenv("ASAN_OPTIONS", "detect_leaks=1:quarantine_size_mb=1", 1);
#endif
        // The child takes its environment at the moment it is spawned, so the sanitizer options
        // have to be set before this call.
        const auto pid = start({ "render", in.getFullPathName(), dir.getChildFile("peak.wav").getFullPathName() });
        int status = 0;
        rusage usage {};
        // wait4 reports the usage of this one child. getrusage with RUSAGE_CHILDREN would give the
        // largest peak of all children waited for so far, so an earlier big run would hide a later
        // small one.
        EXPECT_EQ(wait4(pid, &status, 0, &usage), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return usage.ru_maxrss;
    }

    juce::MemoryBlock bytesOf(const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData(bytes);
        return bytes;
    }
};

TEST_F(RenderFiles, AFailedWriteKeepsTheOldFileLeavesNoTemporaryAndFails)
{
    const auto in = write("in.wav", host::makeDrumLoop(48000.0, 2.0), 24);
    const auto out = dir.getChildFile("out.wav");
    // This good run only measures how long the finished file is. The limits below are derived from
    // that size, so it has to be read before the file is overwritten with text.
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), out.getFullPathName() }).exitCode, 0);
    const auto size = static_cast<rlim_t>(out.getSize());
    out.replaceWithText("the old render");
    // Taken after the old text is in place. Entries carry sizes, so a leftover temporary and an
    // old file of another length both break the comparison below.
    const auto before = listing();

    // Refused at the first write, in the middle, and at the last byte of the final flush.
    for (const rlim_t limit : { rlim_t { 0 }, size / 2, size - 1 })
    {
        SCOPED_TRACE(static_cast<long>(limit));
        testsupport::CommandRun run {};
        {
            // The limit object lives for this one command. The inner block ends its life before
            // the checks and before the next limit is set up.
            const testsupport::FileSizeLimit full(limit);
            run = orvel({ "render", in.getFullPathName(), out.getFullPathName() });
        }
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(run.output.contains("write failed")) << run.output;
        EXPECT_FALSE(run.output.contains("Rendered")) << run.output;
        EXPECT_EQ(out.loadFileAsString(), "the old render");
        EXPECT_EQ(listing(), before);
    }
}

TEST_F(RenderFiles, AFailedStateWriteKeepsTheOldStateAndFails)
{
    // A single silent mono sample keeps the rendered file tiny, so that the state file is the
    // larger of the two and a limit can fall between them.
    juce::AudioBuffer<float> one(1, 1);
    one.clear();
    const auto in = write("in.wav", one, 16);
    const auto out = dir.getChildFile("out.wav");
    const auto state = dir.getChildFile("song.state");
    ASSERT_EQ(orvel({ "render", in.getFullPathName(), out.getFullPathName(), "--save-state", state.getFullPathName() })
                  .exitCode,
              0);
    // A limit the output fits under and the state does not.
    ASSERT_LT(out.getSize(), state.getSize());
    // One byte short of the state. Since the output was just shown to be smaller than the state,
    // it is at most this long and still fits.
    const auto limit = static_cast<rlim_t>(state.getSize() - 1);
    state.replaceWithText("the old state");
    // Removed so that finding out.wav at the end proves that the second run wrote it.
    out.deleteFile();

    testsupport::CommandRun run {};
    {
        const testsupport::FileSizeLimit full(limit);
        run = orvel({ "render", in.getFullPathName(), out.getFullPathName(), "--save-state", state.getFullPathName() });
    }
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.output.contains("cannot write the state file; the old file is kept")) << run.output;
    EXPECT_EQ(state.loadFileAsString(), "the old state");
    // The finished render stays although the command fails: only the state could not be written.
    // Any temporary would add a fourth name.
    const juce::StringArray left { "in.wav", "out.wav", "song.state" };
    juce::StringArray names;
    for (const auto& file : dir.findChildFiles(juce::File::findFiles, false))
        names.add(file.getFileName());
    // A folder search promises no order, so the names are sorted to match the list above.
    names.sort(false);
    EXPECT_EQ(names, left);
}

// The framework's replace would remove an empty folder to put the file in its place.
TEST_F(RenderFiles, AFolderInPlaceOfTheStateFileStaysAndTheRenderFails)
{
    const auto in = write("in.wav", host::makeDrumLoop(48000.0, 0.1));
    const auto out = dir.getChildFile("out.wav");
    const auto folder = dir.getChildFile("song.state");
    ASSERT_TRUE(folder.createDirectory());
    const auto run = orvel({ "render", in.getFullPathName(), out.getFullPathName(), "--save-state",
                             folder.getFullPathName() });
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.output.contains("is a folder, not a state file")) << run.output;
    EXPECT_TRUE(folder.isDirectory());
}

TEST_F(RenderFiles, AnInterruptedRenderLeavesTheOldFileAndNoTemporary)
{
    const auto in = longFile("in.wav", 30.0);
    const auto out = dir.getChildFile("out.wav");
    out.replaceWithText("the old render");
    const auto before = listing();

    // One-sample blocks make the render slow enough to catch it writing.
    const auto pid = start({ "render", in.getFullPathName(), out.getFullPathName(), "--block", "1" });
    // The old output already exists, so a further entry in the folder must be a file the render is
    // writing to. The loop looks every 10 ms, up to 1000 times, and gives up after about ten
    // seconds.
    bool writing = false;
    for (int i = 0; i < 1000 && !writing; ++i)
    {
        juce::Thread::sleep(10);
        writing = listing().size() > before.size();
    }
    ASSERT_TRUE(writing);
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The process must be seen to die of the signal itself. Ending with an ordinary exit code,
    // even a failing one, does not pass.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    EXPECT_EQ(out.loadFileAsString(), "the old render");
    EXPECT_EQ(listing(), before);
}

// Whenever the interrupt lands (before the output's temporary exists, just as
// it is made, while it is written, while the state is written, or after the
// end) no temporary stays behind.
TEST_F(RenderFiles, AnInterruptAtAnyMomentLeavesNoTemporary)
{
    const auto in = longFile("in.wav", 2.0);
    const auto out = dir.getChildFile("out.wav");
    const auto state = dir.getChildFile("song.state");
    // The whole command takes some tens of milliseconds, most of it starting up.
    for (int delay = 0; delay <= 60; delay += 2)
    {
        SCOPED_TRACE("interrupted after " + juce::String(delay) + " ms");
        // Both files go before each run, so whatever is found afterwards was made by this run and
        // not by the one before.
        out.deleteFile();
        state.deleteFile();
        const auto pid = start({ "render", in.getFullPathName(), out.getFullPathName(), "--block", "64",
                                 "--save-state", state.getFullPathName() });
        juce::Thread::sleep(delay);
        // The command may have finished by now. Until it is waited for, its process id stays
        // taken, so the signal cannot reach some other process.
        kill(pid, SIGINT);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        for (const auto& entry : listing())
            EXPECT_FALSE(entry.contains(".part")) << entry;
        // A run that beat the signal must have left both files. For an interrupted one nothing is
        // asked about them, since it may have stopped before, between or after the two.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        {
            EXPECT_TRUE(out.existsAsFile());
            EXPECT_TRUE(state.existsAsFile());
        }
    }
}

TEST_F(RenderFiles, SaveStateOntoTheInputOrTheOutputIsAUsageError)
{
    const auto in = write("in.wav", host::makeDrumLoop(48000.0, 0.1));
    const auto out = dir.getChildFile("out.wav");
    const auto before = bytesOf(in);
    for (const auto& target : { in, out })
    {
        const auto run = orvel({ "render", in.getFullPathName(), out.getFullPathName(), "--save-state",
                                 target.getFullPathName() });
        // Bad usage exits with 2, while a render that was tried and failed exits with 1. The
        // refusal has to come before any writing: the input keeps its bytes and no output appears.
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(run.output.contains("--save-state needs a file of its own")) << run.output;
        EXPECT_EQ(bytesOf(in), before);
        EXPECT_FALSE(out.exists());
    }
}

// The byte offset of a chunk's size field in a RIFF file.
size_t sizeFieldOf(const juce::MemoryBlock& bytes, const char* id)
{
    const auto* data = static_cast<const char*>(bytes.getData());
    // The search starts after the 12 bytes of RIFF, size and WAVE, and goes byte by byte to the
    // first match. The bound leaves room for the id and its size field, so a file that ends right
    // after a chunk header still works: with "data" at 36 in 44 bytes, the result is 40.
    for (size_t i = 12; i + 8 <= bytes.getSize(); ++i)
        if (std::memcmp(data + i, id, 4) == 0)
            return i + 4;
    ADD_FAILURE() << "no chunk " << id;
    return 0;
}

void putLittleEndian(juce::MemoryBlock& bytes, size_t at, juce::uint32 value)
{
    // The lowest byte goes first, as RIFF wants it: 0xfffffff0 is stored as f0 ff ff ff. The block
    // must already reach four bytes past the offset.
    for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<size_t>(k)] = static_cast<char>((value >> (8 * k)) & 0xff);
}

TEST_F(RenderFiles, ARenderTakesWhatTheFileHoldsWhateverItsHeaderClaims)
{
    // 24-bit stereo: six bytes a frame.
    const auto whole = bytesOf(write("whole.wav", host::makeDrumLoop(48000.0, 0.2), 24));
    // The samples begin right after the four bytes of the size field.
    const auto dataAt = sizeFieldOf(whole, "data") + 4;
    const int frames = 9600;
    // Nothing may follow the samples, or the cuts below would not fall where they are meant to.
    // 0.2 seconds at 48000 is 9600 frames, or 57600 bytes.
    ASSERT_EQ(whole.getSize(), dataAt + frames * 6u);

    struct Case
    {
        const char* name;
        size_t keptBytes;       // of the whole file
        juce::uint32 claimedData; // bytes the data chunk claims
        int expectedFrames;
    };
    // The expected frames follow from the bytes kept, not from those claimed. The last case keeps
    // 28804 bytes of samples: 4800 whole frames and four bytes over, which are no frame and must
    // be dropped.
    const Case cases[] = {
        { "header only, claiming 4 GB", dataAt, 0xfffffff0u, 0 },
        { "19 KB claiming ten minutes", dataAt + 3200 * 6, 600u * 48000u * 6u, 3200 },
        { "cut in the middle", dataAt + 4800 * 6 + 4, frames * 6u, 4800 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        juce::MemoryBlock bytes(whole.getData(), c.keptBytes);
        // The size of the whole RIFF at offset 4 is overstated too, so neither header field gives
        // away the true length.
        putLittleEndian(bytes, 4, 0xffffffffu - 8u);
        putLittleEndian(bytes, sizeFieldOf(bytes, "data"), c.claimedData);
        const auto in = dir.getChildFile("lying.wav");
        in.replaceWithData(bytes.getData(), bytes.getSize());
        const auto out = dir.getChildFile("out.wav");

        const auto run = orvel({ "render", in.getFullPathName(), out.getFullPathName() });
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.output.contains("ends early")) << run.output;
        host::AudioFile result;
        ASSERT_TRUE(host::readAudioFile(out, result).wasOk());
        EXPECT_EQ(result.samples.getNumSamples(), c.expectedFrames);
    }
}

TEST_F(RenderFiles, ALongRenderTakesNoMoreMemoryThanAShortOne)
{
    // Comparing two runs takes out what the program needs merely to start. What remains is the
    // growth that comes with the length of the input.
    const auto shortPeak = peakMemoryOfRender(longFile("short.wav", 1.0));
    const auto longPeak = peakMemoryOfRender(longFile("long.wav", 180.0));
    // Three minutes of stereo floats alone are 69 MB; the whole render may grow by a few pages.
    EXPECT_LT(longPeak - shortPeak, 8 * 1024) << shortPeak << " kB against " << longPeak << " kB";
}

TEST_F(RenderFiles, NoProgressBarWhenStandardErrorIsNoTerminal)
{
    const auto in = longFile("in.wav", 8.0);
    const auto run = orvel({ "render", in.getFullPathName(), dir.getChildFile("out.wav").getFullPathName() });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.output.contains("[#")) << run.output;
    EXPECT_FALSE(run.output.contains("%")) << run.output;
}

TEST_F(RenderFiles, AStateOrPresetThePlugInIgnoresFailsTheRender)
{
    const auto in = write("in.wav", host::makeDrumLoop(48000.0, 0.1));
    const auto out = dir.getChildFile("out.wav");
    const auto garbage = dir.getChildFile("garbage.state");
    garbage.replaceWithText("not a state at all");
    // This is properly wrapped as JUCE state but has a foreign root element, so it gets past the
    // check of the wrapping that the plain text fails.
    juce::MemoryBlock foreign;
    juce::AudioProcessor::copyXmlToBinary(juce::XmlElement("SomeoneElse"), foreign);
    const auto other = dir.getChildFile("other.state");
    other.replaceWithData(foreign.getData(), foreign.getSize());
    // The fixture points HOME at the test folder, so the command looks for user presets under it.
    const auto presets = dir.getChildFile(".config/Application Support/Veltrane/Veltrane Orvel/Presets");
    presets.createDirectory();
    presets.getChildFile("Broken.xml").replaceWithText("<ORVL_PRESET><PARAM");

    const std::pair<juce::StringArray, const char*> cases[] = {
        { { "--state", garbage.getFullPathName() }, "did not take this state" },
        { { "--state", other.getFullPathName() }, "did not take this state" },
        { { "--preset", "Broken" }, "the preset 'Broken' did not load" },
    };
    for (const auto& [options, says] : cases)
    {
        juce::StringArray args { "render", in.getFullPathName(), out.getFullPathName() };
        args.addArray(options);
        const auto run = orvel(args);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(run.output.contains(says)) << run.output;
        EXPECT_FALSE(out.exists());
    }
}

// A WAV header of one format chunk and an empty data chunk.
juce::MemoryBlock wavHeader(juce::uint16 tag, juce::uint16 bits)
{
    juce::MemoryOutputStream out;
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 for WAVE, 8 + 16 for the format chunk and 8 for the
    // empty data chunk.
    out.writeInt(36);
    out.write("WAVEfmt ", 8);
    out.writeInt(16);
    out.writeShort(static_cast<short>(tag));
    out.writeShort(2);
    out.writeInt(48000);
    // Bytes per second, then bytes per frame. For 64 bits in two channels that is 768000 and 16.
    out.writeInt(48000 * 2 * bits / 8);
    out.writeShort(static_cast<short>(2 * bits / 8));
    out.writeShort(static_cast<short>(bits));
    out.write("data", 4);
    out.writeInt(0);
    return out.getMemoryBlock();
}

// An AIFF-C header whose COMM chunk names a compression.
juce::MemoryBlock aiffCHeader(const char* compression)
{
    // AIFF stores its numbers big-endian, hence other write calls than in wavHeader.
    juce::MemoryOutputStream out;
    out.write("FORM", 4);
    out.writeIntBigEndian(4 + 8 + 24 + 8 + 8);
    out.write("AIFCCOMM", 8);
    out.writeIntBigEndian(24);
    out.writeShortBigEndian(2);
    out.writeIntBigEndian(0);
    out.writeShortBigEndian(16);
    // AIFF keeps the sample rate as an 80-bit extended float. C++ has no portable type for that,
    // so the bytes are spelled out.
    const unsigned char rate48k[10] = { 0x40, 0x0e, 0xbb, 0x80, 0, 0, 0, 0, 0, 0 };
    out.write(rate48k, 10);
    out.write(compression, 4);
    out.write("SSND", 4);
    out.writeIntBigEndian(8);
    out.writeIntBigEndian(0);
    out.writeIntBigEndian(0);
    return out.getMemoryBlock();
}

TEST_F(RenderFiles, FilesThatCannotBeRenderedSayWhy)
{
    const auto good = write("good.wav", host::makeDrumLoop(48000.0, 0.1), 24);
    const auto folder = dir.getChildFile("folder.wav");
    folder.createDirectory();
    const auto wide = dir.getChildFile("double.wav");
    // Tag 3 means floating-point samples in WAV. The data chunk can stay empty, because the format
    // alone has to be the reason for refusal.
    const auto doubles = wavHeader(3, 64);
    wide.replaceWithData(doubles.getData(), doubles.getSize());
    const auto mulaw = dir.getChildFile("mulaw.aif");
    const auto ulaw = aiffCHeader("ulaw");
    mulaw.replaceWithData(ulaw.getData(), ulaw.getSize());
    const auto out = dir.getChildFile("out.wav");

    struct Case
    {
        juce::StringArray args;
        int exitCode;
        const char* says;
    };
    // Files that cannot be read or written as asked exit with 1, and numbers beyond the allowed
    // range with 2. The folder serves both as an input and as an output.
    const Case cases[] = {
        { { "render", folder.getFullPathName(), out.getFullPathName() }, 1, "is a folder" },
        { { "render", wide.getFullPathName(), out.getFullPathName() }, 1, "64-bit floating-point WAV" },
        { { "render", mulaw.getFullPathName(), out.getFullPathName() }, 1, "AIFF-C file compressed as 'ulaw'" },
        { { "render", good.getFullPathName(), dir.getChildFile("out.aiff").getFullPathName(), "--float" }, 1,
          "cannot store 32-bit samples" },
        { { "render", good.getFullPathName(), folder.getFullPathName() }, 1, "is a folder" },
        { { "render", good.getFullPathName(), out.getFullPathName(), "--block", "2000000" }, 2, "--block takes at most" },
        { { "signal", out.getFullPathName(), "--seconds", "100000" }, 2, "more than this program holds" },
        { { "signal", out.getFullPathName(), "--rate", "999999999" }, 2, "more than this program holds" },
    };
    for (const auto& c : cases)
    {
        const auto run = orvel(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.joinIntoString(" ") << "\n" << run.output;
        EXPECT_TRUE(run.output.contains(c.says)) << c.args.joinIntoString(" ") << "\n" << run.output;
        EXPECT_FALSE(out.exists()) << c.args.joinIntoString(" ");
        EXPECT_FALSE(dir.getChildFile("out.aiff").exists());
    }
}
} // namespace
