#include "PluginProcessor.h"
#include "editor/PluginEditor.h"

juce::AudioProcessorEditor* OrvlAudioProcessor::createEditor()
{
    return new OrvlAudioProcessorEditor(*this);
}
