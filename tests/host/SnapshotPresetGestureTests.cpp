/*
 * Drives the menu, the name dialog and the preset browser through --do gestures, then checks the
 * state the command prints at the end and the presets left on disk. The fixture's snapshot() turns
 * a list of gestures into one run and returns its exit code and lines, which CommandLines searches
 * by prefix. Window state lasts for one run, while preset files stay in the fixture's home for the
 * next run of the same test. Some tests build on that, so the order of their runs matters.
 */
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "presets/PresetTestSupport.h"
#include "support/RunOrvel.h"

// The keyboard and menu gestures of the snapshot command, on the display the test
// script provides, with the preset folder in a temporary home.
namespace
{
// Design positions: the menu icon, and in the browser opened under the name box the
// rows of a list with two user presets.
const juce::String menuIcon = "click:30,36";
// Both positions lie on one row, at y = 516; x decides whether the click meets the delete zone or
// the name.
const juce::String firstUserDeleteZone = "click:1260,516";
const juce::String firstUserName = "click:800,516";

struct CommandLines
{
    int exitCode;
    juce::StringArray lines;

    // The first match, or an empty string when the command printed no such line.
    juce::String startingWith(const juce::String& start) const
    {
        for (const auto& line : lines)
            if (line.startsWith(start))
                return line;
        return {};
    }

    // Keeps the printed order, which is the order on screen that the browser test compares, and
    // drops the prefix. Empty if no row was printed.
    juce::StringArray rows() const
    {
        juce::StringArray found;
        for (const auto& line : lines)
            if (line.startsWith("browser row: "))
                found.add(line.fromFirstOccurrenceOf("browser row: ", false, false));
        return found;
    }
};

class PresetGestures : public testing::Test
{
protected:
    // The gestures act in the order given, within one run: an open menu or an armed row does not
    // last until the next call, so steps that depend on each other belong in one list. The image
    // is deleted on return; only the text is kept.
    CommandLines snapshot(const juce::StringArray& gestures, const juce::StringArray& environment = {})
    {
        juce::TemporaryFile png(".png");
        juce::StringArray args { "snapshot", png.getFile().getFullPathName(), "--print" };
        for (const auto& g : gestures)
            args.addArray({ "--do", g });
        const auto run = testsupport::runOrvelWith(environment, args);
        return { run.exitCode, juce::StringArray::fromLines(run.output) };
    }

