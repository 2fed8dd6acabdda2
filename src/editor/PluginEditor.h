#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

#include "editor/controls/PanelKnob.h"
#include "editor/controls/PowerLamp.h"
#include "editor/controls/RotarySwitch.h"
#include "editor/controls/ToggleLever.h"
#include "editor/controls/VUMeter.h"
#include "editor/header/FamilyHeader.h"
#include "editor/presets/NameDialog.h"
#include "editor/presets/PresetPanel.h"

#if JUCE_WINDOWS
#include "editor/platform/MouseInPointerBridge.h"
#endif

class OrvlAudioProcessor;

// The plug-in's window: the header over the faceplate panel, both laid out in a
// 1975 x 633 design space and scaled as wholes to the window's width. A 33 ms tick
// drives the needle and keeps the header's preset name current. Its parts are
// public so that the stand-in host and the tests can look at the face.
class OrvlAudioProcessorEditor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    explicit OrvlAudioProcessorEditor(OrvlAudioProcessor& p);
    ~OrvlAudioProcessorEditor() override;

#if JUCE_WINDOWS
    void parentHierarchyChanged() override;
#endif
    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

    // The faceplate below the header: the plate, the printed legend, and the parent
    // of every control, the meter, the browser and the dialog.
    class Panel : public juce::Component
    {
    public:
        ~Panel() override;

        void mouseDown(const juce::MouseEvent& e) override;
        void paint(juce::Graphics& g) override;

        juce::Image plate;
        std::function<void()> onClick;
    };

    OrvlAudioProcessor& proc;
    Panel panel;
    FamilyHeader header;
    NameDialog nameDialog;
    PresetPanel presetPanel;
    std::unique_ptr<PanelKnob> gainKnob, ratioKnob, thresholdKnob, attackKnob, releaseKnob, parallelKnob;
    std::unique_ptr<RotarySwitch> meterSwitch, arModeSwitch;
    std::unique_ptr<ToggleLever> lowCutLever, sidechainLever;
    std::unique_ptr<PowerLamp> bypassLamp;
    VUMeter vu;
    juce::String lastPresetName;
    juce::ComponentBoundsConstrainer constrainer;
#if JUCE_WINDOWS
    MouseInPointerBridge pointerBridge;
#endif

private:
    void repaintHeader();
    void forwardSaveAs();
    void closePresetPanel();
    void togglePresetPanel();
    void savePresetAs(juce::String name);
    void openNameDialog();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OrvlAudioProcessorEditor)
};
