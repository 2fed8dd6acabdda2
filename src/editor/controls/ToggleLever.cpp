#include "editor/controls/ToggleLever.h"

// Placeholder: the lever's behaviour and paint land with its own change.
ToggleLever::ToggleLever(juce::RangedAudioParameter& p, bool two)
    : param(p), attachment(p, [this](float v) { syncFromParameter(v); }), twoPosition(two), index(0),
      dragging(false)
{
}
ToggleLever::~ToggleLever() = default;
void ToggleLever::syncFromParameter(float) {}
void ToggleLever::mouseDown(const juce::MouseEvent&) {}
void ToggleLever::mouseDrag(const juce::MouseEvent&) {}
void ToggleLever::mouseUp(const juce::MouseEvent&) {}
void ToggleLever::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) {}
void ToggleLever::paint(juce::Graphics&) {}
