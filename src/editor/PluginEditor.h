#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class OrvlAudioProcessor;

// Placeholder until the faceplate lands.
class OrvlAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit OrvlAudioProcessorEditor(OrvlAudioProcessor& p);

private:
    OrvlAudioProcessor& proc;
};
