#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The power lamp on "bypass": lit while the plug-in runs; a press toggles the bypass.
class PowerLamp : public juce::Component
{
public:
    explicit PowerLamp(juce::RangedAudioParameter& param);
    ~PowerLamp() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;

private:
    void syncFromParameter(float value);

    [[maybe_unused]] juce::RangedAudioParameter& param; // the bound parameter; the attachment does the talking
    juce::ParameterAttachment attachment;
    bool lit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PowerLamp)
};
