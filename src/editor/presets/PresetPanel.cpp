#include "editor/presets/PresetPanel.h"

// Placeholder: the browser's rows, clicks and paint land with their own change.
PresetPanel::PresetPanel(PresetManager* m, std::function<void()> changed, std::function<void()> saveAs)
    : pm(m), onChanged(std::move(changed)), onSaveAs(std::move(saveAs))
{
    setVisible(false);
    setWantsKeyboardFocus(false);
}
PresetPanel::~PresetPanel() = default;
void PresetPanel::mouseMove(const juce::MouseEvent&) {}
void PresetPanel::mouseExit(const juce::MouseEvent&) {}
void PresetPanel::mouseDown(const juce::MouseEvent&) {}
void PresetPanel::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) {}
void PresetPanel::paint(juce::Graphics&) {}
void PresetPanel::rebuild() {}
