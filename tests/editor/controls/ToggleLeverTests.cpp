#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "editor/controls/ToggleLever.h"
#include "plugin/ParameterIds.h"
#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"

namespace
{
using controltest::FlatStrips;
using controltest::gestureTo;

// The levers as the editor builds them: "lowcut" with three positions in 100 x 100,
// "sidechain" with two in 80 x 80.
class ToggleLeverTest : public testing::Test
{
protected:
    ToggleLeverTest()
    {
        threeWay.setBounds(0, 0, 100, 100);
        twoWay.setBounds(0, 0, 80, 80);
    }

    void set(const char* id, int n)
    {
        testsupport::setPlain(proc.apvts, id, static_cast<float>(n));
        lowcutLog.take();
        sidechainLog.take();
    }

    // What one click at an offset from the lever's centre, or one wheel step, does to
    // its parameter from a given position.
    std::vector<std::string> clickFrom(bool two, int from, float dx, float dy)
    {
        set(two ? orvel::ids::sidechain : orvel::ids::lowcut, from);
        const auto centre = (two ? twoWay : threeWay).getLocalBounds().getCentre().toFloat();
        (two ? twoMouse : threeMouse).click(centre + juce::Point<float>(dx, dy));
        return (two ? sidechainLog : lowcutLog).take();
    }

    std::vector<std::string> wheelFrom(bool two, int from, float deltaY)
    {
        set(two ? orvel::ids::sidechain : orvel::ids::lowcut, from);
        (two ? twoMouse : threeMouse).wheel(deltaY);
        return (two ? sidechainLog : lowcutLog).take();
    }

