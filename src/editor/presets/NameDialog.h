#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The overlay that asks for the name of a new user preset. It dims the whole panel,
// so a press outside its box reaches nothing beneath.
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

private:
    void submit();
    void dismiss();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(NameDialog)
};
