/*
 * Clicks in a real editor window to open the header's main menu, then checks where a press opens
 * it, what dismissing it leaves alone and how a picked item acts on the presets. The menu is a
 * separate component that can outlive the editor, so the last test picks an item after the editor
 * has closed.
 */
#include "editor/header/WindowedEditor.h"

#include "support/RepaintCounter.h"

// The main menu as a user opens it: through a press in the header's window.
namespace
{
using HeaderWindow = WindowedEditor;

TEST_F(HeaderWindow, ThePressesThatOpenTheMenu)
{
    struct Case
    {
        float x, y;
        bool opens;
    };
    // With x = 60 a press opens the menu, and with x = 61 it does not, even at mid-height.
    for (const auto& c : { Case { 5, 10, true }, Case { 60, 63, true }, Case { 61, 36, false }, Case { 30, 36, true } })
    {
        click(c.x, c.y);
        EXPECT_EQ(host::openMenu() != nullptr, c.opens) << "(" << c.x << ", " << c.y << ")";
        // Messages are run after the dismissal so that the next case starts with no menu; one left
        // open would pass for the next click's result.
        juce::PopupMenu::dismissAllActiveMenus();
        host::dispatchPendingMessages();
        ASSERT_EQ(host::openMenu(), nullptr);
    }
}

TEST_F(HeaderWindow, DismissingTheMenuOnlyRepaintsTheHeader)
{
    ASSERT_TRUE(presets().save("mine"));
    openMainMenu();
    ASSERT_NE(host::openMenu(), nullptr);
    auto& repaints = testsupport::RepaintCounter::on(editor().header);
    repaints.take();
    ASSERT_TRUE(host::dismissMenus().wasOk());
    EXPECT_GT(repaints.count(), 0);
    EXPECT_EQ(presets().currentName(), "mine");
    EXPECT_TRUE(PresetManager::presetsFolder().getChildFile("mine.xml").existsAsFile());
    EXPECT_TRUE(revealed.isEmpty());
}

TEST_F(HeaderWindow, ChosenItemsArriveThroughTheMenu)
{
    ASSERT_TRUE(presets().save("mine"));
    openMainMenu();
    ASSERT_TRUE(host::pickMenuItem(editor(), FamilyHeader::deletePreset).wasOk());
    EXPECT_FALSE(PresetManager::presetsFolder().getChildFile("mine.xml").exists());
    EXPECT_EQ(presets().currentName(), "Default");

    openMainMenu();
    // Deleting "mine" made "Default" current, so the same item is now refused. The menu is not
    // reopened between these picks: a refused one has to leave it up for the next.
    EXPECT_TRUE(host::pickMenuItem(editor(), FamilyHeader::deletePreset).failed()) << "disabled for a factory preset";
    EXPECT_TRUE(host::pickMenuItem(editor(), FamilyHeader::versionLine).failed());
    ASSERT_TRUE(host::pickMenuItem(editor(), FamilyHeader::openPresetsFolder).wasOk());
    EXPECT_EQ(revealed.size(), 1);
}

TEST_F(HeaderWindow, AResultAfterTheEditorHasGoneDoesNothing)
{
    // Any preset but "Default" will do, so that a late reset would show in the name checked last.
    presets().load("Bass Glue");
    openMainMenu();
    ASSERT_NE(host::openMenu(), nullptr);
    // The window goes before the editor it shows; the processor stays, as its preset name is read
    // at the end.
    window.reset();
    open.close();

    auto* menu = host::openMenu();
    ASSERT_NE(menu, nullptr) << "the menu outlives the editor";
    // "Reset to Default", the fourth child: its result would load "Default".
    auto* reset = menu->getChildComponent(3);
    ASSERT_NE(reset, nullptr);
    ASSERT_EQ(reset->getAccessibilityHandler()->getTitle(), "Reset to Default");
    EXPECT_TRUE(reset->getAccessibilityHandler()->getActions().invoke(juce::AccessibilityActionType::press));
    host::dispatchPendingMessages();
    EXPECT_EQ(open.processor().presetManager.currentName(), "Bass Glue");
}
} // namespace
