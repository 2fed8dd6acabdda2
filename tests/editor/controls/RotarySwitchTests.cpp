#include <gtest/gtest.h>

#include <cmath>

#include "ControlTestSupport.h"
#include "editor/controls/RotarySwitch.h"
#include "plugin/ParameterIds.h"
#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"

namespace
{
using controltest::FlatStrips;
using controltest::gestureTo;

// The meter switch as the editor builds it: three positions, radius 40, 110 x 110.
class RotarySwitchTest : public testing::Test
{
protected:
    RotarySwitchTest() { control.setBounds(0, 0, 110, 110); }

    float value() const { return param.convertFrom0to1(param.getValue()); }

    void setPosition(int n)
    {
        testsupport::setPlain(proc.apvts, orvel::ids::meter, static_cast<float>(n));
        log.take();
    }

    // The frame shown at the switch's centre.
    std::optional<int> shownFrame()
    {
        const FlatStrips strips;
        return FlatStrips::frameOf(controltest::paintOf(control).getPixelAt(55, 55));
    }

    // A point at a distance from the centre, in a direction clockwise from straight up.
    static juce::Point<float> at(float degrees, float distance)
    {
        const float a = juce::degreesToRadians(degrees);
        return { std::round(55.0f + distance * std::sin(a)), std::round(55.0f - distance * std::cos(a)) };
    }

    OrvlAudioProcessor proc;
    juce::RangedAudioParameter& param = *proc.apvts.getParameter(orvel::ids::meter);
    RotarySwitch control { param, 3, 40.0f };
    controltest::ParameterLog log { param };
    controltest::Mouse mouse { control };
};

TEST_F(RotarySwitchTest, ShowsThePositionOfItsParameterFromAnySource)
{
    // Positions 0, 1, 2 point at -45, 0 and 45 degrees: frames 42, 64 and 85 of the 270 degree strip.
    EXPECT_EQ(shownFrame(), 64); // the parameter's default, Comp, from the start
    const std::pair<int, int> cases[] = { { 0, 42 }, { 2, 85 }, { 1, 64 } };
    for (const auto& [position, frame] : cases)
    {
        setPosition(position);
        EXPECT_EQ(shownFrame(), frame) << position;
    }

    setPosition(2);
    RotarySwitch built { param, 3, 40.0f };
    built.setBounds(0, 0, 110, 110);
    const FlatStrips strips;
    EXPECT_EQ(FlatStrips::frameOf(controltest::paintOf(built).getPixelAt(55, 55)), 85);
}

TEST_F(RotarySwitchTest, DrawsItsFrame102WideAroundTheCentre)
{
    // 2 x 40 x 1.15 x 100 / 90 = 102.2: placed at 55 - 51.1 = 3.9, which rounds to 4.
    const FlatStrips strips;
    EXPECT_EQ(controltest::opaqueBounds(controltest::paintOf(control)), juce::Rectangle<int>(4, 4, 102, 102));
}

TEST_F(RotarySwitchTest, ClickNearTheCentreStepsOnAndWraps)
{
    // Within 0.8 x radius = 32 of the centre.
    for (const int expected : { 2, 0, 1, 2 })
    {
        mouse.click(at(90.0f, 31.0f));
        EXPECT_EQ(log.take(), gestureTo(static_cast<float>(expected)));
        EXPECT_EQ(value(), static_cast<float>(expected));
    }
}

TEST_F(RotarySwitchTest, ClickFartherOutPicksThePositionInItsDirection)
{
    const struct
    {
        int from;
        float degrees;
        int selected;
    } cases[] = {
        { 1, 30.0f, 2 },  { 1, -30.0f, 0 }, { 0, 0.0f, 1 },    { 0, 180.0f, 2 },
        { 2, -90.0f, 0 }, { 0, 90.0f, 2 },  { 2, -15.0f, 1 },  { 0, 15.0f, 1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.degrees) + " degrees from " + juce::String(c.from));
        setPosition(c.from);
        mouse.click(at(c.degrees, 40.0f));
        EXPECT_EQ(log.take(), gestureTo(static_cast<float>(c.selected)));
    }
}