    // GoogleTest builds the fixture anew for each test, so presets saved in one test are not seen
    // by another, while all runs inside a test share them.
    presets_test::TemporaryHome home;
};

TEST_F(PresetGestures, TheNameDialogSavesWhatIsTypedOnReturn)
{
    // The blanks around the typed name are dropped and the one inside stays, so the preset is
    // saved as "My Take".
    const auto run = snapshot({ menuIcon, "menu:1", "type:  My Take  ", "key:return" });
    ASSERT_EQ(run.exitCode, 0) << run.lines.joinIntoString("\n");
    EXPECT_EQ(run.startingWith("dialog: "), "dialog: hidden");
    EXPECT_EQ(run.startingWith("preset: "), "preset: My Take");
    EXPECT_EQ(run.startingWith("user presets on disk: "), "user presets on disk: My Take");
}

TEST_F(PresetGestures, EscapeAndCancelSaveNothing)
{
    // CANCEL at design (838, 350): panel (838, 277) is its middle.
    for (const auto& close : { juce::String("key:escape"), juce::String("click:838,350") })
    {
        const auto run = snapshot({ menuIcon, "menu:1", "type:Kept", close });
        ASSERT_EQ(run.exitCode, 0) << run.lines.joinIntoString("\n");
        EXPECT_EQ(run.startingWith("dialog: "), "dialog: hidden") << close;
        EXPECT_EQ(run.startingWith("user presets on disk: "), "user presets on disk: none") << close;
    }
    // The same steps without a closing gesture: the dialog stays open, so the hidden state above
    // is the work of escape and CANCEL.
    const auto open = snapshot({ menuIcon, "menu:1", "type:Kept" });
    EXPECT_EQ(open.startingWith("dialog: "), "dialog: shown");
}

TEST_F(PresetGestures, TheBrowserPrintsItsRowsWithTheArmedOne)
{
    // Written in reverse order on purpose of the check below: the browser lists them by name,
    // alpha before beta.
    presets_test::writePresetFile("beta", "<ORVL_PRESET/>");
    presets_test::writePresetFile("alpha", "<ORVL_PRESET/>");
    // A single click only arms the row; both files are still on disk afterwards.
    const auto run = snapshot({ firstUserDeleteZone }, { "ORVL_OPEN_PRESETS=1" });
    ASSERT_EQ(run.exitCode, 0) << run.lines.joinIntoString("\n");
    const juce::StringArray expected {
        "title FACTORY",
        "factory preset Default (current)",
        "factory preset Vocal Smooth",
        "factory preset Rap-ish",
        "factory preset Bass Glue",
        "factory preset Room Crush",
        "factory preset Parallel Crush",
        "factory preset Mix Bus Gentle",
        "title USER",
        "user preset alpha (armed)",
        "user preset beta",
        "action Save current settings as...",
    };
    EXPECT_EQ(run.rows(), expected);
    EXPECT_EQ(run.startingWith("user presets on disk: "), "user presets on disk: alpha, beta");

    // Arming ended with the previous run, so this one needs both clicks: the first arms alpha, the
    // second deletes it.
    const auto deleted = snapshot({ firstUserDeleteZone, firstUserDeleteZone }, { "ORVL_OPEN_PRESETS=1" });
    EXPECT_EQ(deleted.startingWith("user presets on disk: "), "user presets on disk: beta");
    EXPECT_TRUE(deleted.rows().contains("user preset beta"));

    // With alpha gone, beta has moved up to the first user row, so the same position now loads
    // beta.
    const auto loaded = snapshot({ firstUserName }, { "ORVL_OPEN_PRESETS=1" });
    EXPECT_EQ(loaded.startingWith("preset: "), "preset: beta");
    EXPECT_EQ(loaded.startingWith("browser: "), "browser: hidden");
    EXPECT_TRUE(loaded.rows().isEmpty()) << "a hidden browser prints no rows";
}

TEST_F(PresetGestures, MenuItemsAreChosenByIdAndTheMenuCanBeDismissed)
{
    const auto folder = PresetManager::presetsFolder();
    const auto revealed = snapshot({ menuIcon, "menu:4" });
    ASSERT_EQ(revealed.exitCode, 0) << revealed.lines.joinIntoString("\n");
    EXPECT_EQ(revealed.startingWith("revealed: "), "revealed: " + folder.getFullPathName());
    EXPECT_TRUE(folder.isDirectory());

    presets_test::writePresetFile("mine", "<ORVL_PRESET/>");
    // The two clicks move off Default first, so that returning to it is the work of menu item 3.
    const auto reset = snapshot({ "click:1350,36", "click:1350,36", menuIcon, "menu:3" });
    EXPECT_EQ(reset.startingWith("preset: "), "preset: Default");

    // One click goes from Default, the first entry, to mine, the last one: stepping back wraps
    // round. Dismissing the menu then leaves that preset loaded.
    const auto dismissed = snapshot({ "click:1310,36", menuIcon, "dismiss" });
    ASSERT_EQ(dismissed.exitCode, 0) << dismissed.lines.joinIntoString("\n");
    EXPECT_EQ(dismissed.startingWith("preset: "), "preset: mine");
    EXPECT_TRUE(PresetManager::presetsFolder().getChildFile("mine.xml").existsAsFile());
}

// The cases fall into two groups: gestures that are well formed but find no enabled item, open
// menu or focused component, and gestures whose argument is wrong. Each message repeats the
// gesture as given, then a colon, which is why the empty type: shows up as "type::".
TEST_F(PresetGestures, GesturesThatCannotActSaySo)
{
    struct Case
    {
        juce::StringArray gestures;
        const char* message;
    };
    const Case cases[] = {
        { { menuIcon, "menu:2" }, "gesture menu:2: item 2 of the menu is disabled" },
        { { menuIcon, "menu:5" }, "gesture menu:5: item 5 of the menu is disabled" },
        { { menuIcon, "menu:9" }, "gesture menu:9: the menu has no item 9" },
        { { "menu:1" }, "gesture menu:1: no menu is open" },
        { { "dismiss" }, "gesture dismiss: no menu is open" },
        { { "type:abc" }, "gesture type:abc: no component of a window has the keyboard focus" },
        { { "key:return" }, "gesture key:return: no component of a window has the keyboard focus" },
        { { "key:enter" }, "gesture key:enter: key takes the name of a key: return, escape, tab" },
        { { "menu:x" }, "gesture menu:x: menu takes the id of a menu item" },
        { { "dismiss:now" }, "gesture dismiss:now: dismiss takes no argument" },
        { { "type:" }, "gesture type:: type takes the text to type" },
    };
    for (const auto& c : cases)
    {
        const auto run = snapshot(c.gestures);
        EXPECT_NE(run.exitCode, 0) << c.message;
        EXPECT_TRUE(run.lines.joinIntoString("\n").contains(c.message))
            << c.message << "\n" << run.lines.joinIntoString("\n");
    }
}
} // namespace
