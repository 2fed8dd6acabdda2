/*
 * Drives the preset list with made-up wheel, press and pointer events and checks its rows, scroll
 * offset, armed row, repaints and effect on the stored presets. The tests save user presets before
 * opening the list, because the rows are built from the store and change only with a rebuild.
 * Presses are aimed at a row by its text and a fraction of its width. Deleting takes two presses:
 * the first sets confirmRow, the second removes the file, and a press elsewhere clears or moves
 * the arm.
 */
#include "editor/presets/BrowserFixture.h"

namespace
{
// Turns layout units into pixels: a 52-unit preset row is 52 / 1.1 = 47.27 pixels high.
constexpr float k = 1.0f / 1.1f;

// One set of user presets and the geometry the list must take with it.
struct ListCase
{
    std::vector<const char*> users;
    float contentH;
    int height;
    // Always contentH minus the whole-pixel height: 574.54541 - 542 = 32.54541.
    float scrollLimit;
};

TEST_F(BrowserTest, ListsFactoryThenUserPresetsThenTheSaveRow)
{
    // The note for an empty user section is as tall as one preset row, so zero and one preset both
    // give 580 k = 527.27. A second preset adds 52 k, which makes 632 k = 574.55; there the height
    // stops at 542 and the rest has to be scrolled.
    const ListCase cases[] = {
        { {}, 527.27271f, 527, 0.27271f },
        { { "Mine" }, 527.27271f, 527, 0.27271f },
        { { "beta", "Alpha" }, 574.54541f, 542, 32.54541f },
    };
    for (const auto& c : cases)
    {
        for (const auto* name : c.users)
            ASSERT_TRUE(presets.save(name));
        open();
        const auto label = juce::String(static_cast<int>(c.users.size())) + " user presets";

        juce::StringArray texts;
        std::vector<Kind> kinds;
        for (const auto& row : browser.rows)
        {
            texts.add(row.text);
            kinds.push_back(row.kind);
            EXPECT_EQ(row.isUser, row.kind == Kind::Preset && ! presets.isFactory(row.text)) << row.text;
        }
        juce::StringArray expected { "FACTORY", "Default", "Vocal Smooth", "Rap-ish", "Bass Glue", "Room Crush",
                                     "Parallel Crush", "Mix Bus Gentle", "USER" };
        if (c.users.empty())
            expected.add("No user presets yet");
        // Taken from the store rather than spelled out, so the list must follow the store's order
        // whatever order the names were saved in.
        expected.addArray(presets.userNames());
        expected.add("Save current settings as...");
        EXPECT_EQ(texts, expected) << label;
        EXPECT_EQ(kinds.front(), Kind::Header);
        // Row 0 is the first title and rows 1 to 7 are the factory presets, so the second title is
        // row 8 and the user section starts at row 9.
        EXPECT_EQ(kinds[8], Kind::Header);
        EXPECT_EQ(kinds[9], c.users.empty() ? Kind::Empty : Kind::Preset);
        EXPECT_EQ(kinds.back(), Kind::SaveAs);

        EXPECT_FLOAT_EQ(browser.contentH, c.contentH) << label;
        // The component gets a whole-pixel width of 691, while the rows inside are still laid out
        // from 691.25.
        EXPECT_EQ(browser.getBounds(), juce::Rectangle<int>(599, 7, 691, c.height)) << label;
        EXPECT_EQ(browser.rows[1].r, juce::Rectangle<float>(10 * k, 10 * k + 40 * k, 691.25f - 20 * k, 52 * k));

        wheel(-10.0f); // far down
        // Taking 542 from a float near 575 magnifies its rounding error, hence a fixed tolerance
        // here.
        EXPECT_NEAR(browser.scroll, c.scrollLimit, 1.0e-4f) << label;
        wheel(+10.0f);
        EXPECT_EQ(browser.scroll, 0.0f) << label;

        // The next case expects only its own names, so the store must be emptied of user presets
        // first.
        for (const auto& name : presets.userNames())
            presets.remove(name);
    }
}

TEST_F(BrowserTest, OneWheelStepScrollsBy120TimesTwoK)
{
    // Two presets give a scroll limit of 32.55. The step of 0.1 * 120 * 2 / 1.1 = 21.82 stays
    // below it, so the clamp does not hide the step size.
    saveUsers({ "a", "b" });
    open();
    auto& repaints = testsupport::RepaintCounter::on(browser);
    repaints.take(); // installing it repaints
    wheel(-0.1f);
    EXPECT_FLOAT_EQ(browser.scroll, 0.1f * 120.0f * 2 * k);
    wheel(+1.0f); // past the top: stops at 0, and still repaints
    EXPECT_EQ(browser.scroll, 0.0f);
    EXPECT_EQ(repaints.count(), 2);
}

TEST_F(BrowserTest, WheelDoesNothingWhileTheContentFits)
{
    open();
    // Taller than the 527.27 of content, which leaves nothing to scroll and so no reason to
    // repaint.
    browser.setSize(browser.getWidth(), 600);
    auto& repaints = testsupport::RepaintCounter::on(browser);
    repaints.take(); // installing it repaints
    wheel(-1.0f);
    EXPECT_EQ(browser.scroll, 0.0f);
    EXPECT_EQ(repaints.count(), 0);
}

TEST_F(BrowserTest, RebuildKeepsTheScrollWithinTheNewLimit)
{
    saveUsers({ "a", "b" });
    open();
    wheel(-10.0f);
    ASSERT_NEAR(browser.scroll, 32.54541f, 1.0e-4f);
    // One row less drops the limit from 32.55 to 0.27; the old offset would show empty space below
    // the last row.
    presets.remove("b");
    browser.rebuild();
    EXPECT_NEAR(browser.scroll, 0.27271f, 1.0e-4f);
    EXPECT_EQ(browser.getHeight(), 527);
}

TEST_F(BrowserTest, FirstClickInTheDeleteZoneArmsSecondDeletes)
{
    saveUsers({ "alpha", "beta" });
    // Saving makes a preset current, so "beta" would be the current one without this load, and its
    // deletion would bring in Default.
    presets.load("alpha");
    open();
    const int beta = indexOf("beta");

    // The zone is the last 72 k = 65.45 pixels of a row 673.07 wide, so it starts at about 0.903
    // of the width and 0.99 lies inside.
    press(inRow("beta", 0.99f));
    EXPECT_EQ(browser.confirmRow, beta);
    EXPECT_TRUE(fileOf("beta").existsAsFile()) << "the first click deletes nothing";

    press(inRow("beta", 0.99f));
    EXPECT_FALSE(fileOf("beta").exists());
    EXPECT_EQ(indexOf("beta"), -1) << "the list is rebuilt in place";
    // Row indices shift when a row goes, so an index kept from before would arm whichever row
    // moved up.
    EXPECT_EQ(browser.confirmRow, -1);
    EXPECT_TRUE(browser.isVisible());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(presets.currentName(), "alpha") << "another preset's deletion leaves the current one";
}

TEST_F(BrowserTest, DeletingTheCurrentPresetLoadsDefault)
{
    // Differs from Default's 0.33, so the value at the end proves that Default was loaded and not
    // merely named.
    presets_test::setPlainValue(proc, "gain", 0.9f);
    saveUsers({ "alpha", "beta" });
    ASSERT_EQ(presets.currentName(), "beta");
    open();
    // One point serves both presses, because arming moves neither the rows nor the scroll.
    const auto zone = inRow("beta", 0.95f);
    press(zone);
    press(zone);
    EXPECT_FALSE(fileOf("beta").exists());
    EXPECT_EQ(presets.currentName(), "Default");
    EXPECT_FLOAT_EQ(presets_test::plainValue(proc, "gain"), 0.33f);
    EXPECT_EQ(changed, 1);
}

TEST_F(BrowserTest, DeleteZoneIsTheLast72kOfAUserRow)
{
    saveUsers({ "alpha", "beta" });
    open();
    const auto r = shown(indexOf("alpha"));
    const float edge = r.getRight() - 72 * k;

    // The nearest float right of the edge. Together with the later press exactly on the edge, it
    // pins the boundary from both sides.
    press({ std::nextafter(edge, 2000.0f), r.getCentreY() });
    EXPECT_EQ(browser.confirmRow, indexOf("alpha")) << "just inside the zone arms";

    press({ edge + 1.0f, shown(indexOf("beta")).getCentreY() });
    EXPECT_EQ(browser.confirmRow, indexOf("beta")) << "a first click on another row moves the arm";
    EXPECT_TRUE(fileOf("alpha").existsAsFile());
    EXPECT_TRUE(fileOf("beta").existsAsFile());

    const auto armedBeta = shown(indexOf("beta"));
    press({ armedBeta.getRight() - 72 * k, armedBeta.getCentreY() }); // the edge itself is outside
    EXPECT_EQ(presets.currentName(), "beta") << "left of the zone the armed row loads";
    EXPECT_TRUE(fileOf("beta").existsAsFile());
    EXPECT_FALSE(browser.isVisible());
    // Loading closes the list and clears the armed and the hovered row, so no old arm waits for
    // the next opening.
    EXPECT_EQ(browser.confirmRow, -1);
    EXPECT_EQ(browser.hoverRow, -1);
    EXPECT_EQ(changed, 1);
}

TEST_F(BrowserTest, ADoubleClickInTheZoneArmsAndDeletes)
{
    saveUsers({ "alpha" });
    open();
    const auto zone = inRow("alpha", 0.98f);
    browser.mouseDown(uitest::mouseAt(browser, zone, 1));
    // The second press of a double click carries a count of 2 and must still act as a plain second
    // press.
    browser.mouseDown(uitest::mouseAt(browser, zone, 2));
    EXPECT_FALSE(fileOf("alpha").exists());
}

TEST_F(BrowserTest, FactoryRowsLoadFromEdgeToEdge)
{
    // 0.999 is where a user row would have its delete zone; a factory row must load there too.
    for (const float fraction : { 0.01f, 0.5f, 0.999f })
    {
        open();
        // Resets the name, so each press has something to change. Loads made on the store itself
        // are not counted: three presses end with changed at 3.
        presets.load("Default");
        press(inRow("Room Crush", fraction));
        EXPECT_EQ(presets.currentName(), "Room Crush") << fraction;
        EXPECT_FLOAT_EQ(presets_test::plainValue(proc, "ratio"), 1.0f);
        EXPECT_FALSE(browser.isVisible()) << fraction;
    }
    EXPECT_EQ(changed, 3);
}

TEST_F(BrowserTest, TitlesTheNoteAndTheMarginOnlyDisarm)
{
    struct Case
    {
        const char* where;
        // A function, not a point, because the position depends on rows that are looked up only
        // after the list is open.
        std::function<juce::Point<float>()> at;
    };
    saveUsers({ "alpha" });
    // Rows span x from 9.09 to 682.16, so x = 5 and x = 691 - 3 = 688 both fall in the margins.
    const Case cases[] = {
        { "FACTORY", [&] { return inRow("FACTORY", 0.5f); } },
        { "USER", [&] { return inRow("USER", 0.9f); } },
        { "left margin", [&] { return juce::Point<float>(5.0f, inRow("alpha", 0.5f).y); } },
        { "right margin", [&] { return juce::Point<float>(static_cast<float>(browser.getWidth()) - 3.0f, inRow("alpha", 0.5f).y); } },
        { "below the rows", [&] { return juce::Point<float>(300.0f, static_cast<float>(browser.getHeight()) - 2.0f); } },
    };
    for (const auto& c : cases)
    {
        open();
        press(inRow("alpha", 0.99f));
        ASSERT_GE(browser.confirmRow, 0);
        auto& repaints = testsupport::RepaintCounter::on(browser);
    repaints.take(); // installing it repaints

        press(c.at());
        EXPECT_EQ(browser.confirmRow, -1) << c.where;
        EXPECT_EQ(repaints.count(), 1) << c.where;
        press(c.at());
        EXPECT_EQ(repaints.count(), 1) << c.where << ": with nothing armed, nothing to repaint";
        EXPECT_TRUE(browser.isVisible()) << c.where;
        EXPECT_TRUE(fileOf("alpha").existsAsFile()) << c.where;
        EXPECT_EQ(presets.currentName(), "alpha") << c.where;
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(BrowserTest, TheNoteCannotBeClicked)
{
    open();
    // Row 3 is a factory preset; pressing the note must drop this arm without loading or deleting
    // anything.
    browser.confirmRow = 3; // as if armed before the list changed
    press(inRow("No user presets yet", 0.5f));
    press(inRow("No user presets yet", 0.99f));
    EXPECT_EQ(browser.confirmRow, -1);
    EXPECT_EQ(presets.currentName(), "Default");
    EXPECT_TRUE(browser.isVisible());
    EXPECT_EQ(changed, 0);
}

TEST_F(BrowserTest, TheSaveRowClosesAndAsksForAName)
{
    saveUsers({ "alpha" });
    open();
    // Arms a row first, to show that the save row clears the arm as it closes the list.
    press(inRow("alpha", 0.99f));
    press(inRow("Save current settings as...", 0.5f));
    EXPECT_EQ(savesAsked, 1);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.confirmRow, -1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(presets.currentName(), "alpha");
}

TEST_F(BrowserTest, EmptyCallbacksAreSkipped)
{
    saveUsers({ "alpha" });
    // Both callbacks are empty. The two presses below, on the save row and on a preset, take the
    // paths that would call them.
    PresetPanel quiet { &presets, {}, {} };
    quiet.width = 691.25f;
    quiet.setTopLeftPosition(599, 7);
    quiet.rebuild();
    quiet.setVisible(true);
    // Row rectangles are in content coordinates and match pointer positions only because the
    // scroll is 0.
    const auto row = [&](int i) { return quiet.rows[i].r.getCentre(); };
    quiet.mouseDown(uitest::mouseAt(quiet, row(quiet.rows.size() - 1)));
    EXPECT_FALSE(quiet.isVisible());
    quiet.setVisible(true);
    quiet.mouseDown(uitest::mouseAt(quiet, row(2)));
    EXPECT_EQ(presets.currentName(), "Vocal Smooth");
}

TEST_F(BrowserTest, APresetWhoseFileHasGoneStillClosesTheList)
{
    presets_test::setPlainValue(proc, "gain", 0.7f);
    saveUsers({ "alpha", "beta" });
    open();
    // Deleted after the rows were built, so "alpha" is still listed but has no file to load.
    ASSERT_TRUE(fileOf("alpha").deleteFile());
    press(inRow("alpha", 0.3f));
    EXPECT_EQ(presets.currentName(), "beta") << "nothing was loaded";
    EXPECT_FLOAT_EQ(presets_test::plainValue(proc, "gain"), 0.7f);
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(browser.isVisible());
}

TEST_F(BrowserTest, PointerRepaintsOnlyWhenTheRowOrTheZoneChanges)
{
    saveUsers({ "alpha" });
    open();
    auto& repaints = testsupport::RepaintCounter::on(browser);
    repaints.take(); // installing it repaints
    struct Step
    {
        const char* row; // nullptr: leave the browser
        float fraction;
        int hoverRowIsOf; // 1: the row named, 0: none
        bool inZone;
        // A running total, as the counter is not cleared between steps: entering "alpha" is
        // repaint 2, entering its zone 3, leaving the zone 4.
        int repaintsSoFar;
    };
    const Step steps[] = {
        { "Default", 0.2f, 1, false, 1 },  { "Default", 0.6f, 1, false, 1 },
        { "Default", 0.99f, 1, false, 1 }, // factory rows have no zone
        { "alpha", 0.5f, 1, false, 2 },    { "alpha", 0.97f, 1, true, 3 },
        { "alpha", 0.99f, 1, true, 3 },    { "alpha", 0.2f, 1, false, 4 },
        { nullptr, 0.0f, 0, false, 5 },    { nullptr, 0.0f, 0, false, 6 }, // an exit always repaints
    };
    for (const auto& s : steps)
    {
        if (s.row == nullptr)
            browser.mouseExit(uitest::mouseAt(browser, {}));
        else
            move(inRow(s.row, s.fraction));
        EXPECT_EQ(browser.hoverRow, s.row != nullptr ? indexOf(s.row) : -1);
        EXPECT_EQ(browser.hoverDelete, s.inZone) << (s.row ? s.row : "exit") << " " << s.fraction;
        EXPECT_EQ(repaints.count(), s.repaintsSoFar) << (s.row ? s.row : "exit") << " " << s.fraction;
    }
}

TEST_F(BrowserTest, TheRowUnderAPointFollowsTheScroll)
{
    saveUsers({ "a", "b" });
    open();
    const auto before = inRow("b", 0.5f);
    wheel(-10.0f);
    // The scroll of 32.55 is more than half a row (23.64), so the point that was the middle of "b"
    // now lies over the row below it.
    move(before);
    const auto r = browser.rows[browser.hoverRow].r;
    EXPECT_TRUE(r.contains(before.x, before.y + browser.scroll));
    EXPECT_NE(browser.hoverRow, indexOf("b"));
}
} // namespace
