#include "editor/controls/PowerLamp.h"

// Placeholder: the lamp's behaviour and paint land with its own change.
PowerLamp::PowerLamp(juce::RangedAudioParameter& p)
    : param(p), attachment(p, [this](float v) { syncFromParameter(v); }), lit(true)
{
}
PowerLamp::~PowerLamp() = default;
void PowerLamp::syncFromParameter(float) {}
void PowerLamp::mouseDown(const juce::MouseEvent&) {}
void PowerLamp::paint(juce::Graphics&) {}
