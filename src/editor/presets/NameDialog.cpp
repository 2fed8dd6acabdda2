#include "editor/presets/NameDialog.h"

// Placeholder: the dialog's handlers, layout and paint land with their own change.
NameDialog::NameDialog() : saveButton("SAVE"), cancelButton("CANCEL")
{
    setVisible(false);
}
NameDialog::~NameDialog() = default;
void NameDialog::paint(juce::Graphics&) {}
void NameDialog::resized() {}
