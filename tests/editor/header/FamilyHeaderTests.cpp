/*
 * Covers the header's layout, pointer handling, preset stepping and main menu, working on the
 * preset store and processor that the fixture supplies. Pointer tests move or press at design
 * coordinates, then read the hover zone, the current preset's name and the number of repaints.
 * Menu tests either inspect the entries of a built menu or deliver a result id without showing
 * one. Tests that count repaints empty the counter first, since installing it repaints. Saved
 * presets become files in the presets folder, and two tests rely on that folder being absent when
 * they start.
 */
#include "editor/header/HeaderFixture.h"

#include "editor/look/Colours.h"

namespace
{
// Single-precision products of N and 1 / 1.1, as the layout is written.
constexpr float k = 1.0f / 1.1f;

TEST_F(HeaderTest, LaysOutTheRowCentredInTheDesignBounds)
{
    // Compared exactly, so the layout has to form the same single-precision products; an
    // equivalent formula that rounds differently would fail here.
    EXPECT_EQ(header.menuIcon, juce::Rectangle<float>(24 * k, 30 * k, 23 * k, 20 * k));
    EXPECT_FLOAT_EQ(header.menuIcon.getX(), 21.818180f);
    EXPECT_FLOAT_EQ(header.menuIcon.getHeight(), 18.181818f);

    EXPECT_FLOAT_EQ(header.nameBox.getX(), 599.14771f);
    EXPECT_FLOAT_EQ(header.nameBox.getY(), 15.136364f);
    EXPECT_FLOAT_EQ(header.nameBox.getWidth(), 691.25f);
    EXPECT_FLOAT_EQ(header.nameBox.getHeight(), 42.727272f);
    EXPECT_FLOAT_EQ(header.prevBtn.getX(), 1296.7614f);
    EXPECT_FLOAT_EQ(header.nextBtn.getX(), 1339.4886f);
    // The row adds up as 691.25 for the box, two buttons of 36.3636 and two gaps of 6.3636, which
    // makes 776.7045.
    for (const auto& button : { header.prevBtn, header.nextBtn })
    {
        EXPECT_FLOAT_EQ(button.getY(), 15.136364f);
        EXPECT_FLOAT_EQ(button.getWidth(), 36.363636f);
        EXPECT_FLOAT_EQ(button.getHeight(), 42.727272f);
    }
    // One group of 776.70455 units, centred in 1975.
    EXPECT_NEAR(header.nextBtn.getRight() - header.nameBox.getX(), 776.70455f, 1.0e-3f);
    // The left margin must equal the right one: 1975 - 1375.852 is 599.148, the box's own x.
    EXPECT_NEAR(header.nameBox.getX(), 1975.0f - header.nextBtn.getRight(), 1.0e-3f);
}

// A pointer position and the value that header.hover must hold after moving there.
struct ZoneCase
{
    float x, y;
    int zone; // 0 none, 1 menu, 2 name box, 3 previous, 4 next
};

// The menu zone is the icon grown by 20k: x from 3.6363621 to 60.909088, y from
// 9.0909081 to 63.636364.
const ZoneCase zoneCases[] = {
    { 5.0f, 10.0f, 1 },    { 60.0f, 63.0f, 1 },    { 61.0f, 36.0f, 0 },  { 3.6f, 36.0f, 0 },
    { 3.7f, 36.0f, 1 },    { 30.0f, 9.0f, 0 },     { 30.0f, 63.7f, 0 },  { 30.0f, 36.0f, 1 },
    { 945.0f, 36.0f, 2 },  { 599.2f, 15.2f, 2 },   { 945.0f, 15.0f, 0 }, { 1293.0f, 36.0f, 0 },
    { 1310.0f, 36.0f, 3 }, { 1336.0f, 36.0f, 0 },  { 1350.0f, 36.0f, 4 }, { 1376.0f, 36.0f, 0 },
    { 150.0f, 36.0f, 0 },  { 945.0f, 57.9f, 0 },
};

TEST_F(HeaderTest, EveryPointFallsInItsZone)
{
    // Several points sit just past an edge: the box ends at y = 57.864, so 57.9 misses it, and x =
    // 1293 and 1336 fall in the gaps on either side of the previous button.
    for (const auto& c : zoneCases)
    {
        // No zone has the value -1, so the move itself must store the result. Otherwise a zone
        // left over from the previous point, or an untouched 0, could pass.
        header.hover = -1;
        move({ c.x, c.y });
        EXPECT_EQ(header.hover, c.zone) << "at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(HeaderTest, PointerRepaintsOnlyWhenTheZoneChanges)
{
    // The counter is held by reference and keeps a running total from here on, so the steps below
    // list cumulative counts.
    auto& repaints = testsupport::RepaintCounter::on(header);
    repaints.take(); // installing it repaints
    struct Step
    {
        juce::Point<float> at; // an exit when negative
        int repaintsSoFar;
    };
    // Each step starts from the zone the one before it left, so the order is part of the test.
    // Entering the gap costs a repaint because the previous button goes dark, while leaving from
    // the gap costs none.
    const Step steps[] = {
        { { 945, 36 }, 1 },   // into the name box
        { { 950, 30 }, 1 },   // within it
        { { 1310, 36 }, 2 },  // to previous
        { { 1293, 36 }, 3 },  // the gap: no zone
        { { 1294, 30 }, 3 },  // still none
        { { -1, -1 }, 3 },    // leaving with nothing lit
        { { 5, 10 }, 4 },     // the menu
        { { 60, 63 }, 4 },    // its far corner
        { { -1, -1 }, 5 },    // leaving lit
        { { -1, -1 }, 5 },
    };
    for (const auto& s : steps)
    {
        // Only the sign of x is used for an exit; the coordinates themselves are not sent.
        if (s.at.x < 0)
            header.mouseExit(uitest::mouseAt(header, {}));
        else
            move(s.at);
        EXPECT_EQ(repaints.count(), s.repaintsSoFar) << "after (" << s.at.x << ", " << s.at.y << ")";
    }
    // An exit must clear the zone as well as repaint.
    EXPECT_EQ(header.hover, 0);
}

TEST_F(HeaderTest, NameBoxAsksForTheBrowserWithoutRepainting)
{
    int asked = 0;
    auto& repaints = testsupport::RepaintCounter::on(header);
    repaints.take(); // installing it repaints
    // onPresets is still unset here, so the press must cope with an empty callback.
    press({ 945, 36 });
    EXPECT_EQ(repaints.count(), 0) << "without onPresets a press changes nothing";

    header.onPresets = [&] { ++asked; };
    press({ 945, 36 });
    press({ 1293, 36 }); // between the box and the buttons
    // Of the two presses since the callback was set, only the one on the box may reach it.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(repaints.count(), 0);
    EXPECT_EQ(presets.currentName(), "Default");
}

TEST_F(HeaderTest, StepButtonsWrapAroundTheCombinedListAndRepaint)
{
    const juce::Point<float> previous { 1310, 36 }, next { 1350, 36 };
    auto& repaints = testsupport::RepaintCounter::on(header);
    repaints.take(); // installing it repaints

    // "Default" heads the list, so stepping back from it wraps to the last factory preset, and
    // stepping forward returns.
    press(previous);
    EXPECT_EQ(presets.currentName(), "Mix Bus Gentle");
    press(next);
    EXPECT_EQ(presets.currentName(), "Default");
    press(next);
    EXPECT_EQ(presets.currentName(), "Vocal Smooth");
    EXPECT_EQ(repaints.count(), 3);

    // The mixed case is deliberate for the order: ignoring case, "Zed" comes last, whereas a
    // comparison by character code would put it before "alpha" and the step back would land on
    // "alpha".
    saveUser("alpha");
    saveUser("Zed");
    // Needed because saving has just made "Zed" current, and the wrap is to be tested from the
    // head of the list.
    presets.load("Default");
    press(previous);
    EXPECT_EQ(presets.currentName(), "Zed") << "user presets follow the factory ones, sorted ignoring case";
    press(next);
    EXPECT_EQ(presets.currentName(), "Default");
    // Two more than before, one for each press; saving and loading through the store add none of
    // their own.
    EXPECT_EQ(repaints.count(), 5);
}

// The parts of a menu item that the tests compare, copied out so that they outlast the iterator.
struct MenuEntry
{
    int id; // 0 for a separator
    juce::String text;
    bool enabled;
};

std::vector<MenuEntry> entriesOf(const juce::PopupMenu& menu)
{
    std::vector<MenuEntry> entries;
    // next() has to succeed before getItem() may be called, so it doubles as the loop condition.
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        // Ticks and submenus are checked here for every item, which keeps them out of the expected
        // tables.
        EXPECT_FALSE(item.isTicked) << item.text;
        EXPECT_EQ(item.subMenu, nullptr) << item.text;
        // Separators get id 0 whatever the item holds, so a table can name them plainly.
        entries.push_back({ item.isSeparator ? 0 : item.itemID, item.text, item.isEnabled });
    }
    return entries;
}

TEST_F(HeaderTest, MenuOffersDeleteForAUserPresetOnly)
{
    saveUser("My Mix");
    saveUser("default"); // not a factory name: the comparison is exact
    struct Case
    {
        const char* current;
        bool deletable;
    };
    for (const auto& c : { Case { "Default", false }, Case { "Bass Glue", false }, Case { "My Mix", true },
                           Case { "default", true } })
    {
        presets.load(c.current);
        // Makes sure the load took effect; otherwise the menu would be judged for the wrong
        // preset.
        ASSERT_EQ(presets.currentName(), c.current);
        const auto entries = entriesOf(header.buildMainMenu());
        const MenuEntry expected[] = {
            { 1, "Save Preset...", true },      { 2, "Delete Preset", c.deletable },
            { 0, "", true },                    { 3, "Reset to Default", true },
            { 4, "Open Presets Folder", true }, { 0, "", true },
            { 5, "Veltrane Orvel 0.2.5", false },
        };
        // Fatal, because the loop below indexes the expected table with the positions of the
        // entries found.
        ASSERT_EQ(entries.size(), std::size(expected)) << c.current;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            EXPECT_EQ(entries[i].id, expected[i].id) << c.current << " entry " << i;
            EXPECT_EQ(entries[i].text, expected[i].text) << c.current << " entry " << i;
            // The enabled flag of a separator has no meaning to the user, so it is not compared.
            if (expected[i].id != 0)
            {
                EXPECT_EQ(entries[i].enabled, expected[i].enabled) << c.current << " " << expected[i].text;
            }
        }
    }
}

TEST_F(HeaderTest, MenuResultsActAndRepaint)
{
    struct Case
    {
        int id;
        bool savesAsked;
        bool fileRemains;
        const char* currentAfter;
    };
    // Id 4, which opens the folder, is left out and has tests of its own. An unknown id such as 99
    // must behave like a dismissed menu.
    const Case cases[] = {
        { 0, false, true, "Mine" },          // dismissed
        { 1, true, true, "Mine" },           // Save Preset...
        { 2, false, false, "Default" },      // Delete Preset
        { 3, false, true, "Default" },       // Reset to Default
        { 5, false, true, "Mine" },          // the version line cannot be chosen
        { 99, false, true, "Mine" },
    };
    for (const auto& c : cases)
    {
        // Every pass rebuilds its starting point, since an earlier one may have deleted the file
        // or reset the gain. The gain is set before saving so that "Mine" stores 0.8.
        presets_test::setPlainValue(proc, "gain", 0.8f);
        saveUser("Mine");
        const auto file = PresetManager::presetsFolder().getChildFile("Mine.xml");
        int saves = 0;
        // The callback refers to this pass's own counter, so it has to be replaced on every pass.
        header.onSave = [&] { ++saves; };
        auto& repaints = testsupport::RepaintCounter::on(header);
    repaints.take(); // installing it repaints

        deliver(c.id);

        EXPECT_EQ(saves, c.savesAsked ? 1 : 0) << "id " << c.id;
        EXPECT_EQ(file.existsAsFile(), c.fileRemains) << "id " << c.id;
        EXPECT_EQ(presets.currentName(), c.currentAfter) << "id " << c.id;
        const float defaultGain = 0.33f;
        // Ends up at the default exactly when "Default" became current, which shows that the
        // parameters were reset and not just the name.
        EXPECT_FLOAT_EQ(presets_test::plainValue(proc, "gain"),
                        juce::String(c.currentAfter) == "Default" ? defaultGain : 0.8f)
            << "id " << c.id;
        // One repaint for every result, even a dismissed menu.
        EXPECT_EQ(repaints.count(), 1) << "id " << c.id;
        // None of these ids may open the presets folder.
        EXPECT_TRUE(revealed.isEmpty()) << "id " << c.id;
    }
}

TEST_F(HeaderTest, DeleteActsOnTheNameCurrentWhenTheResultArrives)
{
    saveUser("First");
    // Building the menu must not tie the delete to "First". The save that follows makes "Second"
    // current, and that is the file the result has to remove.
    const auto menu = header.buildMainMenu(); // built while "First" is current
    saveUser("Second");
    deliver(FamilyHeader::deletePreset);
    EXPECT_TRUE(PresetManager::presetsFolder().getChildFile("First.xml").existsAsFile());
    EXPECT_FALSE(PresetManager::presetsFolder().getChildFile("Second.xml").exists());
    EXPECT_EQ(presets.currentName(), "Default");
}

TEST_F(HeaderTest, DeleteStillResetsWhenThereIsNothingToRemove)
{
    // A refused removal must not cut the action short: the reset to "Default" still follows.
    presets.load("Bass Glue"); // factory: the store refuses to remove it
    deliver(FamilyHeader::deletePreset);
    EXPECT_EQ(presets.currentName(), "Default");
    EXPECT_FLOAT_EQ(presets_test::plainValue(proc, "lowcut"), 0.0f);
}

TEST_F(HeaderTest, SaveWithoutACallbackOnlyRepaints)
{
    auto& repaints = testsupport::RepaintCounter::on(header);
    repaints.take(); // installing it repaints
    deliver(FamilyHeader::savePreset);
    EXPECT_EQ(repaints.count(), 1);
    EXPECT_EQ(presets.currentName(), "Default");
    // No preset was written, and the folder was not created as a side effect either.
    EXPECT_FALSE(PresetManager::presetsFolder().exists());
}

TEST_F(HeaderTest, OpenPresetsFolderCreatesItAndRevealsIt)
{
    const auto folder = PresetManager::presetsFolder();
    // Without this precondition, finding the directory afterwards would not prove that the header
    // made it.
    ASSERT_FALSE(folder.exists());
    deliver(FamilyHeader::openPresetsFolder);
    EXPECT_TRUE(folder.isDirectory());
    // Fatal, since the next line reads the first element.
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0], folder);

    deliver(FamilyHeader::openPresetsFolder); // an existing folder is revealed again
    EXPECT_EQ(revealed.size(), 2);
}

TEST_F(HeaderTest, OpenPresetsFolderRevealsEvenWhenItCannotBeCreated)
{
    // A file where the folder's parent should be: the folder cannot be made.
    const auto parent = PresetManager::presetsFolder().getParentDirectory();
    ASSERT_TRUE(parent.getParentDirectory().createDirectory());
    // create() makes an ordinary file, and no directory can be made beneath a file, so creating
    // the presets folder fails.
    ASSERT_TRUE(parent.create());
    deliver(FamilyHeader::openPresetsFolder);
    EXPECT_FALSE(PresetManager::presetsFolder().isDirectory());
    // The reveal does not depend on whether the folder could be made.
    EXPECT_EQ(revealed.size(), 1);
}
} // namespace