TEST_F(RotarySwitchTest, ClickOnTheShownPositionSetsNothing)
{
    mouse.click(at(0.0f, 45.0f));
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(value(), 1.0f);
}

TEST_F(RotarySwitchTest, DragStepsOncePerFortyFiveUnitsFromThePress)
{
    setPosition(0);
    // Pressed half a unit left of a whole position, so the drags below measure halves.
    mouse.down({ 54.5f, 55.0f });
    mouse.drag({ 77.0f, 55.0f }); // d = 22.5: 0.5 rounds to 0
    EXPECT_TRUE(log.take().empty());
    mouse.drag({ 78.0f, 55.0f }); // d = 23.5
    EXPECT_EQ(log.take(), gestureTo(1.0f));
    mouse.drag({ 122.0f, 55.0f }); // d = 67.5: 1.5 rounds to 2
    EXPECT_EQ(log.take(), gestureTo(2.0f));
    mouse.drag({ 300.0f, 55.0f }); // beyond the last position
    EXPECT_TRUE(log.take().empty());
    mouse.drag({ 55.0f, 55.0f }); // back at the press point: the position of the press
    EXPECT_EQ(log.take(), gestureTo(0.0f));
    mouse.up({ 55.0f, 55.0f });
    EXPECT_TRUE(log.take().empty()); // a release after a drag is no click
}

TEST_F(RotarySwitchTest, UpwardDragCountsLikeRightwardAndDownLeftBack)
{
    mouse.down({ 55.0f, 55.0f });
    mouse.drag({ 55.0f, 5.0f }); // 50 up
    EXPECT_EQ(log.take(), gestureTo(2.0f));
    mouse.drag({ 20.0f, 90.0f }); // 35 left and 35 down: d = -70 from the press at position 1
    EXPECT_EQ(log.take(), gestureTo(0.0f));
    mouse.up({ 20.0f, 90.0f });
    EXPECT_EQ(value(), 0.0f);
}

TEST_F(RotarySwitchTest, EqualMovesDownAndRightStayAClickJudgedWhereReleased)
{
    setPosition(0);
    mouse.down({ 55.0f, 55.0f });
    for (float step = 5.0f; step <= 40.0f; step += 5.0f)
        mouse.drag({ 55.0f + step, 55.0f + step });
    EXPECT_TRUE(log.take().empty());
    mouse.up({ 95.0f, 95.0f }); // 135 degrees, 56.6 from the centre
    EXPECT_EQ(log.take(), gestureTo(2.0f));
}

TEST_F(RotarySwitchTest, SmallMovesBeforeADragSetNothing)
{
    mouse.down({ 55.0f, 55.0f });
    mouse.drag({ 61.0f, 55.0f }); // d = 6: not yet a drag
    EXPECT_TRUE(log.take().empty());
    mouse.up({ 61.0f, 55.0f }); // a click within the centre zone
    EXPECT_EQ(log.take(), gestureTo(2.0f));
}

TEST_F(RotarySwitchTest, WheelStepsOneWayWithoutWrapping)
{
    const struct
    {
        int from;
        float deltaY;
        std::optional<int> selected;
    } cases[] = {
        { 1, -0.1f, 2 }, { 2, -0.1f, std::nullopt }, { 1, 0.1f, 0 },
        { 1, 0.0f, 0 },  { 0, 0.0f, std::nullopt },  { 0, 0.1f, std::nullopt },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.deltaY) + " from " + juce::String(c.from));
        setPosition(c.from);
        mouse.wheel(c.deltaY);
        EXPECT_EQ(log.take(), controltest::gestureOrNone(c.selected));
    }
}
} // namespace
