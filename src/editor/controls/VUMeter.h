#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The needle meter: a lit or unlit face, the needle with its shadow and the glass
// over the needle window. The editor's tick sets the fields and repaints it.
class VUMeter : public juce::Component
{
public:
    VUMeter();
    ~VUMeter() override;

    void paint(juce::Graphics& g) override;

    int mode = 1;           // 0 In, 1 Comp, 2 Out; kept by the editor's tick
    bool lit = true;        // the lit face, else the unlit one
    float needleDeg = 14.0f; // 0 straight up from the pivot, clockwise positive

private:
    juce::Image faceOn;
    juce::Image faceOff;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VUMeter)
};

// The needle angle in degrees for a level in dB; -47 at rest (-40 dB and below).
float vuAngleForDb(float db);
