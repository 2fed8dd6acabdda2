/*
 * Saves presets under normal and hostile conditions and inspects what is left on disk. Successful
 * saves are checked for the stored name and the exact bytes; failing ones for three things: a
 * false result, an unchanged current name and an untouched old file. Write failures come from
 * file-size limits, from a child process killed while saving, and from folders or files placed
 * where the preset or its folder should go. Folder listings take in files of any ending, so
 * leftover temporaries show up.
 */
#include "presets/PresetTestSupport.h"

#include "support/FileSizeLimit.h"

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace presets_test
{
namespace
{
// Keeps the bytes as they are, with no text decoding. An unreadable file gives an empty string, so
// a caller that compares two files should first make sure one is not empty.
std::string bytesOf(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return { static_cast<const char*>(bytes.getData()), bytes.getSize() };
}

juce::StringArray fileNamesIn(const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& file : folder.findChildFiles(juce::File::findFilesAndDirectories, false))
        names.add(file.getFileName());
    names.sort(false);
    return names;
}

TEST_F(PresetTest, SaveSuffixesFactoryNamesOnceAndCaseSensitively)
{
    // A factory name gains " (user)". "default" differs in case and stays as typed, and "Default
    // (user)" is itself no factory name, so it gains no second suffix.
    const std::pair<const char*, const char*> cases[] = {
        { "Default", "Default (user)" },
        { "default", "default" },
        { "Vocal Smooth", "Vocal Smooth (user)" },
        { "Default (user)", "Default (user)" },
    };
    for (const auto& [typed, stored] : cases)
    {
        SCOPED_TRACE(typed);
        // Starting without a folder lets the listing below demand exactly one file.
        PresetManager::presetsFolder().deleteRecursively();
        presets.load("Bass Glue");

        EXPECT_TRUE(presets.save(typed));

        EXPECT_EQ(presets.currentName(), stored);
        EXPECT_EQ(fileNamesIn(PresetManager::presetsFolder()), juce::StringArray(juce::String(stored) + ".xml"));
    }
}

TEST_F(PresetTest, SaveOverwritesAnExistingPresetWithoutAsking)
{
    setPlainValue(proc, "gain", 0.2f);
    ASSERT_TRUE(presets.save("Mine"));
    setPlainValue(proc, "gain", 0.8f);
    EXPECT_TRUE(presets.save("Mine"));

    presets.load("Default");
    presets.load("Mine");
    EXPECT_NEAR(plainValue(proc, "gain"), 0.8f, 1.0e-6f);
    EXPECT_EQ(fileNamesIn(PresetManager::presetsFolder()), juce::StringArray("Mine.xml"));
}

TEST_F(PresetTest, SavedFileMatchesTheCommittedBytes)
{
    // All eleven are set so that the bytes do not depend on parameter defaults. The values include
    // both ends of the range and 0.0001, a single knob step, which tests how small numbers are
    // written.
    setValues(proc, { { "gain", 0.42f },
                      { "ratio", 0.25f },
                      { "threshold", 0.0f },
                      { "attack", 0.0001f },
                      { "release", 1.0f },
                      { "armode", 1.0f },
                      { "meter", 2.0f },
                      { "sidechain", 1.0f },
                      { "lowcut", 2.0f },
                      { "parallel", 0.4f },
                      { "bypass", 1.0f } });
    ASSERT_TRUE(presets.save("Fixture"));

    // Any change to the written format, even in whitespace or attribute order, fails here.
    const auto expected = bytesOf(juce::File(ORVL_PRESET_FIXTURES).getChildFile("saved-preset.xml"));
    // A missing fixture reads as empty; stopping here separates that from a real difference.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(bytesOf(PresetManager::presetsFolder().getChildFile("Fixture.xml")), expected);
}

TEST_F(PresetTest, FailedWriteKeepsTheOldFileAndTheOldName)
{
    // 0: the first write is refused with an error; 100: it stops part-way.
    for (const rlim_t limit : { rlim_t { 0 }, rlim_t { 100 } })
    {
        SCOPED_TRACE(static_cast<int>(limit));
        PresetManager::presetsFolder().deleteRecursively();
        setPlainValue(proc, "gain", 0.2f);
        ASSERT_TRUE(presets.save("Mine"));
        const auto file = PresetManager::presetsFolder().getChildFile("Mine.xml");
        const auto before = bytesOf(file);
        // The preset must be longer than the larger limit, or the save under 100 bytes would
        // simply succeed.
        ASSERT_GT(before.size(), 100u);
        presets.load("Room Crush");

        bool saved = true;
        {
            // The limit covers the save alone; the block ends before the checks and before the
            // next round writes its files.
            const testsupport::FileSizeLimit tiny(limit);
            saved = presets.save("Mine");
        }

        EXPECT_FALSE(saved);
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(presets.currentName(), "Room Crush");
        // The partly written temporary must be gone as well.
        EXPECT_EQ(fileNamesIn(PresetManager::presetsFolder()), juce::StringArray("Mine.xml"));
    }
}

// A save cut off part-way, as by a crash or a kill: a child process is ended
// by the file-size signal in the middle of writing.
TEST_F(PresetTest, ASaveCutOffLeavesTheOldFileAndNoStrayPreset)
{
    setPlainValue(proc, "gain", 0.2f);
    ASSERT_TRUE(presets.save("Mine"));
    const auto file = PresetManager::presetsFolder().getChildFile("Mine.xml");
    const auto before = bytesOf(file);

    // The child works on its own copy of the processor but on the same files, so its gain of 0.7
    // can reach the parent only through the disk.
    const auto child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The default action ends the process. If the signal were ignored, the write would return
        // an error instead, which is the case the previous test covers.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit tiny { 0, 0 }; // the first write ends the process
        setrlimit(RLIMIT_FSIZE, &tiny);
        setPlainValue(proc, "gain", 0.7f);
        presets.save("Mine");
        // Reached only if the save survived the limit; the parent's signal check then fails. _exit
        // skips destructors, so the child cannot delete the temporary home that the parent still
        // uses.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves that the child died from the size limit and not from something else, so the state on
    // disk really is that of a save cut short.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);

    const auto left = fileNamesIn(PresetManager::presetsFolder());
    ASSERT_EQ(left.size(), 2) << left.joinIntoString(", ").toStdString(); // the preset and the cut-off temporary
    EXPECT_TRUE(left.contains("Mine.xml"));
    EXPECT_EQ(bytesOf(file), before);
    // The temporary stays on disk but must not be offered as a preset.
    EXPECT_EQ(presets.userNames(), juce::StringArray("Mine"));
}

TEST_F(PresetTest, SaveFailsWhenTheFileCannotTakeThePresetsPlace)
{
    // A folder where the file should go, with something in it or empty (which
    // the framework's replace would remove): the final swap is refused.
    const auto blocker = PresetManager::presetsFolder().getChildFile("Mine.xml");
    for (const bool empty : { false, true })
    {
        SCOPED_TRACE(empty ? "empty folder" : "folder with a file");
        // Clears the blocker of the previous round, so the second one starts with a truly empty
        // folder.
        blocker.deleteRecursively();
        if (empty)
            blocker.createDirectory();
        else
            blocker.getChildFile("keep").create();
        presets.load("Rap-ish");

        EXPECT_FALSE(presets.save("Mine"));
        EXPECT_TRUE(blocker.isDirectory());
        EXPECT_EQ(blocker.getChildFile("keep").existsAsFile(), !empty);
        EXPECT_EQ(presets.currentName(), "Rap-ish");
        // The blocking folder itself is the one entry allowed; the temporary written before the
        // refused swap has to be removed.
        EXPECT_EQ(fileNamesIn(PresetManager::presetsFolder()), juce::StringArray("Mine.xml"));
    }
}

TEST_F(PresetTest, SaveFailsWhenThePresetsFolderCannotBeMade)
{
    const auto folder = PresetManager::presetsFolder();
    // The new home does not contain the parent yet, and the blocking file needs it.
    folder.getParentDirectory().createDirectory();
    folder.replaceWithText("a file in the folder's place");
    presets.load("Rap-ish");

    EXPECT_FALSE(presets.save("Mine"));
    EXPECT_EQ(folder.loadFileAsString(), "a file in the folder's place");
    EXPECT_EQ(presets.currentName(), "Rap-ish");
}

TEST_F(PresetTest, RemoveDeletesUserFilesOnlyAndKeepsTheName)
{
    // A user file with a factory name: remove must refuse by name, even though there is a file it
    // could delete.
    writePresetFile("Default", "<ORVL_PRESET/>");
    for (const auto& preset : PresetManager::factory())
        EXPECT_FALSE(presets.remove(preset.name)) << preset.name;
    EXPECT_TRUE(PresetManager::presetsFolder().getChildFile("Default.xml").existsAsFile());

    ASSERT_TRUE(presets.save("Mine"));
    EXPECT_TRUE(presets.remove("Mine"));
    EXPECT_FALSE(PresetManager::presetsFolder().getChildFile("Mine.xml").exists());
    // The current name outlives its file; removing a preset does not switch to another one.
    EXPECT_EQ(presets.currentName(), "Mine");
}
} // namespace
} // namespace presets_test
