#include <gtest/gtest.h>

#include <functional>

#include "editor/header/UiTestSupport.h"
#include "host/editor/EditorImage.h"
#include "presets/PresetTestSupport.h"
#include "support/GoldenSnapshot.h"
#include "support/OpenEditor.h"

// The browser and the name dialog against golden snapshots in tests/editor/presets/golden,
// each cut to its own area of the face at scale 1, so the controls beneath do not count.
// scripts/update-goldens.sh rewrites them.
namespace
{
struct GoldenCase
{
    const char* name;
    std::vector<const char*> users;
    std::function<void(OrvlAudioProcessorEditor&)> open;
    juce::Rectangle<int> area; // in window pixels, which are design units at scale 1
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

// The browser under the name box: (599, 7) of the panel, 691 wide.
juce::Rectangle<int> browserArea(int height)
{
    return { 599, 73 + 7, 691, height };
}

void openBrowser(OrvlAudioProcessorEditor& editor)
{
    editor.header.onPresets();
}

// The middle of a row of the open browser, or its delete zone.
juce::Point<float> rowPoint(const PresetPanel& browser, const juce::String& text, bool deleteZone)
{
    for (const auto& row : browser.rows)
        if (row.text == text)
            return { deleteZone ? row.r.getRight() - 20.0f : row.r.getCentreX(), row.r.getCentreY() - browser.scroll };
    ADD_FAILURE() << "no row " << text;
    return {};
}

const GoldenCase goldenCases[] = {
    { "browser-no-user-presets", {}, openBrowser, browserArea(527) },
    { "browser-two-user-presets", { "Vocal take", "Drums, bright" }, openBrowser, browserArea(542) },
    { "browser-delete-armed",
      { "Vocal take", "Drums, bright" },
      [](OrvlAudioProcessorEditor& editor)
      {
          openBrowser(editor);
          auto& browser = editor.presetPanel;
          browser.mouseDown(uitest::mouseAt(browser, rowPoint(browser, "Drums, bright", true)));
          browser.mouseMove(uitest::mouseAt(browser, rowPoint(browser, "Vocal take", true)));
      },
      browserArea(542) },
    // The dialog's box with its outline, over the dimmed panel.
    { "dialog-user-preset",
      { "Vocal take" },
      [](OrvlAudioProcessorEditor& editor) { editor.header.onSave(); },
      { 655, 73 + 166, 665, 228 } },
};

juce::Image shownArea(const GoldenCase& c)
{
    presets_test::TemporaryHome home;
    testsupport::OpenEditor open(1.0f);
    auto& presets = open.processor().presetManager;
    for (const auto* name : c.users)
        EXPECT_TRUE(presets.save(name));
    c.open(open.editor());
    return host::paintEditor(open.editor()).getClippedImage(c.area);
}

class PresetGolden : public testing::TestWithParam<GoldenCase>
{
};

TEST_P(PresetGolden, MatchesItsGoldenSnapshot)
{
    const auto& c = GetParam();
    testsupport::expectMatchesGolden(shownArea(c), juce::File(ORVEL_PRESET_GOLDEN_DIR), c.name);
}

std::string caseName(const testing::TestParamInfo<GoldenCase>& param)
{
    return juce::String(param.param.name).replace("-", "_").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editor, PresetGolden, testing::ValuesIn(goldenCases), caseName);
} // namespace
