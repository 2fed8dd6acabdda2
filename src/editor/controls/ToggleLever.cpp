/*
 * Turns sideways drags, clicks and wheel moves into a lever position and draws its frame. Input
 * never moves the lever directly: select writes the parameter, and syncFromParameter stores the
 * index that comes back. The dragging flag, cleared on each press, keeps the release after a drag
 * from also acting as a click.
 */
#include "editor/controls/ToggleLever.h"

#include <cmath>

#include "editor/controls/FilmStrip.h"
#include "editor/look/KnobArt.h"

namespace
{
constexpr int frameSize = 300;
constexpr float dragThreshold = 6.0f;
} // namespace

ToggleLever::ToggleLever(juce::RangedAudioParameter& p, bool two)
    : param(p), attachment(p, [this](float v) { syncFromParameter(v); }), twoPosition(two), index(0),
      dragging(false), downPos(0.0f, 0.0f)
{
    // Runs after all members are initialised, since the callback sets index, which is declared
    // after the attachment.
    attachment.sendInitialUpdate();
}

ToggleLever::~ToggleLever() = default;

void ToggleLever::syncFromParameter(float value)
{
    index = static_cast<int>(std::lroundf(value));
    repaint();
}

// Drags call this on every movement, so an unchanged position is dropped before it becomes another
// parameter gesture.
void ToggleLever::select(int n)
{
    // The parameter's answer, through syncFromParameter, moves the lever.
    if (n != index)
        attachment.setValueAsCompleteGesture(static_cast<float>(n));
}

juce::Point<float> ToggleLever::offsetFromCentre(const juce::MouseEvent& e) const
{
    return { static_cast<float>(e.x) - static_cast<float>(getWidth()) * 0.5f,
             static_cast<float>(e.y) - static_cast<float>(getHeight()) * 0.5f };
}

void ToggleLever::mouseDown(const juce::MouseEvent& e)
{
    downPos = e.position;
    dragging = false;
}

void ToggleLever::mouseDrag(const juce::MouseEvent& e)
{
    if (std::hypot(static_cast<float>(e.x) - downPos.x, static_cast<float>(e.y) - downPos.y) > dragThreshold)
        dragging = true;
    else if (! dragging)
        return;

    // The lever follows the pointer's side of its centre, not the press point.
    const float dx = offsetFromCentre(e).x;
    // With three positions the middle one holds a band 14 pixels to either side of the centre: dx
    // = 10 selects 1, dx = 20 selects 2.
    if (twoPosition)
        select(dx >= 0.0f ? 1 : 0);
    else
        select(dx < -14.0f ? 0 : (dx > 14.0f ? 2 : 1));
}

void ToggleLever::mouseUp(const juce::MouseEvent& e)
{
    if (dragging)
        return;

    const auto [dx, dy] = offsetFromCentre(e);
    if (twoPosition)
    {
        // Near the centre neither side is clearly meant, so the click flips the lever.
        if (std::abs(dx) < 8.0f)
            select(index > 0 ? 0 : 1);
        else
            select(dx >= 0.0f ? 1 : 0);
        return;
    }

    // The area above the centre is tested before the sides: a click at dx = 10, dy = -20 selects
    // the middle, though 10 alone would mean right. A click that fits no area steps on and wraps
    // from 2 to 0.
    if (dy < -12.0f && std::abs(dx) < 22.0f)
        select(1);
    else if (dx < -8.0f)
        select(0);
    else if (dx > 8.0f)
        select(2);
    else
        select((index + 1) % 3);
}

void ToggleLever::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // The wheel stops at the end positions, unlike the centre click.
    select(juce::jlimit(0, twoPosition ? 1 : 2, wheel.deltaY < 0.0f ? index + 1 : index - 1));
}

void ToggleLever::paint(juce::Graphics& g)
{
    const auto& strip = KnobArt::forPaint().toggle;
    if (! strip.isValid())
        return;

    // A two-position lever shows only the outer frames, never the middle one.
    const int frame = twoPosition ? (index != 0 ? 2 : 0) : index;
    const juce::Point<float> centre { static_cast<float>(getWidth()) * 0.5f, static_cast<float>(getHeight()) * 0.5f };
    filmstrip::drawFrame(g, strip, frameSize, frame, centre, twoPosition ? 75.0f : 100.0f);
}
