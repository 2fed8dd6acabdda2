#include <gtest/gtest.h>

#include "host/editor/EditorWindow.h"
#include "support/OpenEditor.h"

// Presses on the face through the window's peer: the bare panel closes an open
// browser, a press that a control or the meter takes does not reach the panel.
namespace
{
struct Press
{
    const char* where;
    juce::Point<float> design; // in the 1975 x 633 design space
    bool reachesThePanel;
};

TEST(EditorPress, OnlyThePanelItselfRunsItsCallback)
{
    const Press presses[] = {
        { "between the meter and the lamp", { 1700.0f, 373.0f }, true },
        { "beside the low-cut lever", { 60.0f, 300.0f }, true },
        { "on the legend word METER", { 1315.0f, 308.0f }, true },
        { "on the meter", { 1600.0f, 200.0f }, false },
        { "on the lamp", { 1580.0f, 463.0f }, false },
        { "on the meter switch", { 1315.0f, 213.0f }, false },
    };
    for (const float scale : { 0.55f, 1.0f })
        for (const auto& p : presses)
        {
            SCOPED_TRACE(juce::String(p.where) + " at scale " + juce::String(scale));
            testsupport::OpenEditor open(scale);
            auto& editor = open.editor();
            int runs = 0;
            editor.panel.onClick = [&runs] { ++runs; };
            host::EditorWindow window(editor);
            const auto hit = editor.getComponentAt(window.toWindow(p.design).roundToInt());
            EXPECT_EQ(hit == &editor.panel, p.reachesThePanel) << (hit != nullptr ? hit->getName() : "nothing");
            window.click(p.design);
            EXPECT_EQ(runs, p.reachesThePanel ? 1 : 0);
        }
}

TEST(EditorPress, APressOnTheBarePanelClosesTheOpenBrowser)
{
    testsupport::OpenEditor open;
    auto& editor = open.editor();
    host::EditorWindow window(editor);
    editor.header.onPresets();
    ASSERT_TRUE(editor.presetPanel.isVisible());
    editor.presetPanel.hoverRow = 2;
    editor.presetPanel.confirmRow = 3;
    window.click({ 1580.0f, 463.0f }); // the lamp takes it
    EXPECT_TRUE(editor.presetPanel.isVisible());
    window.click({ 1700.0f, 373.0f });
    EXPECT_FALSE(editor.presetPanel.isVisible());
    EXPECT_EQ(editor.presetPanel.hoverRow, -1);
    EXPECT_EQ(editor.presetPanel.confirmRow, -1);
    // Closed, another press leaves it closed; the header's callback opens it again.
    window.click({ 1700.0f, 373.0f });
    EXPECT_FALSE(editor.presetPanel.isVisible());
    editor.header.onPresets();
    EXPECT_TRUE(editor.presetPanel.isVisible());
    editor.header.onPresets();
    EXPECT_FALSE(editor.presetPanel.isVisible());
}
} // namespace
