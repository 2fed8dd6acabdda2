/*
 * Checks how the editor's parts reach each other by calling their callbacks directly, with no
 * mouse or keyboard events. Each test gets a fresh fixture, then looks at the dialog, the browser
 * panel, the preset manager or the header's repaint count for the effect.
 */
#include <gtest/gtest.h>

#include "presets/PresetTestSupport.h"
#include "support/OpenEditor.h"
#include "support/RepaintCounter.h"

// The callbacks the editor wires between header, browser, dialog and panel, run as
// the components run them; the preset folder lives in a home of the test's own.
namespace
{
struct Callbacks : testing::Test
{
    // Declared before open, so the temporary home exists before the editor and its processor are
    // built and outlasts them.
    presets_test::TemporaryHome home;
    testsupport::OpenEditor open;
    OrvlAudioProcessorEditor& editor = open.editor();
    PresetManager& presets = open.processor().presetManager;
};

TEST_F(Callbacks, SavingAsStartsEmptyForAFactoryPresetAndFromAUserPresetsName)
{
    ASSERT_TRUE(presets.isFactory(presets.currentName()));
    // The leftover text makes the empty field below proof that onSave cleared it.
    editor.nameDialog.field.setText("left over", juce::dontSendNotification);
    editor.header.onSave();
    EXPECT_TRUE(editor.nameDialog.isVisible());
    EXPECT_EQ(editor.nameDialog.field.getText(), "");

    editor.nameDialog.setVisible(false);
    // Saving makes "Mine" the current preset, which moves the next onSave to the user preset case.
    ASSERT_TRUE(presets.save("Mine"));
    ASSERT_EQ(presets.currentName(), "Mine");
    editor.header.onSave();
    EXPECT_TRUE(editor.nameDialog.isVisible());
    EXPECT_EQ(editor.nameDialog.field.getText(), "Mine");
    // The range 0 to 4 spans the whole of "Mine", so typing replaces the suggested name.
    EXPECT_EQ(editor.nameDialog.field.getHighlightedRegion(), juce::Range<int>(0, 4));
}

TEST_F(Callbacks, TheDialogsSaveStoresThePresetAndRepaintsTheHeader)
{
    auto& headerRepaints = testsupport::RepaintCounter::on(editor.header);
    editor.nameDialog.onSave("Night Bus");
    EXPECT_TRUE(presets.userNames().contains("Night Bus"));
    EXPECT_EQ(presets.currentName(), "Night Bus");
    EXPECT_EQ(headerRepaints.take(), 1);
    // A save that fails changes nothing, and the header is repainted all the same.
    editor.nameDialog.onSave("");
    EXPECT_EQ(presets.userNames(), juce::StringArray { "Night Bus" });
    // One again, not two: take counts the repaints since the previous take.
    EXPECT_EQ(headerRepaints.take(), 1);
}

TEST_F(Callbacks, TheBrowserRepaintsTheHeaderAndForwardsItsSaveRow)
{
    auto& headerRepaints = testsupport::RepaintCounter::on(editor.header);
    editor.presetPanel.onChanged();
    EXPECT_EQ(headerRepaints.take(), 1);
    editor.presetPanel.onSaveAs();
    EXPECT_TRUE(editor.nameDialog.isVisible());
    // With the header's callback gone the save row does nothing.
    editor.nameDialog.setVisible(false);
    // The save row has to look up the header's callback when it runs and test it, since calling an
    // empty std::function throws.
    editor.header.onSave = nullptr;
    editor.presetPanel.onSaveAs();
    EXPECT_FALSE(editor.nameDialog.isVisible());
}

TEST_F(Callbacks, TheHeadersPresetsCallbackTogglesTheBrowserUnderItsNameBox)
{
    ASSERT_FALSE(editor.presetPanel.isVisible());
    editor.header.onPresets();
    ASSERT_TRUE(editor.presetPanel.isVisible());
    const auto box = editor.header.nameBox;
    EXPECT_FALSE(box.isEmpty());
    // The panel's integer position needs the box's left edge rounded, while its width is compared
    // unrounded.
    EXPECT_EQ(editor.presetPanel.getPosition(), juce::Point<int>(juce::roundToInt(box.getX()), 7));
    EXPECT_EQ(editor.presetPanel.width, box.getWidth());
    // Set to real rows first, so that the -1 values below show that closing drops both the hover
    // and a pending confirmation.
    editor.presetPanel.hoverRow = 1;
    editor.presetPanel.confirmRow = 2;
    editor.header.onPresets();
    EXPECT_FALSE(editor.presetPanel.isVisible());
    EXPECT_EQ(editor.presetPanel.hoverRow, -1);
    EXPECT_EQ(editor.presetPanel.confirmRow, -1);
}
} // namespace
