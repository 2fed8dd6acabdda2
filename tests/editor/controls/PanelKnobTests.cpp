#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ControlTestSupport.h"
#include "editor/controls/PanelKnob.h"
#include "editor/look/Colours.h"
#include "plugin/ParameterIds.h"
#include "plugin/PluginProcessor.h"
#include "support/PlainValues.h"

namespace
{
using controltest::FlatStrips;
using Labels = std::vector<PanelKnob::ScaleLabel>;

class PanelKnobTest : public testing::Test
{
protected:
    float gain() const { return gainParam.convertFrom0to1(gainParam.getValue()); }
    void setGain(float v) { testsupport::setPlain(proc.apvts, orvel::ids::gain, v); }

    // A knob of the given radius on "gain", centred in bounds as the editor sizes them.
    std::unique_ptr<PanelKnob> knob(float radius, Labels labels = {}, int size = 290)
    {
        auto k = std::make_unique<PanelKnob>(gainParam, radius, std::move(labels));
        k->setBounds(0, 0, size, size);
        return k;
    }

    OrvlAudioProcessor proc;
    juce::RangedAudioParameter& gainParam = *proc.apvts.getParameter(orvel::ids::gain);
    controltest::ParameterLog log { gainParam };
};

// The entries of a log that are value changes.
long changes(const std::vector<std::string>& entries)
{
    return std::count_if(entries.begin(), entries.end(), [](const std::string& e) { return e[0] == '='; });
}

TEST_F(PanelKnobTest, DragOf250UnitsSweepsTheWholeRangeInOneGesture)
{
    const auto k = knob(56.0f);
    controltest::Mouse mouse { *k };
    const struct
    {
        juce::Point<float> to;
        float expected;
    } cases[] = {
        { { 170.0f, 145.0f }, 0.43f }, // 25 right: a tenth of the range up from the default 0.33
        { { 145.0f, 120.0f }, 0.43f }, // 25 up counts the same
        { { 130.0f, 155.0f }, 0.23f }, // 15 left and 10 down
        { { 145.0f, -200.0f }, 1.0f }, // stops at the end of the range
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.to.toString());
        setGain(0.33f);
        log.take();
        mouse.down({ 145.0f, 145.0f });
        mouse.drag((juce::Point<float>(145.0f, 145.0f) + c.to) / 2.0f);
        mouse.drag(c.to);
        mouse.up(c.to);
        EXPECT_NEAR(gain(), c.expected, 1.0e-4f);
        const auto entries = log.take();
        ASSERT_GE(entries.size(), 3u);
        EXPECT_EQ(entries.front(), "begin");
        EXPECT_EQ(entries.back(), "end");
        EXPECT_EQ(changes(entries), static_cast<long>(entries.size()) - 2);
    }
}

TEST_F(PanelKnobTest, DoubleClickReturnsToTheDefaultWithoutAGestureOfItsOwn)
{
    const auto k = knob(56.0f);
    setGain(0.8f);
    log.take();
    controltest::Mouse { *k }.doubleClick({ 145.0f, 145.0f });
    EXPECT_NEAR(gain(), 0.33f, 1.0e-6f);
    EXPECT_EQ(log.take(), std::vector<std::string> { "=0.33" });
}

TEST_F(PanelKnobTest, AltClickReturnsToTheDefault)
{
    const auto k = knob(56.0f);
    setGain(0.8f);
    controltest::Mouse mouse { *k };
    mouse.down({ 150.0f, 150.0f }, juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier);
    mouse.up({ 150.0f, 150.0f });
    EXPECT_NEAR(gain(), 0.33f, 1.0e-6f);
}

TEST_F(PanelKnobTest, TakesTheMouseOnlyWithinItsHitCircle)
{
    // 1.35 x radius around the centre (145, 145): 75.6 for radius 56, 54 for radius 40.
    const struct
    {
        float radius;
        int x, y;
        bool hit;
    } cases[] = {
        { 56.0f, 145, 145, true },  { 56.0f, 220, 145, true },  { 56.0f, 221, 145, false },
        { 56.0f, 145, 70, true },   { 56.0f, 145, 69, false },  { 56.0f, 198, 198, true },
        { 56.0f, 199, 199, false }, { 56.0f, 0, 0, false },     { 40.0f, 145, 199, true },
        { 40.0f, 145, 200, false }, { 40.0f, 91, 145, true },   { 40.0f, 90, 145, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.radius) + " at " + juce::String(c.x) + ", " + juce::String(c.y));
        EXPECT_EQ(knob(c.radius)->hitTest(c.x, c.y), c.hit);
    }
}

TEST_F(PanelKnobTest, ShowsTheFrameOfItsValue)
{
    const auto k = knob(56.0f);
    const FlatStrips strips;
    const std::pair<float, int> cases[] = { { 0.0f, 0 }, { 1.0f, 127 }, { 0.5f, 64 }, { 0.25f, 32 }, { 0.9f, 114 } };
    for (const auto& [value, frame] : cases)
    {
        setGain(value); // as the host or a preset sets it
        EXPECT_EQ(FlatStrips::frameOf(controltest::paintOf(*k).getPixelAt(145, 145)), frame) << value;
    }
}

TEST_F(PanelKnobTest, DrawsItsImageScaledFromTheRadius)
{
    // S = 2 x radius x 1.06 x 180 / 156: 136.98 for 56 in 290 x 290, 97.85 for 40 in 220 x 220.
    const FlatStrips strips;
    EXPECT_EQ(controltest::opaqueBounds(controltest::paintOf(*knob(56.0f))), juce::Rectangle<int>(77, 77, 137, 137));
    EXPECT_EQ(controltest::opaqueBounds(controltest::paintOf(*knob(40.0f, {}, 220))),
              juce::Rectangle<int>(61, 61, 98, 98));
}

