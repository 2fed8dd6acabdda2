#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "editor/look/Colours.h"
#include "host/editor/EditorWindow.h"
#include "plugin/ParameterIds.h"
#include "support/OpenEditor.h"
#include "support/PlainValues.h"
#include "support/RepaintCounter.h"

// The controls on the face, driven through the window's peer at full scale, where
// the framework itself decides what is under the pointer and what is being dragged.
namespace
{
// The gain knob: centred at (445, 140) of the panel, 73 below the header's top.
const juce::Point<float> gainCentre { 445.0f, 213.0f };

float plain(testsupport::OpenEditor& open, const char* id)
{
    auto* p = open.processor().apvts.getParameter(id);
    return p->convertFrom0to1(p->getValue());
}

// The value box lies at (60, 211, 170, 38) in the knob, below its image: a dark fill
// with the value's text in the middle.
bool showsValueBox(PanelKnob& knob)
{
    const auto painted = controltest::paintOf(knob);
    const bool fill = painted.getPixelAt(65, 240).getAlpha() == 0xF0;
    bool text = false;
    for (int y = 215; y < 245; ++y)
        for (int x = 100; x < 190; ++x)
            text = text || painted.getPixelAt(x, y).getBrightness() > 0.8f;
    EXPECT_EQ(fill, text) << "a box without its text, or a text without its box";
    return fill;
}

class ControlDisplayTest : public testing::Test
{
protected:
    testsupport::OpenEditor open { 1.0f };
    OrvlAudioProcessorEditor& editor = open.editor();
    host::EditorWindow window { editor };
    PanelKnob& gain = *editor.gainKnob;
};

TEST_F(ControlDisplayTest, ValueBoxShowsWhileThePointerIsWithinTheHitCircle)
{
    const struct
    {
        juce::Point<float> offset;
        bool over;
    } moves[] = {
        { { 0.0f, 0.0f }, true },    { { 75.0f, 0.0f }, true }, { { 80.0f, 0.0f }, false }, // bounds reach 145
        { { -50.0f, 50.0f }, true }, { { 60.0f, 60.0f }, false }, { { 1200.0f, 150.0f }, false },
    };
    for (const auto& m : moves)
    {
        SCOPED_TRACE(m.offset.toString());
        window.move(gainCentre + m.offset);
        EXPECT_EQ(gain.isMouseOverOrDragging(), m.over);
        EXPECT_EQ(showsValueBox(gain), m.over);
    }
}

TEST_F(ControlDisplayTest, EnteringAndLeavingRepaintTheKnob)
{
    window.move(gainCentre + juce::Point<float>(80.0f, 0.0f));
    auto& repaints = testsupport::RepaintCounter::on(gain);
    window.move(gainCentre);
    EXPECT_GE(repaints.take(), 1);
    window.move(gainCentre + juce::Point<float>(80.0f, 0.0f));
    EXPECT_GE(repaints.take(), 1);
}

TEST_F(ControlDisplayTest, ValueBoxStaysThroughADragAndGoesWhenItEndsOutside)
{
    window.down(gainCentre);
    window.drag(gainCentre - juce::Point<float>(0.0f, 50.0f));
    window.drag(gainCentre - juce::Point<float>(0.0f, 100.0f)); // 100 up: 0.4 of the range
    EXPECT_TRUE(showsValueBox(gain));
    window.up(gainCentre - juce::Point<float>(0.0f, 100.0f));
    EXPECT_FALSE(gain.isMouseOverOrDragging());
    EXPECT_FALSE(showsValueBox(gain));
    EXPECT_NEAR(plain(open, orvel::ids::gain), 0.73f, 1.0e-4f);
}

TEST_F(ControlDisplayTest, PressOutsideTheHitCircleReachesThePanelAndLeavesTheKnob)
{
    int panelPresses = 0;
    editor.panel.onClick = [&panelPresses] { ++panelPresses; };
    const auto corner = gainCentre + juce::Point<float>(-60.0f, -60.0f); // inside the bounds, 84.9 out
    window.down(corner);
    window.drag(corner + juce::Point<float>(0.0f, -80.0f));
    window.up(corner + juce::Point<float>(0.0f, -80.0f));
    EXPECT_EQ(panelPresses, 1);
    EXPECT_NEAR(plain(open, orvel::ids::gain), 0.33f, 1.0e-6f);
}

TEST_F(ControlDisplayTest, DoubleClickAndAltClickReturnTheKnobToItsDefault)
{
    testsupport::setPlain(open.processor().apvts, orvel::ids::gain, 0.8f);
    window.doubleClick(gainCentre);
    EXPECT_NEAR(plain(open, orvel::ids::gain), 0.33f, 1.0e-6f);

    testsupport::setPlain(open.processor().apvts, orvel::ids::gain, 0.8f);
    window.altClick(gainCentre + juce::Point<float>(20.0f, 20.0f));
    EXPECT_NEAR(plain(open, orvel::ids::gain), 0.33f, 1.0e-6f);
}

TEST_F(ControlDisplayTest, SwitchLeverAndLampAnswerRoutedInput)
{
    window.wheel({ 1315.0f, 213.0f }, -0.25f); // the meter switch, from Comp
    EXPECT_EQ(plain(open, orvel::ids::meter), 2.0f);
    window.click({ 1020.0f - 40.0f, 473.0f }); // left of the A/R switch, outside its centre zone
    EXPECT_EQ(plain(open, orvel::ids::armode), 0.0f);
    window.click({ 165.0f + 20.0f, 503.0f }); // right of the low-cut lever's centre
    EXPECT_EQ(plain(open, orvel::ids::lowcut), 2.0f);
    window.down({ 1840.0f, 545.0f }); // the side-chain lever, dragged to the right
    window.drag({ 1850.0f, 545.0f });
    window.up({ 1850.0f, 545.0f });
    EXPECT_EQ(plain(open, orvel::ids::sidechain), 1.0f);
    window.click({ 1580.0f, 463.0f }); // the lamp
    EXPECT_EQ(plain(open, orvel::ids::bypass), 1.0f);
}
} // namespace
