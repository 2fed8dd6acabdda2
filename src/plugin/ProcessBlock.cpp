#include "PluginProcessor.h"

void OrvlAudioProcessor::processBlock(juce::AudioBuffer<float>&, juce::MidiBuffer&)
{
}