    OrvlAudioProcessor proc;
    juce::RangedAudioParameter& lowcut = *proc.apvts.getParameter(orvel::ids::lowcut);
    juce::RangedAudioParameter& sidechain = *proc.apvts.getParameter(orvel::ids::sidechain);
    ToggleLever threeWay { lowcut, false };
    ToggleLever twoWay { sidechain, true };
    controltest::ParameterLog lowcutLog { lowcut };
    controltest::ParameterLog sidechainLog { sidechain };
    controltest::Mouse threeMouse { threeWay };
    controltest::Mouse twoMouse { twoWay };
};

struct ClickCase
{
    int from;
    float dx, dy; // from the lever's centre
    std::optional<int> selected;
};

TEST_F(ToggleLeverTest, ThreeWayClickPicksBySideWithTheUpperZoneFirst)
{
    const ClickCase cases[] = {
        { 2, -21.0f, -13.0f, 1 }, // above the centre selects the middle, however far left within 22
        { 2, -23.0f, -13.0f, 0 },
        { 0, 9.0f, 0.0f, 2 },     { 2, -9.0f, 5.0f, 0 },   { 0, 8.0f, 0.0f, 1 }, // 8 is still the centre column
        { 0, 0.0f, -12.0f, 1 },   { 1, 0.0f, -12.0f, 2 }, // 12 above is no higher than 12: steps on
        { 2, 0.0f, 30.0f, 0 },                            // wraps from 2 to 0
        { 1, 0.0f, -30.0f, std::nullopt },                // already in the middle
        { 0, -30.0f, 0.0f, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(clickFrom(false, c.from, c.dx, c.dy), controltest::gestureOrNone(c.selected))
            << c.dx << ", " << c.dy << " from " << c.from;
}

TEST_F(ToggleLeverTest, TwoWayClickTogglesInTheMiddleAndPicksASideOutside)
{
    const ClickCase cases[] = {
        { 0, 7.0f, 0.0f, 1 },   { 1, -7.0f, 20.0f, 0 }, { 0, 8.0f, 0.0f, 1 },
        { 1, -8.0f, 0.0f, 0 },  { 1, 30.0f, 0.0f, std::nullopt }, { 0, -30.0f, -30.0f, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(clickFrom(true, c.from, c.dx, c.dy), controltest::gestureOrNone(c.selected))
            << c.dx << ", " << c.dy << " from " << c.from;
}

TEST_F(ToggleLeverTest, ThreeWayDragFollowsThePointersSideOfTheCentre)
{
    // Pressed right of the centre: the side is judged from the centre, not the press.
    threeMouse.down({ 70.0f, 50.0f });
    threeMouse.drag({ 64.0f, 50.0f }); // moved 6: not yet a drag
    EXPECT_TRUE(lowcutLog.take().empty());
    threeMouse.drag({ 63.0f, 50.0f }); // dx = 13
    EXPECT_EQ(lowcutLog.take(), gestureTo(1.0f));
    threeMouse.drag({ 64.0f, 80.0f }); // dx = 14 exactly: still the middle
    EXPECT_TRUE(lowcutLog.take().empty());
    threeMouse.drag({ 65.0f, 80.0f });
    EXPECT_EQ(lowcutLog.take(), gestureTo(2.0f));
    threeMouse.drag({ 36.0f, 50.0f }); // dx = -14
    EXPECT_EQ(lowcutLog.take(), gestureTo(1.0f));
    threeMouse.drag({ 35.0f, 50.0f });
    EXPECT_EQ(lowcutLog.take(), gestureTo(0.0f));
    threeMouse.up({ 35.0f, 50.0f });
    EXPECT_TRUE(lowcutLog.take().empty());
}

TEST_F(ToggleLeverTest, TwoWayDragTakesTheSideOfTheCentre)
{
    twoMouse.down({ 30.0f, 40.0f });
    twoMouse.drag({ 40.0f, 40.0f }); // dx = 0 counts as the right
    EXPECT_EQ(sidechainLog.take(), gestureTo(1.0f));
    twoMouse.drag({ 39.0f, 60.0f });
    EXPECT_EQ(sidechainLog.take(), gestureTo(0.0f));
    twoMouse.up({ 39.0f, 60.0f });
    EXPECT_TRUE(sidechainLog.take().empty());
}

TEST_F(ToggleLeverTest, ShortSlideIsAClickAndALongOneNeverIs)
{
    // Slid 6 units sideways: judged as a click where released, in the centre column.
    threeMouse.down({ 50.0f, 50.0f });
    threeMouse.drag({ 56.0f, 50.0f });
    threeMouse.up({ 56.0f, 50.0f });
    EXPECT_EQ(lowcutLog.take(), gestureTo(1.0f));

    // Moved 10 down from the middle: the drag changes nothing, and neither does the release.
    threeMouse.down({ 50.0f, 50.0f });
    threeMouse.drag({ 50.0f, 60.0f });
    threeMouse.up({ 50.0f, 60.0f });
    EXPECT_TRUE(lowcutLog.take().empty());
}

TEST_F(ToggleLeverTest, WheelStepsWithinThePositions)
{
    const struct
    {
        bool two;
        int from;
        float deltaY;
        std::optional<int> selected;
    } cases[] = {
        { false, 0, -0.2f, 1 }, { false, 2, -0.2f, std::nullopt }, { false, 2, 0.0f, 1 },
        { false, 1, 0.3f, 0 },  { false, 0, 0.0f, std::nullopt },  { true, 0, -0.2f, 1 },
        { true, 1, -0.2f, std::nullopt }, { true, 1, 0.0f, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(wheelFrom(c.two, c.from, c.deltaY), controltest::gestureOrNone(c.selected))
            << (c.two ? "two" : "three") << " from " << c.from << " by " << c.deltaY;
}

TEST_F(ToggleLeverTest, ThreeWayShowsItsPositionFillingItsBounds)
{
    const FlatStrips strips;
    for (const int n : { 0, 1, 2 })
    {
        set(orvel::ids::lowcut, n);
        const auto painted = controltest::paintOf(threeWay);
        EXPECT_EQ(controltest::opaqueBounds(painted), threeWay.getLocalBounds());
        EXPECT_EQ(FlatStrips::frameOf(painted.getPixelAt(50, 50)), n);
    }
}

TEST_F(ToggleLeverTest, TwoWayShowsOnlyTheOuterFramesAt75)
{
    // 40 - 37.5 = 2.5 rounds to the even 2.
    const FlatStrips strips;
    const std::pair<int, int> cases[] = { { 0, 0 }, { 1, 2 } };
    for (const auto& [n, frame] : cases)
    {
        set(orvel::ids::sidechain, n);
        const auto painted = controltest::paintOf(twoWay);
        EXPECT_EQ(controltest::opaqueBounds(painted), juce::Rectangle<int>(2, 2, 75, 75));
        EXPECT_EQ(FlatStrips::frameOf(painted.getPixelAt(40, 40)), frame);
    }
}

TEST_F(ToggleLeverTest, LeverBuiltOnASetParameterShowsIt)
{
    set(orvel::ids::lowcut, 2);
    ToggleLever built { lowcut, false };
    built.setBounds(0, 0, 100, 100);
    const FlatStrips strips;
    EXPECT_EQ(FlatStrips::frameOf(controltest::paintOf(built).getPixelAt(50, 50)), 2);
}
} // namespace
