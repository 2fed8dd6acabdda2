#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The overlay that asks for the name of a new user preset.
class NameDialog : public juce::Component
{
public:
    NameDialog();
    ~NameDialog() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    std::function<void(juce::String)> onSave;
    juce::TextEditor field;
    juce::TextButton saveButton;
    juce::TextButton cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(NameDialog)
};
