#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

// A toggle lever of two (left, right) or three (left, middle, right) positions,
// bound to a choice parameter: dragged sideways, clicked on a side or wheeled.
class ToggleLever : public juce::Component
{
public:
    ToggleLever(juce::RangedAudioParameter& param, bool twoPosition);
    ~ToggleLever() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

private:
    void syncFromParameter(float value);
    void select(int n);
    juce::Point<float> offsetFromCentre(const juce::MouseEvent& e) const;

    [[maybe_unused]] juce::RangedAudioParameter& param; // the bound parameter; the attachment does the talking
    juce::ParameterAttachment attachment;
    bool twoPosition;
    int index;
    bool dragging;
    juce::Point<float> downPos;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ToggleLever)
};
