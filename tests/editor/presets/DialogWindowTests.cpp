#include "editor/header/WindowedEditor.h"

// The name dialog and the browser as a user reaches them: presses and keys through
// the editor's window.
namespace
{
using DialogWindow = WindowedEditor;

// Design positions of the editor: the header's name box; the browser's save row when
// the list holds no user preset; the dimmed panel over the browser and beside it.
constexpr float nameBoxX = 945, nameBoxY = 36;
constexpr float saveRowX = 900, saveRowY = 569;

juce::File fileOf(const juce::String& name)
{
    return PresetManager::presetsFolder().getChildFile(name + ".xml");
}

TEST_F(DialogWindow, SavePresetFocusesTheFieldWithTheCurrentNameSelected)
{
    struct Case
    {
        const char* current;
        const char* field;
    };
    ASSERT_TRUE(presets().save("mine"));
    for (const auto& c : { Case { "mine", "mine" }, Case { "Room Crush", "" } })
    {
        presets().load(c.current);
        openMainMenu();
        ASSERT_TRUE(host::pickMenuItem(editor(), FamilyHeader::savePreset).wasOk());
        auto& dialog = editor().nameDialog;
        ASSERT_TRUE(dialog.isVisible()) << c.current;
        EXPECT_EQ(juce::Component::getCurrentlyFocusedComponent(), &dialog.field) << c.current;
        EXPECT_EQ(dialog.field.getText(), c.field);
        EXPECT_EQ(dialog.field.getHighlightedRegion(), juce::Range<int>(0, dialog.field.getTotalNumChars()));
        ASSERT_TRUE(host::pressKey(juce::KeyPress(juce::KeyPress::escapeKey)).wasOk());
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(presets().userNames(), juce::StringArray { "mine" });
}

TEST_F(DialogWindow, TypingOverTheSelectionAndReturnSavesTheTrimmedName)
{
    ASSERT_TRUE(presets().save("mine"));
    openMainMenu();
    ASSERT_TRUE(host::pickMenuItem(editor(), FamilyHeader::savePreset).wasOk());
    ASSERT_TRUE(host::typeText("  Take 2  ").wasOk());
    EXPECT_EQ(editor().nameDialog.field.getText(), "  Take 2  ");
    ASSERT_TRUE(host::pressKey(juce::KeyPress(juce::KeyPress::returnKey)).wasOk());
    EXPECT_FALSE(editor().nameDialog.isVisible());
    EXPECT_TRUE(fileOf("Take 2").existsAsFile());
    EXPECT_TRUE(fileOf("mine").existsAsFile());
    EXPECT_EQ(presets().currentName(), "Take 2");
}

TEST_F(DialogWindow, TheBrowsersSaveRowOpensTheDialog)
{
    click(nameBoxX, nameBoxY);
    ASSERT_TRUE(editor().presetPanel.isVisible());
    click(saveRowX, saveRowY);
    EXPECT_FALSE(editor().presetPanel.isVisible());
    EXPECT_TRUE(editor().nameDialog.isVisible());
    EXPECT_EQ(juce::Component::getCurrentlyFocusedComponent(), &editor().nameDialog.field);
}

TEST_F(DialogWindow, TheDimmedPanelTakesPressesWhileTheHeaderStillAnswers)
{
    click(nameBoxX, nameBoxY);
    openMainMenu();
    ASSERT_TRUE(host::pickMenuItem(editor(), FamilyHeader::savePreset).wasOk());
    ASSERT_TRUE(editor().presetPanel.isVisible());
    ASSERT_TRUE(editor().nameDialog.isVisible());

    // Over the browser's rows ("Default" at design (700, 150)) and over the bare
    // panel, which would close the browser: neither press reaches what lies beneath.
    click(700, 150);
    click(1700, 373);
    EXPECT_TRUE(editor().presetPanel.isVisible());
    EXPECT_TRUE(editor().nameDialog.isVisible());
    EXPECT_EQ(presets().currentName(), "Default");

    click(1350, 36); // the header's next button
    EXPECT_EQ(presets().currentName(), "Vocal Smooth");
    click(nameBoxX, nameBoxY);
    EXPECT_FALSE(editor().presetPanel.isVisible()) << "the name box still toggles the browser";
    EXPECT_TRUE(editor().nameDialog.isVisible());
}
} // namespace
