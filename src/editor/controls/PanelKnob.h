#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A rotary knob bound to one float parameter: a film-strip frame, a printed scale
// around it and, while hovered or dragged, a box with the parameter's value text.
class PanelKnob : public juce::Slider
{
public:
    struct ScaleLabel
    {
        float position; // 0 at the start of the arc (lower left), 1 at its end (lower right)
        juce::String text;
    };

    PanelKnob(juce::RangedAudioParameter& param, float radius, std::vector<ScaleLabel> labels);
    ~PanelKnob() override;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    bool hitTest(int x, int y) override;
    void paint(juce::Graphics& g) override;

private:
    void paintLabel(juce::Graphics& g, const ScaleLabel& label, juce::Point<float> centre) const;
    void paintValueBox(juce::Graphics& g, juce::Point<float> centre);

    float radius;
    std::vector<ScaleLabel> labels;
    juce::RangedAudioParameter& param;
    juce::SliderParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PanelKnob)
};
