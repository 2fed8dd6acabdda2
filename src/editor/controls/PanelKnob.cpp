#include "editor/controls/PanelKnob.h"

// Placeholder: the knob's behaviour and paint land with its own change.
PanelKnob::PanelKnob(juce::RangedAudioParameter& p, float r, std::vector<ScaleLabel> l)
    : juce::Slider(RotaryHorizontalVerticalDrag, NoTextBox), radius(r), labels(std::move(l)), param(p),
      attachment(p, *this)
{
}
PanelKnob::~PanelKnob() = default;
void PanelKnob::mouseEnter(const juce::MouseEvent&) {}
void PanelKnob::mouseExit(const juce::MouseEvent&) {}
void PanelKnob::mouseDoubleClick(const juce::MouseEvent&) {}
bool PanelKnob::hitTest(int, int) { return true; }
void PanelKnob::paint(juce::Graphics&) {}
