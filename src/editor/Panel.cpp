#include "editor/PluginEditor.h"

// Placeholder paint: the plate and the printed legend land with their own change.
OrvlAudioProcessorEditor::Panel::~Panel() = default;

void OrvlAudioProcessorEditor::Panel::mouseDown(const juce::MouseEvent&)
{
    if (onClick)
        onClick();
}

void OrvlAudioProcessorEditor::Panel::paint(juce::Graphics&) {}
