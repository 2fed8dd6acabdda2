#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

// A stepped selector over a 90 degree arc, bound to a choice parameter: dragged,
// clicked (the centre steps on, farther out picks a direction) or wheeled.
class RotarySwitch : public juce::Component
{
public:
    RotarySwitch(juce::RangedAudioParameter& param, int positions, float radius);
    ~RotarySwitch() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

private:
    void syncFromParameter(float value);
    int clamped(int n) const;
    void select(int n);
    juce::Point<float> centre() const;

    [[maybe_unused]] juce::RangedAudioParameter& param; // the bound parameter; the attachment does the talking
    juce::ParameterAttachment attachment;
    int numPositions;
    int index;
    float radius;
    int dragStartIndex;
    juce::Point<float> downPos;
    bool dragging;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RotarySwitch)
};
