/*
 * Checks which names the preset manager accepts, by running load, save, remove and the user list
 * on each. For refused names, decoy files and a snapshot of the whole temporary home show whether
 * any call read, wrote or deleted something. Accepted names go through a full round of save, list,
 * load and remove. Length limits are taken from the file system itself and counted in bytes, not
 * characters.
 */
#include "presets/PresetTestSupport.h"

#include <unistd.h>

namespace presets_test
{
namespace
{
// A well-formed preset, so a load that reached it would succeed and move gain to 0.9 instead of
// failing for some other reason.
const char* const kDecoy = R"(<ORVL_PRESET><PARAM id="gain" value="0.9"/></ORVL_PRESET>)";

// Each entry joins path and content, so comparing two lists reveals files that were added, deleted
// or rewritten, at any depth. Sorting removes the dependence on directory order.
juce::StringArray everyFileUnder(const juce::File& folder)
{
    juce::StringArray paths;
    for (const auto& file : folder.findChildFiles(juce::File::findFilesAndDirectories, true))
        paths.add(file.getFullPathName() + ":" + file.loadFileAsString());
    paths.sort(false);
    return paths;
}

// The longest file name the presets folder's file system takes, in bytes.
int nameLimit(const juce::File& folder)
{
    // pathconf needs an existing path; for a missing folder it would return -1.
    folder.createDirectory();
    return static_cast<int>(pathconf(folder.getFullPathName().toRawUTF8(), _PC_NAME_MAX));
}

// A name of exactly this many UTF-8 bytes, mostly two-byte letters.
juce::String nameOfBytes(int bytes)
{
    juce::String name;
    // For 251 bytes the loop adds 125 letters, 250 bytes, and the odd byte left over becomes an
    // "x".
    for (int i = 0; i + 2 <= bytes; i += 2)
        name << juce::String(juce::CharPointer_UTF8("\xc3\xa9"));
    if (bytes % 2 != 0)
        name << "x";
    return name;
}

// Names that would leave the folder, and names the Windows build could not
// store as a plain file of their own: each is refused on every platform, with
// a decoy file where a plain join of folder and name would land.
TEST_F(PresetTest, NamesThatAreNoPlainFileEverywhereAreRefusedByLoadSaveRemoveAndTheList)
{
    const auto folder = PresetManager::presetsFolder();
    const juce::String names[] = {
        "a/b", "a\\b", "/abs", "..", ".", "../x", "..\\x", "C:\\x", "sub/../y", "./z", "~root/x",
        home.folder().getFullPathName() + "/outside",
        "", "a<b", "a>b", "a:b", "a\"b", "a|b", "a?b", "a*b", "tab\there", "line\nbreak",
        juce::String::charToString(0x1f) + "unit", "dot.", "space ", "CON", "con", "Prn", "aux", "NUL", "COM1",
        "com9", "LPT1", "lpt9", "NUL.txt", "con.tar.gz", "CON .x",
    };

    // Real folders, so that "a/b" and "sub/../y" lead to places that exist.
    folder.getChildFile("a").createDirectory();
    folder.getChildFile("sub").createDirectory();
    for (const auto& name : names)
    {
        const auto decoy = juce::File(folder.getFullPathName() + "/" + name + ".xml");
        // The check on the home folder keeps the test from writing a decoy outside it.
        if (decoy.isAChildOf(home.folder()) && !name.containsChar('\n'))
            decoy.replaceWithText(kDecoy);
    }
    presets.load("Bass Glue");
    const auto values = allValues(proc);
    // Taken after the decoys are in place; later calls must leave this exact state.
    const auto files = everyFileUnder(home.folder());
    const auto listed = presets.userNames();

    for (const auto& name : names)
    {
        SCOPED_TRACE(name.toStdString());
        // The list was read with the decoys on disk, so it has to filter by name and not just by
        // the .xml ending.
        EXPECT_FALSE(listed.contains(name));

        presets.load(name);
        EXPECT_EQ(allValues(proc), values);
        EXPECT_EQ(presets.currentName(), "Bass Glue");

        EXPECT_FALSE(presets.save(name));
        EXPECT_EQ(presets.currentName(), "Bass Glue");

        // The unchanged snapshot covers load, save and remove together: the decoy is still there
        // and save added nothing.
        EXPECT_FALSE(presets.remove(name));
        EXPECT_EQ(everyFileUnder(home.folder()), files);
    }
}

TEST_F(PresetTest, NamesAUserCanTypeSaveListLoadAndRemove)
{
    // With a limit of 255 bytes this gives 251. The two names built from it cover an odd and an
    // even byte count.
    const auto longest = nameLimit(PresetManager::presetsFolder()) - 4; // room for ".xml"
    const juce::String names[] = {
        "~", "~x", "~root", "..x", "a.b", "Bass Glue 2 (old)", " leading space", "COM10", "COM0", "LPT",
        "CONSOLE", "CON x", "xNUL", "100% #1 & [b] {c} 'd' ;e= +f, @g! $h ^i `j",
        juce::CharPointer_UTF8("\xc3\xbc" "n" "\xc3\xaf" "code"), juce::CharPointer_UTF8("\xe5\xa3\x93\xe7\xb8\xae"),
        juce::CharPointer_UTF8("Drums \xf0\x9f\xa5\x81"), nameOfBytes(longest), nameOfBytes(longest - 1),
    };
    for (const auto& name : names)
    {
        SCOPED_TRACE(name.toStdString());
        setPlainValue(proc, "ratio", 0.3f);
        ASSERT_TRUE(presets.save(name));
        // Joined by hand as in writePresetFile, since some of these names begin with "~".
        const auto file = juce::File(PresetManager::presetsFolder().getFullPathName() + "/" + name + ".xml");
        EXPECT_TRUE(file.existsAsFile());
        EXPECT_TRUE(presets.userNames().contains(name));

        // Without this the name and ratio would still stand from the save, and a load that did
        // nothing would pass.
        presets.load("Default");
        presets.load(name);
        EXPECT_EQ(presets.currentName(), name);
        EXPECT_NEAR(plainValue(proc, "ratio"), 0.3f, 1.0e-6f);

        EXPECT_TRUE(presets.remove(name));
        EXPECT_FALSE(file.exists());
        EXPECT_TRUE(presets.userNames().isEmpty());
    }
}
TEST_F(PresetTest, ANameTooLongForTheFileSystemSavesNothing)
{
    // One byte too many: at a limit of 255 this is 252 bytes, and 256 with ".xml".
    const auto tooLong = nameOfBytes(nameLimit(PresetManager::presetsFolder()) - 3);
    presets.load("Rap-ish");

    EXPECT_FALSE(presets.save(tooLong));
    EXPECT_EQ(presets.currentName(), "Rap-ish");
    // Folders and files of any ending count here, so a leftover temporary would fail the test too.
    EXPECT_TRUE(PresetManager::presetsFolder().findChildFiles(juce::File::findFilesAndDirectories, false).isEmpty());
}
} // namespace
} // namespace presets_test
