#include "editor/controls/RotarySwitch.h"

// Placeholder: the switch's behaviour and paint land with its own change.
RotarySwitch::RotarySwitch(juce::RangedAudioParameter& p, int positions, float r)
    : param(p), attachment(p, [this](float v) { syncFromParameter(v); }), numPositions(positions), index(0),
      radius(r), dragStartIndex(0), dragging(false)
{
}
RotarySwitch::~RotarySwitch() = default;
void RotarySwitch::syncFromParameter(float) {}
void RotarySwitch::mouseDown(const juce::MouseEvent&) {}
void RotarySwitch::mouseDrag(const juce::MouseEvent&) {}
void RotarySwitch::mouseUp(const juce::MouseEvent&) {}
void RotarySwitch::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) {}
void RotarySwitch::paint(juce::Graphics&) {}
