#include "editor/controls/PowerLamp.h"

#include "editor/controls/FilmStrip.h"
#include "editor/look/KnobArt.h"

PowerLamp::PowerLamp(juce::RangedAudioParameter& p)
    : param(p), attachment(p, [this](float v) { syncFromParameter(v); }), lit(true)
{
    attachment.sendInitialUpdate();
}

PowerLamp::~PowerLamp() = default;

void PowerLamp::syncFromParameter(float value)
{
    lit = value < 0.5f;
    repaint();
}

void PowerLamp::mouseDown(const juce::MouseEvent&)
{
    // A lit lamp bypasses the plug-in; a dark one switches it back on. The lamp itself
    // changes only when the parameter answers.
    attachment.setValueAsCompleteGesture(lit ? 1.0f : 0.0f);
}

void PowerLamp::paint(juce::Graphics& g)
{
    const auto& strip = KnobArt::forPaint().lamp;
    if (! strip.isValid())
        return;

    const juce::Point<float> centre { static_cast<float>(getWidth()) * 0.5f, static_cast<float>(getHeight()) * 0.5f };
    filmstrip::drawFrame(g, strip, 120, lit ? 1 : 0, centre, 112.0f);
}
