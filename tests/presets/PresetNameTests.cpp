#include "presets/PresetTestSupport.h"

namespace presets_test
{
namespace
{
const char* const kDecoy = R"(<ORVL_PRESET><PARAM id="gain" value="0.9"/></ORVL_PRESET>)";

juce::StringArray everyFileUnder(const juce::File& folder)
{
    juce::StringArray paths;
    for (const auto& file : folder.findChildFiles(juce::File::findFilesAndDirectories, true))
        paths.add(file.getFullPathName() + ":" + file.loadFileAsString());
    paths.sort(false);
    return paths;
}

// The names a preset file could be reached by from outside the folder, each
// with a decoy preset where a plain join of folder and name would land.
TEST_F(PresetTest, NamesThatLeaveTheFolderAreRefusedByLoadSaveAndRemove)
{
    const auto folder = PresetManager::presetsFolder();
    const juce::String names[] = {
        "a/b",   "a\\b",  "/abs",  "..",   ".",   "../x",      "..\\x", "C:\\x",
        "sub/../y", "./z", "~",    "~x",   "~root/x", home.folder().getFullPathName() + "/outside",
    };

    folder.getChildFile("a").createDirectory();
    folder.getChildFile("sub").createDirectory();
    for (const auto& name : names)
    {
        const auto decoy = folder.getChildFile(name + ".xml");
        if (decoy.isAChildOf(home.folder()))
            decoy.replaceWithText(kDecoy);
    }
    presets.load("Bass Glue");
    const auto values = allValues(proc);
    const auto files = everyFileUnder(home.folder());

    for (const auto& name : names)
    {
        SCOPED_TRACE(name.toStdString());
        presets.load(name);
        EXPECT_EQ(allValues(proc), values);
        EXPECT_EQ(presets.currentName(), "Bass Glue");

        EXPECT_FALSE(presets.save(name));
        EXPECT_EQ(presets.currentName(), "Bass Glue");

        EXPECT_FALSE(presets.remove(name));
        EXPECT_EQ(everyFileUnder(home.folder()), files);
    }
}

TEST_F(PresetTest, OddButPlainNamesAreFiles)
{
    const juce::String names[] = { "..x", "a.b", "x..", "Bass Glue 2 (old)",
                                   juce::CharPointer_UTF8("\xc3\xbc" "n" "\xc3\xaf" "code") };
    for (const auto& name : names)
    {
        SCOPED_TRACE(name.toStdString());
        setPlainValue(proc, "ratio", 0.3f);
        ASSERT_TRUE(presets.save(name));
        EXPECT_TRUE(PresetManager::presetsFolder().getChildFile(name + ".xml").existsAsFile());
        EXPECT_TRUE(presets.userNames().contains(name));

        presets.load("Default");
        presets.load(name);
        EXPECT_EQ(presets.currentName(), name);
        EXPECT_NEAR(plainValue(proc, "ratio"), 0.3f, 1.0e-6f);

        EXPECT_TRUE(presets.remove(name));
        EXPECT_FALSE(PresetManager::presetsFolder().getChildFile(name + ".xml").exists());
    }
}
} // namespace
} // namespace presets_test
