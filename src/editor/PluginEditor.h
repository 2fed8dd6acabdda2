#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class OrvlAudioProcessor;

// Placeholder until the faceplate lands: an empty window of the default size.
class OrvlAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit OrvlAudioProcessorEditor(OrvlAudioProcessor& p);
};
