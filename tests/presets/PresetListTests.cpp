/*
 * Checks which presets the manager lists, loads, removes and steps through. The tests work on a
 * presets folder beneath a temporary home, fill it with files, links and special entries, and
 * compare the names that come back. The list is the factory names in fixed order followed by the
 * sorted user names, and stepping walks that same list as a ring. A load that fails must leave
 * both the current name and the parameter values alone.
 */
#include "presets/PresetTestSupport.h"

#include "presets/PresetFiles.h"

#include <sys/stat.h>
#include <unistd.h>

namespace presets_test
{
namespace
{
// The order counts as well as the names: it is compared with the start of the full list, and the
// stepping cases rely on it.
const juce::StringArray kFactoryNames { "Default",    "Vocal Smooth",   "Rap-ish",       "Bass Glue",
                                        "Room Crush", "Parallel Crush", "Mix Bus Gentle" };

void writeUserPresets(const juce::StringArray& names)
{
    for (const auto& name : names)
        writePresetFile(name, R"(<ORVL_PRESET><PARAM id="gain" value="0.5"/></ORVL_PRESET>)");
}

TEST_F(PresetTest, PresetsFolderFollowsHomeAndIsNotCreated)
{
    EXPECT_EQ(PresetManager::presetsFolder(),
              home.folder().getChildFile(".config/Application Support/Veltrane/Veltrane Orvel/Presets"));
    {
        // A second home inside this block moves the folder at once, and the end of the block
        // brings the first one back. The path therefore has to be worked out on each call and
        // cannot be kept from an earlier one.
        TemporaryHome other;
        EXPECT_TRUE(PresetManager::presetsFolder().isAChildOf(other.folder()));
    }
    EXPECT_TRUE(PresetManager::presetsFolder().isAChildOf(home.folder()));
    EXPECT_FALSE(PresetManager::presetsFolder().exists());
}

TEST_F(PresetTest, CurrentNameIsDefaultWhenNewAndWhenARestoreBringsNone)
{
    EXPECT_EQ(presets.currentName(), "Default");

    presets.load("Bass Glue");
    // A manager built later on the same parameter state knows the name too, so the name is kept in
    // that state and not in the manager.
    PresetManager second(proc.apvts);
    EXPECT_EQ(second.currentName(), "Bass Glue");

    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary(juce::XmlElement("Orvl"), chunk);
    proc.setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    EXPECT_EQ(presets.currentName(), "Default");
}

TEST_F(PresetTest, IsFactoryComparesTheWholeNameExactly)
{
    const std::pair<const char*, bool> cases[] = {
        { "Default", true },   { "Mix Bus Gentle", true }, { "Rap-ish", true },       { "default", false },
        { "Default ", false }, { " Default", false },      { "Default (user)", false }, { "", false },
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(presets.isFactory(name), expected) << '"' << name << '"';
}

TEST_F(PresetTest, UserNamesAreXmlFilesSortedIgnoringCase)
{
    EXPECT_TRUE(presets.userNames().isEmpty());
    EXPECT_EQ(presets.allNames(), kFactoryNames);

    writeUserPresets({ "beta", "Alpha", "gamma", ".hidden" });
    PresetManager::presetsFolder().getChildFile("notes.txt").replaceWithText("not a preset");
    // A directory can carry the right ending too, and must not be taken for a preset.
    PresetManager::presetsFolder().getChildFile("folder.xml").createDirectory();

    const juce::StringArray expected { ".hidden", "Alpha", "beta", "gamma" };
    EXPECT_EQ(presets.userNames(), expected);

    auto all = kFactoryNames;
    all.addArray(expected);
    EXPECT_EQ(presets.allNames(), all);
}

// The name includes its ending, and the target need not exist. A failed assertion leaves only this
// helper, and the calling test runs on.
void link(const juce::String& name, const juce::File& target)
{
    ASSERT_TRUE(target.createSymbolicLink(PresetManager::presetsFolder().getChildFile(name), true)) << name;
}

// A well-formed preset of exactly this many bytes.
juce::String presetOfBytes(juce::int64 bytes)
{
    // Fills the gap before the closing tag with spaces, which keeps the XML well-formed. The text
    // is plain ASCII, so characters and bytes count the same; the size asked for must be at least
    // that of head and tail together.
    const juce::String head = R"(<ORVL_PRESET><PARAM id="gain" value="0.25"/>)";
    const juce::String tail = "</ORVL_PRESET>";
    return head + juce::String::repeatedString(" ", static_cast<int>(bytes) - head.length() - tail.length()) + tail;
}

// Everything that may lie in a presets folder: what lists must load and remove.
TEST_F(PresetTest, EveryListedNameLoadsAndRemovesAndNothingElseLists)
{
    const auto folder = PresetManager::presetsFolder();
    writeUserPresets({ "plain", ".hidden", "~tilde" });
    // The limit itself is still allowed: this file is listed below, and the next one, a single
    // byte longer, is not.
    writePresetFile("at cap", presetOfBytes(orvel::maxPresetFileBytes));
    writePresetFile("over cap", presetOfBytes(orvel::maxPresetFileBytes + 1));
    writePresetFile("damaged", "<ORVL_PRESET><PARAM");
    link("linked.xml", folder.getChildFile("plain.xml"));
    link("zero.xml", juce::File("/dev/zero"));
    link("dangling.xml", folder.getChildFile("nowhere"));
    // Opening a FIFO for reading waits until somebody writes to it, so code that opened this entry
    // to look inside would hang.
    ASSERT_EQ(mkfifo(folder.getChildFile("fifo.xml").getFullPathName().toRawUTF8(), 0600), 0);
    for (const char* name : { "upper.XML", "mixed.Xml", "x.xml.bak", "x.xmlx", "notes.txt" })
        folder.getChildFile(name).replaceWithText(R"(<ORVL_PRESET><PARAM id="gain" value="0.5"/></ORVL_PRESET>)");
    // Bytes that are no UTF-8: the name cannot be given back to the file system.
    {
        // Goes through the C library because the name holds a byte that is no valid UTF-8 on its
        // own, which a juce::String could not pass on unchanged.
        const std::string raw = folder.getFullPathName().toStdString() + "/caf" + std::string(1, '\xe9') + ".xml";
        auto* f = std::fopen(raw.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(R"(<ORVL_PRESET><PARAM id="gain" value="0.5"/></ORVL_PRESET>)", f);
        std::fclose(f);
    }

    // The damaged file belongs in the list, as listing does not judge the content. It fails only
    // on loading, which keeps the name of the preset loaded before it, yet it can still be
    // removed.
    const juce::StringArray expected { ".hidden", "at cap", "damaged", "linked", "plain", "~tilde" };
    EXPECT_EQ(presets.userNames().joinIntoString("|"), expected.joinIntoString("|"));

    for (const auto& name : expected)
    {
        SCOPED_TRACE(name.toStdString());
        presets.load("Room Crush");
        presets.load(name);
        EXPECT_EQ(presets.currentName(), name == "damaged" ? "Room Crush" : name);
        // The link is removed before the preset it points to. That preset must still load and be
        // removed in the next round, so removing a link may not touch its target.
        EXPECT_TRUE(presets.remove(name));
        EXPECT_FALSE(presets.userNames().contains(name));
    }
}

// Load and list return at once for entries that would block or never end.
TEST_F(PresetTest, LoadReadsNoFifoDeviceOrOversizedFile)
{
    const auto folder = PresetManager::presetsFolder();
    writePresetFile("over cap", presetOfBytes(orvel::maxPresetFileBytes + 1));
    writePresetFile("at cap", presetOfBytes(orvel::maxPresetFileBytes));
    ASSERT_EQ(mkfifo(folder.getChildFile("fifo.xml").getFullPathName().toRawUTF8(), 0600), 0);
    link("zero.xml", juce::File("/dev/zero"));
    link("folder.xml", folder.getParentDirectory());

    for (const char* name : { "fifo", "zero", "over cap", "folder" })
    {
        SCOPED_TRACE(name);
        // Loading a known preset first gives a name and values to compare with, so a refused entry
        // that still changed something would be noticed.
        presets.load("Bass Glue");
        const auto values = allValues(proc);
        presets.load(name);
        EXPECT_EQ(presets.currentName(), "Bass Glue");
        EXPECT_EQ(allValues(proc), values);
    }

    // The largest allowed file still loads, so the refusal of the bigger one comes from the limit
    // and not from large files in general.
    presets.load("at cap");
    EXPECT_EQ(presets.currentName(), "at cap");
    EXPECT_NEAR(plainValue(proc, "gain"), 0.25f, 1.0e-6f);
}

struct StepCase
{
    juce::StringArray users;
    const char* from;
    int delta;
    const char* to;
};

TEST_F(PresetTest, StepWrapsThroughFactoryThenUserNames)
{
    const juce::StringArray users { "beta", "Alpha", "gamma" };
    // With the three user names the ring has ten places, Default at 0 and gamma at 9. One step
    // back from Default therefore wraps to gamma, and one step on from Mix Bus Gentle at 6 reaches
    // Alpha at 7.
    const StepCase cases[] = {
        { {}, "Default", +1, "Vocal Smooth" },
        { {}, "Default", -1, "Mix Bus Gentle" },
        { {}, "Mix Bus Gentle", +1, "Default" },
        { {}, "Rap-ish", -1, "Vocal Smooth" },
        { users, "Default", -1, "gamma" },
        { users, "Mix Bus Gentle", +1, "Alpha" },
        { users, "Alpha", +1, "beta" },
        { users, "Alpha", -1, "Mix Bus Gentle" },
        { users, "gamma", +1, "Default" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.from) + (c.delta > 0 ? " +1" : " -1") + " with " + c.users.joinIntoString(","));
        // Clears the files of the row before, or its user names would still take part in the ring.
        PresetManager::presetsFolder().deleteRecursively();
        writeUserPresets(c.users);
        presets.load(c.from);
        ASSERT_EQ(presets.currentName(), c.from);

        presets.step(c.delta);
        EXPECT_EQ(presets.currentName(), c.to);
    }
}

TEST_F(PresetTest, StepFromANameInNoListGoesToDefault)
{
    writeUserPresets({ "Alpha" });
    for (const int delta : { +1, -1 })
    {
        SCOPED_TRACE(delta);
        presets.load("Room Crush");
        // Saving makes the new name current, and removing the file does not change that. This
        // leaves a current name that stands in neither list, with no neighbours to step to.
        ASSERT_TRUE(presets.save("Gone"));
        ASSERT_TRUE(presets.remove("Gone"));
        ASSERT_EQ(presets.currentName(), "Gone");

        presets.step(delta);
        EXPECT_EQ(presets.currentName(), "Default");
        EXPECT_NEAR(plainValue(proc, "ratio"), 0.5f, 0.00005f);
    }
}
} // namespace
} // namespace presets_test