// Where a scale item lies: `distance` from the centre of a 290 knob at a position along the arc.
juce::Point<float> onScale(float position, float distance)
{
    const float a = position * 4.712389f - 2.3561945f;
    return { 145.0f + distance * std::sin(a), 145.0f - distance * std::cos(a) };
}

class NoKnobImage
{
public:
    NoKnobImage() { KnobArt::get().bigKnob = {}; }

private:
    FlatStrips strips; // restores the real images afterwards
};

TEST_F(PanelKnobTest, EmptyLabelsDrawOnlyTheirDots)
{
    const NoKnobImage noImage;
    const auto painted = controltest::paintOf(*knob(56.0f, { { 0.0f, {} }, { 1.0f, {} } }));
    for (const float position : { 0.0f, 1.0f })
    {
        const auto dot = onScale(position, 76.0f);
        EXPECT_EQ(painted.getPixelAt(juce::roundToInt(dot.x), juce::roundToInt(dot.y)), col::text) << position;
    }
    for (int y = 0; y < painted.getHeight(); ++y)
        for (int x = 0; x < painted.getWidth(); ++x)
        {
            if (painted.getPixelAt(x, y).getAlpha() == 0)
                continue;
            const juce::Point<float> p { static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f };
            const float nearest = std::min(p.getDistanceFrom(onScale(0.0f, 76.0f)), p.getDistanceFrom(onScale(1.0f, 76.0f)));
            ASSERT_LT(nearest, 5.5f) << "drawn at " << x << ", " << y;
        }
}

// The bounds of what a single label's text draws, with its dot (20 beyond the radius) left out.
juce::Rectangle<int> textBounds(PanelKnob& k, float position, float radius = 56.0f)
{
    auto painted = controltest::paintOf(k);
    const auto dot = onScale(position, radius + 20.0f);
    painted.clear(juce::Rectangle<float>(dot.x - 6.0f, dot.y - 6.0f, 12.0f, 12.0f).getSmallestIntegerContainer());
    return controltest::opaqueBounds(painted, 60);
}

TEST_F(PanelKnobTest, LabelTextsLeanAwayFromTheKnob)
{
    // Anchors 48 beyond the radius: on the left the text ends 4 right of it, on the
    // right it starts 4 left of it, at the top it is centred on it.
    const NoKnobImage noImage;
    const auto left = textBounds(*knob(56.0f, { { 0.0f, "-10" } }), 0.0f);
    const auto top = textBounds(*knob(56.0f, { { 0.5f, "-10" } }), 0.5f);
    const auto right = textBounds(*knob(56.0f, { { 1.0f, "-10" } }), 1.0f);
    const auto leftAnchor = onScale(0.0f, 104.0f);
    const auto topAnchor = onScale(0.5f, 104.0f);
    const auto rightAnchor = onScale(1.0f, 104.0f);

    ASSERT_FALSE(left.isEmpty() || top.isEmpty() || right.isEmpty());
    EXPECT_NEAR(static_cast<float>(left.getRight()), leftAnchor.x + 4.0f, 2.5f);
    EXPECT_NEAR(static_cast<float>(right.getX()), rightAnchor.x - 4.0f, 2.5f);
    EXPECT_NEAR(static_cast<float>(top.getCentreX()), topAnchor.x, 2.0f);
    for (const auto& [box, anchor] : { std::pair { left, leftAnchor }, std::pair { top, topAnchor }, std::pair { right, rightAnchor } })
        EXPECT_NEAR(static_cast<float>(box.getCentreY()), anchor.y, 3.0f);
}

TEST_F(PanelKnobTest, ScaleTextIsLargerAboveARadiusOf50)
{
    // Size 22 above a radius of 50, 20 up to it: compare the same text at 50 and 50.5.
    const NoKnobImage noImage;
    const auto small = textBounds(*knob(50.0f, { { 0.5f, "0" } }), 0.5f, 50.0f);
    const auto large = textBounds(*knob(50.5f, { { 0.5f, "0" } }), 0.5f, 50.5f);
    ASSERT_GT(small.getHeight(), 0);
    const float ratio = static_cast<float>(large.getHeight()) / static_cast<float>(small.getHeight());
    EXPECT_NEAR(ratio, 22.0f / 20.0f, 0.06f);
}

TEST_F(PanelKnobTest, WithoutTheKnobImageTheScaleStillDraws)
{
    const NoKnobImage noImage;
    const auto painted = controltest::paintOf(*knob(56.0f, { { 0.0f, "off" }, { 0.5f, "0" } }));
    const auto dot = onScale(0.0f, 76.0f);
    EXPECT_EQ(painted.getPixelAt(juce::roundToInt(dot.x), juce::roundToInt(dot.y)), col::text);
    EXPECT_EQ(painted.getPixelAt(145, 145).getAlpha(), 0);
    EXPECT_FALSE(textBounds(*knob(56.0f, { { 0.5f, "0" } }), 0.5f).isEmpty());
}

TEST_F(PanelKnobTest, ShowsNoValueBoxWhileTheMouseIsElsewhere)
{
    const FlatStrips strips;
    const auto painted = controltest::paintOf(*knob(56.0f));
    // The box would lie at (60, 211, 170, 38), below the knob image.
    EXPECT_TRUE(controltest::opaqueBounds(painted.getClippedImage({ 0, 215, 290, 75 })).isEmpty());
}
} // namespace
