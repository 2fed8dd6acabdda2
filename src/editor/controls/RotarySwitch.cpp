/*
 * Turns drags, clicks and wheel moves into a position index and draws the matching knob frame.
 * Each gesture ends in select, which only writes the parameter; syncFromParameter then stores the
 * index and repaints. A press records the start, a drag past the threshold sets dragging, and the
 * release counts as a click only if that flag is still clear.
 */
#include "editor/controls/RotarySwitch.h"

#include <cmath>

#include "editor/controls/FilmStrip.h"
#include "editor/look/KnobArt.h"

namespace
{
constexpr int frameSize = 100;
constexpr float dragThreshold = 6.0f;
constexpr float dragPerPosition = 45.0f;
} // namespace

// Needs at least two positions, because paint divides by numPositions - 1.
RotarySwitch::RotarySwitch(juce::RangedAudioParameter& p, int positions, float r)
    : param(p), attachment(p, [this](float v) { syncFromParameter(v); }), numPositions(positions), index(0),
      radius(r), dragStartIndex(0), downPos(0.0f, 0.0f), dragging(false)
{
    // Left to the constructor body because the callback writes index, which is initialised after
    // the attachment.
    attachment.sendInitialUpdate();
}

RotarySwitch::~RotarySwitch() = default;

void RotarySwitch::syncFromParameter(float value)
{
    index = static_cast<int>(std::lroundf(value));
    repaint();
}

int RotarySwitch::clamped(int n) const
{
    return juce::jlimit(0, numPositions - 1, n);
}

void RotarySwitch::select(int n)
{
    // The parameter's answer, through syncFromParameter, moves the switch.
    if (n != index)
        attachment.setValueAsCompleteGesture(static_cast<float>(n));
}

juce::Point<float> RotarySwitch::centre() const
{
    return { static_cast<float>(getWidth()) * 0.5f, static_cast<float>(getHeight()) * 0.5f };
}

void RotarySwitch::mouseDown(const juce::MouseEvent& e)
{
    downPos = e.position;
    dragStartIndex = index;
    dragging = false;
}

void RotarySwitch::mouseDrag(const juce::MouseEvent& e)
{
    // Right and up both turn clockwise; measured from the press, not the last event.
    const float d = (static_cast<float>(e.x) - downPos.x) - (static_cast<float>(e.y) - downPos.y);
    // Once a drag has begun, coming back within the threshold still counts, so the switch can
    // return to where it started.
    if (std::abs(d) > dragThreshold)
        dragging = true;
    else if (! dragging)
        return;

    // From position 0, a distance of 100 gives 100 / 45 = 2.2 and selects position 2.
    select(clamped(dragStartIndex + juce::roundToInt(d / dragPerPosition)));
}

void RotarySwitch::mouseUp(const juce::MouseEvent& e)
{
    if (dragging)
        return;

    const auto c = centre();
    const float dx = static_cast<float>(e.x) - c.x;
    const float dy = static_cast<float>(e.y) - c.y;
    if (std::hypot(dx, dy) < 0.8f * radius)
    {
        // A centre click wraps from the last position to the first; drags and the wheel stop at
        // the ends.
        select((index + 1) % numPositions);
        return;
    }

    // Farther out, the click picks the position nearest to its direction.
    const float theta = std::atan2(dx, -dy);
    // Maps -45..+45 degrees to 0..1. With three positions, a click 30 degrees right of up gives
    // 0.83, then 1.67, and selects position 2.
    const float t = (theta + 0.7853982f) / 1.5707964f;
    select(clamped(static_cast<int>(std::lroundf(t * static_cast<float>(numPositions - 1)))));
}

void RotarySwitch::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    select(clamped(wheel.deltaY < 0.0f ? index + 1 : index - 1));
}

void RotarySwitch::paint(juce::Graphics& g)
{
    const auto& strip = KnobArt::forPaint().smallKnob;
    if (! strip.isValid())
        return;

    // The positions spread over 90 degrees of the strip's 270 degree turn.
    const float theta = static_cast<float>(index) * 1.5707964f / static_cast<float>(numPositions - 1) - 0.7853982f;
    // The first position gives 1/3 and the last 2/3, so only the middle third of the strip is
    // used.
    const float proportion = (theta + 2.3561945f) / 4.712389f;
    filmstrip::drawFrame(g, strip, frameSize, filmstrip::frameAt(strip, frameSize, proportion), centre(),
                         2.0f * radius * 1.15f * 100.0f / 90.0f);
}
