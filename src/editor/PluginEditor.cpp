#include "PluginEditor.h"

#include "plugin/PluginProcessor.h"

OrvlAudioProcessorEditor::OrvlAudioProcessorEditor(OrvlAudioProcessor& p) : juce::AudioProcessorEditor(p)
{
    setSize(1086, 348);
}
