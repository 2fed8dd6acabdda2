/*
 * Draws a slider as a film-strip knob with a printed scale. The slider base class handles the
 * dragging and holds the value, and the attachment ties that value to the parameter. Each paint
 * works from the slider's current value, so no separate copy of the knob's position has to be kept
 * in step.
 */
#include "editor/controls/PanelKnob.h"

#include <cmath>

#include "editor/controls/FilmStrip.h"
#include "editor/look/Colours.h"
#include "editor/look/KnobArt.h"
#include "editor/look/PanelFont.h"

namespace
{
constexpr int frameSize = 180;

// Angle along the printed arc, clockwise from straight up: -135 degrees at 0, +135 at 1.
float arcAngle(float position)
{
    // Halfway, 0.5 * 4.712389 - 2.3561945 = 0, which is straight up.
    return position * 4.712389f - 2.3561945f;
}

juce::Point<float> onArc(juce::Point<float> centre, float distance, float angle)
{
    // Screen y grows downwards, so the cosine is subtracted to put angle 0 above the centre.
    return { centre.x + distance * std::sin(angle), centre.y - distance * std::cos(angle) };
}
} // namespace

PanelKnob::PanelKnob(juce::RangedAudioParameter& p, float r, std::vector<ScaleLabel> l)
    : juce::Slider(RotaryHorizontalVerticalDrag, NoTextBox), radius(r), labels(std::move(l)), param(p),
      attachment(p, *this)
{
    // The same arc as arcAngle with a full turn added, 225 to 495 degrees; true stops the knob at
    // its ends.
    setRotaryParameters(3.926991f, 8.6393795f, true);
    setMouseDragSensitivity(250);
}

PanelKnob::~PanelKnob() = default;

void PanelKnob::mouseEnter(const juce::MouseEvent&)
{
    repaint();
}

void PanelKnob::mouseExit(const juce::MouseEvent&)
{
    repaint();
}

void PanelKnob::mouseDoubleClick(const juce::MouseEvent&)
{
    // The parameter reports its default as 0..1, while the slider works in the parameter's own
    // units, hence the conversion.
    setValue(param.convertFrom0to1(param.getDefaultValue()), juce::sendNotificationSync);
}

bool PanelKnob::hitTest(int x, int y)
{
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    // Only a circle around the knob takes the mouse, 81 pixels from the centre for a radius of 60;
    // the component's corners do not.
    return std::hypot(w / 2.0f - static_cast<float>(x), h / 2.0f - static_cast<float>(y)) <= 1.35f * radius;
}

void PanelKnob::paint(juce::Graphics& g)
{
    const auto proportion = static_cast<float>(valueToProportionOfLength(getValue()));
    g.setFont(panelFont(radius > 50.0f ? 22.0f : 20.0f, true));
    const juce::Point<float> centre { static_cast<float>(getWidth()) * 0.5f, static_cast<float>(getHeight()) * 0.5f };

    for (const auto& label : labels)
        paintLabel(g, label, centre);

    // Without a valid strip the scale and the value box are still painted. For a radius of 52 the
    // frame's side is 104 * 1.06 * 180 / 156 = 127.2.
    if (const auto& strip = KnobArt::forPaint().bigKnob; strip.isValid())
        filmstrip::drawFrame(g, strip, frameSize, filmstrip::frameAt(strip, frameSize, proportion), centre,
                             2.0f * radius * 1.06f * 180.0f / 156.0f);

    // Painted last, so the box lies over the knob and any label it meets.
    if (isMouseOverOrDragging())
        paintValueBox(g, centre);
}

void PanelKnob::paintLabel(juce::Graphics& g, const ScaleLabel& label, juce::Point<float> centre) const
{
    const float a = arcAngle(label.position);
    const auto dot = onArc(centre, radius + 20.0f, a);
    g.setColour(col::text);
    g.fillEllipse(dot.x - 4.5f, dot.y - 4.5f, 9.0f, 9.0f);

    // Texts on the left end at the anchor, those on the right start there, those
    // near the top or bottom are centred on it.
    const auto anchor = onArc(centre, radius + 48.0f, a);
    // The sine tells left from right: position 0 gives -0.71 and right-aligned text, 0.5 gives 0
    // and centred text.
    const float side = std::sin(a);
    if (side < -0.35f)
        g.drawText(label.text, juce::Rectangle<float>(anchor.x - 60.0f, anchor.y - 13.0f, 64.0f, 26.0f),
                   juce::Justification::centredRight, false);
    else if (side > 0.35f)
        g.drawText(label.text, juce::Rectangle<float>(anchor.x - 4.0f, anchor.y - 13.0f, 64.0f, 26.0f),
                   juce::Justification::centredLeft, false);
    else
        g.drawText(label.text, juce::Rectangle<float>(anchor.x - 60.0f, anchor.y - 13.0f, 120.0f, 26.0f),
                   juce::Justification::centred, false);
}

void PanelKnob::paintValueBox(juce::Graphics& g, juce::Point<float> centre)
{
    const juce::Rectangle<float> box { centre.x - 85.0f, centre.y + radius + 10.0f, 170.0f, 38.0f };
    g.setColour(juce::Colour(0xF0111316));
    g.fillRoundedRectangle(box, 8.0f);
    g.setColour(juce::Colour(0x24FFFFFF));
    // Inset by half the 1.5 stroke, which keeps the outline inside the filled box.
    g.drawRoundedRectangle(box.reduced(0.75f), 8.0f, 1.5f);
    g.setColour(col::text);
    g.setFont(panelFont(26.0f, true));
    g.drawText(getTextFromValue(getValue()), box, juce::Justification::centred, false);
}
