#pragma once

#include "editor/header/UiTestSupport.h"
#include "support/RepaintCounter.h"
#include "editor/presets/PresetPanel.h"
#include "presets/PresetTestSupport.h"

// A browser opened as the editor opens it under the header's name box: 691.25 wide
// at (599, 7) of the panel, on a processor of its own under a temporary home.
class BrowserTest : public presets_test::PresetTest
{
protected:
    using Kind = PresetPanel::Row::Kind;

    void SetUp() override { PresetTest::SetUp(); }

    void open()
    {
        browser.width = 691.25f;
        browser.setTopLeftPosition(599, 7);
        browser.rebuild();
        browser.setVisible(true);
    }

    void saveUsers(std::initializer_list<const char*> names)
    {
        for (const auto* name : names)
            ASSERT_TRUE(presets.save(name));
    }

    int indexOf(const juce::String& text) const
    {
        for (int i = 0; i < browser.rows.size(); ++i)
            if (browser.rows[i].text == text)
                return i;
        return -1;
    }

    // A row's area as the browser shows it.
    juce::Rectangle<float> shown(int row) const
    {
        return browser.rows[row].r.translated(0.0f, -browser.scroll);
    }

    // A point inside a row: fraction 0 is its left edge, 1 its right edge.
    juce::Point<float> inRow(const juce::String& text, float fraction) const
    {
        const auto r = shown(indexOf(text));
        return { r.getX() + r.getWidth() * fraction, r.getCentreY() };
    }

    void press(juce::Point<float> p) { browser.mouseDown(uitest::mouseAt(browser, p)); }
    void move(juce::Point<float> p) { browser.mouseMove(uitest::mouseAt(browser, p)); }
    void wheel(float deltaY) { browser.mouseWheelMove(uitest::mouseAt(browser, {}), uitest::wheelBy(deltaY)); }

    static juce::File fileOf(const juce::String& name)
    {
        return PresetManager::presetsFolder().getChildFile(name + ".xml");
    }

    int changed = 0;
    int savesAsked = 0;
    PresetPanel browser { &presets, [this] { ++changed; }, [this] { ++savesAsked; } };
};
