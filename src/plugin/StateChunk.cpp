#include "PluginProcessor.h"

void OrvlAudioProcessor::getStateInformation(juce::MemoryBlock&)
{
}

void OrvlAudioProcessor::setStateInformation(const void*, int)
{
}
