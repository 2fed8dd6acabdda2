/*
 * Sends mouse input to a component through the window that hosts it and checks what arrives. A
 * Recorder child stores each event it receives; the tests give positions in design units and
 * compare the recorded names, positions, click counts and modifiers. Input goes through the
 * toolkit's own dispatch, so hit testing, drag capture and click counting are exercised too.
 */
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

#include "host/editor/EditorWindow.h"

// Mouse input through a window's peer, in design units, as the snapshot command and
// the display tests send it.
namespace
{
// One received event, reduced to the values the tests compare; wheelY stays 0 for all but wheel
// events.
struct Event
{
    juce::String what;
    juce::Point<int> at; // in the recorder's own coordinates
    int clicks;
    bool alt;
    float wheelY;
};

// A child that records what reaches it.
struct Recorder : juce::Component
{
    std::vector<Event> events;

    void add(const juce::String& what, const juce::MouseEvent& e, float wheelY = 0.0f)
    {
        events.push_back({ what, e.getPosition(), e.getNumberOfClicks(), e.mods.isAltDown(), wheelY });
    }
    void mouseEnter(const juce::MouseEvent& e) override { add("enter", e); }
    void mouseDown(const juce::MouseEvent& e) override { add("down", e); }
    void mouseDrag(const juce::MouseEvent& e) override { add("drag", e); }
    void mouseUp(const juce::MouseEvent& e) override { add("up", e); }
    void mouseDoubleClick(const juce::MouseEvent& e) override { add("double", e); }
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& w) override { add("wheel", e, w.deltaY); }

    juce::StringArray names() const
    {
        juce::StringArray all;
        for (const auto& e : events)
            all.add(e.what);
        return all;
    }
};

// A window at the editor's default size, 1086 x 348 (scale 1086 / 1975), with a
// recorder over the design area (1000, 300) to (1400, 500).
struct Window : testing::Test
{
    // The parent does not own the recorder, and neither is owned by the window. Each test creates
    // its EditorWindow locally, so it is gone before these members are.
    juce::Component top;
    Recorder recorder;

    Window()
    {
        top.setSize(1086, 348);
        top.addAndMakeVisible(recorder);
        const auto s = 1086.0f / 1975.0f;
        recorder.setBounds(juce::Rectangle<float>(1000.0f, 300.0f, 400.0f, 200.0f).transformedBy(
                               juce::AffineTransform::scale(s)).toNearestInt());
    }
};

TEST_F(Window, DesignUnitsScaleToWindowPixels)
{
    host::EditorWindow window(top);
    // The design is 1975 x 633. Height uses the width's scale, so its corner lands at 348.07,
    // slightly past the 348-pixel window.
    const auto corner = window.toWindow({ 1975.0f, 633.0f });
    EXPECT_FLOAT_EQ(corner.x, 1086.0f);
    EXPECT_FLOAT_EQ(corner.y, 1086.0f * 633.0f / 1975.0f);
    window.click({ 1200.0f, 400.0f });
    ASSERT_EQ(recorder.names(), juce::StringArray({ "enter", "down", "up" }));
    // (1200, 400) design is (659.85, 219.95) in the window; the recorder starts at (550, 165).
    EXPECT_EQ(recorder.events[1].at, juce::Point<int>(110, 55));
}

TEST_F(Window, InputIsHitTested)
{
    host::EditorWindow window(top);
    // Lands at about (275, 55) in the window, left of and above the recorder.
    window.click({ 500.0f, 100.0f });
    EXPECT_TRUE(recorder.events.empty());
    // Scales to about (550.4, 165.5), just inside the recorder's top left corner at (550, 165).
    window.click({ 1001.0f, 301.0f });
    EXPECT_EQ(recorder.names().joinIntoString(" "), "enter down up");
}

TEST_F(Window, SeparateClicksStaySingleAndADoubleClickCountsTwo)
{
    host::EditorWindow window(top);
    window.click({ 1200.0f, 400.0f });
    window.click({ 1200.0f, 400.0f });
    window.doubleClick({ 1200.0f, 400.0f });
    std::vector<int> downClicks;
    for (const auto& e : recorder.events)
        if (e.what == "down")
            downClicks.push_back(e.clicks);
    // Two separate clicks count 1 each, though they hit the same spot in quick succession; the
    // double click adds a press of 1 and a press of 2.
    EXPECT_EQ(downClicks, (std::vector<int> { 1, 1, 1, 2 }));
    // The double-click event comes after the second release, not in place of it.
    EXPECT_EQ(recorder.names().joinIntoString(" ").fromLastOccurrenceOf("down", true, false), "down up double");
}

TEST_F(Window, DragsGoToThePressedComponentAndAltRidesOnTheClick)
{
    host::EditorWindow window(top);
    window.down({ 1200.0f, 400.0f });
    window.drag({ 1300.0f, 450.0f });
    window.drag({ 200.0f, 100.0f }); // outside: still the recorder's drag
    window.up({ 200.0f, 100.0f });
    EXPECT_EQ(recorder.names().joinIntoString(" "), "enter down drag drag up");
    EXPECT_FALSE(recorder.events[1].alt);

    recorder.events.clear();
    // The drag ended outside the recorder, so this click has to enter it again before the press.
    window.altClick({ 1200.0f, 400.0f });
    ASSERT_EQ(recorder.names().joinIntoString(" "), "enter down up");
    EXPECT_TRUE(recorder.events[1].alt);
    // The modifier must be released after the click, or later input would carry Alt as well.
    EXPECT_FALSE(juce::ModifierKeys::currentModifiers.isAltDown());
}

TEST_F(Window, WheelReachesTheComponentUnderThePointer)
{
    host::EditorWindow window(top);
    window.wheel({ 1200.0f, 400.0f }, -0.25f);
    // The pointer is moved to the position first, which is why an enter comes before the wheel.
    ASSERT_EQ(recorder.names().joinIntoString(" "), "enter wheel");
    EXPECT_FLOAT_EQ(recorder.events[1].wheelY, -0.25f);
}

TEST_F(Window, TheWindowIsOnTheDesktopWhileItLives)
{
    {
        host::EditorWindow window(top);
        EXPECT_TRUE(top.isOnDesktop());
        // (600, 200) is in window pixels and lies within the recorder, which starts at (550, 165)
        // and is about 220 x 110.
        EXPECT_EQ(top.getComponentAt(juce::Point<int>(600, 200)), &recorder);
    }
    EXPECT_FALSE(top.isOnDesktop());
}
} // namespace
